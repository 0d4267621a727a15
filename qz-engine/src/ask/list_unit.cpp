// Reading the unit written once for the items of a list.
#include "ask/list_unit.h"

#include "ask/clause_unit.h"
#include "ask/period_words.h"

namespace qz::ask {

void ListUnit::take(std::optional<TimeUnit> d, std::optional<TimeUnit> p, double count) {
  auto take_one = [&](std::optional<TimeUnit>& into, std::optional<TimeUnit> u) {
    if (!u) return;
    if (into && *into != *u) understood = false;
    into = u;
  };
  take_one(duration, d);
  if (p && period && period_count != count) understood = false;
  take_one(period, p);
  if (p) period_count = count;
}

ListReading read_list_unit(const TokenizedText& text, size_t p) {
  const Tokens& t = text.tokens;
  ListReading r;
  r.position = r.last = p;
  if (std::optional<ClauseUnit> named = unit_in_value_name(t, p)) {
    r.unit.take(named->duration, named->period);
    r.unit_words.emplace_back(named->first, named->last);
  }
  // A scale, a multiplier or a percent in brackets for the whole list ("[12, 15, 14] (in
  // thousands)", "data ($000) = [12, 15]") is not applied: the list is left unread.
  if (scale_in_value_name(t, p)) r.unit.understood = false;
  if (const std::optional<size_t> close = scale_bracket_after(t, p)) {
    r.unit.understood = false;
    r.last = *close;
    return r;
  }
  const size_t next = p + 1;
  // A unit word that is itself the name of the next value ("[4, 7] days = 3") is no unit of the list.
  auto a_name = [&](size_t last) { return last + 1 < t.size() && (t[last + 1].text == "=" || t[last + 1].text == ":"); };
  // A period word after a list names the next value ("[0, 1000, 2000] annual holding cost"), and a
  // line break ends the list's clause.
  const bool adjective = next < t.size() && t[next].is_word() && period_adjective(t[next].lower).has_value();
  const bool broken = next < t.size() && std::string_view(text.normalised).substr(t[p].end, t[next].begin - t[p].end)
                                                 .find_first_of("\n\r\t") != std::string_view::npos;
  // "every two weeks", "every 6 months", "every second year", "every other week": a period of
  // several units.
  if (next + 2 < t.size() && t[next].is_word() && t[next].lower == "every" && !broken && t[next + 2].is_word()) {
    std::optional<double> count;
    if (t[next + 1].is_number() && !t[next + 1].joined) count = t[next + 1].value;
    else if (t[next + 1].is_word()) count = count_word(t[next + 1].lower) ? count_word(t[next + 1].lower) : ordinal_word(t[next + 1].lower);
    if (const std::optional<TimeUnit> u = count ? time_unit_word(t[next + 2].lower) : std::nullopt) {
      if (*count > 0) r.unit.take(std::nullopt, *u, *count);
      else r.unit.understood = false;
      r.unit_words.emplace_back(next, next + 2);
      r.last = next + 2;
      return r;
    }
  }
  // One that ends the list's clause is the list's period ("[1, 2, 0.5] fortnightly,"); one the
  // reader cannot tell ("biweekly") leaves the list unread.
  if (next < t.size() && t[next].is_word() && !broken && (next + 1 >= t.size() || !t[next + 1].is_word()))
    if (std::optional<PeriodWord> w = period_word(t[next].lower)) {
      if (w->clear) r.unit.take(std::nullopt, w->unit, w->count);
      else r.unit.understood = false;
      r.unit_words.emplace_back(next, next);
      r.last = next;
      return r;
    }
  if (next < t.size() && (t[next].is_word() || t[next].text == "(" || t[next].text == "/") && !adjective && !broken)
    if (std::optional<ClauseUnit> after = unit_words_at(t, next); after && !a_name(after->last)) {
      r.unit.take(after->duration, after->period);
      r.unit_words.emplace_back(after->first, after->last);
      r.last = after->last;
    }
  return r;
}

}  // namespace qz::ask
