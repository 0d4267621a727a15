// Each stated number read once with its clause, its unit and its doubts.
#include "ask/value_reading.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ask/bounds.h"
#include "ask/clause_unit.h"
#include "ask/clause_words.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/numbered_equipment.h"
#include "ask/period_words.h"

namespace qz::ask {

namespace {

// Whether the words after the value ending at p name the next value.
bool name_after_value(const Tokens& t, size_t p) {
  return p + 1 < t.size() && t[p + 1].is_word() && names_next_value(t, p + 1);
}

// The token at which the number starting at p ends: p, or the last piece of a run the grammar
// reads as one number in whole groups of three.
size_t number_end(const Tokens& t, size_t p) {
  size_t last = p;
  if (!t[p].joined) return last;
  while (last + 2 < t.size() && t[last + 2].joined && t[last + 2].run_begin == t[p].run_begin) last += 2;
  return last;
}

// The question's tokens with each unit of time written in a value's name ("lead time in days = 5")
// blanked: such a unit says what the time is counted in, not which input it is, so its words name no
// input, not even a rate whose meaning gives that unit's period as an example ("demand per period (per
// day, say)"). A period in a name ("demand per day 45") does say which rate, and stays.
Tokens without_name_units(const Tokens& t, const std::vector<QualifiedValue>& stated) {
  Tokens described = t;
  for (const QualifiedValue& v : stated) {
    if (!v.name_unit || !v.duration || v.period) continue;
    for (size_t k = v.name_unit->first; k <= v.name_unit->second && k < described.size(); ++k)
      described[k].kind = TokenKind::Symbol, described[k].text.clear(), described[k].lower.clear();
  }
  return described;
}

// Whether the number at p names a period ("week 8") or is denied ("not 0.95"), by the word before it.
void read_label_or_denial(const Tokens& t, size_t p, ValueReading& r) {
  // A label joined to its period by a hyphen ("the week-1 forecast") names that period too.
  if (p >= 2 && !t[p].spaced && t[p - 1].is_symbol() && t[p - 1].text == "-" && !t[p - 1].spaced && t[p - 2].is_word() &&
      period_label_word(t[p - 2].lower) && t[p].value == std::floor(t[p].value) &&
      !(p + 1 < t.size() && (t[p + 1].text == "=" || t[p + 1].text == ":"))) {
    r.names_period = true;
    return;
  }
  if (p == 0 || t[p].joined || !t[p - 1].is_word()) return;
  const bool named_next = p + 1 < t.size() && (t[p + 1].text == "=" || t[p + 1].text == ":");
  const std::string& before = t[p - 1].lower;
  const bool starts_list = p + 2 < t.size() && t[p + 1].text == "," && t[p + 2].is_number();
  if (period_label_word(before) && !named_next && !starts_list && t[p].value == std::floor(t[p].value)) {
    // "per week 2" is a rate's value, and "next year 1200" a value of the year "next" points at.
    const bool a_period = p >= 2 && t[p - 2].is_word() &&
                          (t[p - 2].lower == "per" || t[p - 2].lower == "a" || t[p - 2].lower == "every" ||
                           points_to_a_period(t[p - 2].lower));
    r.names_period = !a_period;
  } else if (field_thing_abbreviation(before) && !named_next && !starts_list && t[p].value == std::floor(t[p].value) &&
             !(p >= 2 && t[p - 2].is_word() && (t[p - 2].lower == "per" || t[p - 2].lower == "a" || t[p - 2].lower == "each"))) {
    // The field's abbreviation for a thing before a whole number names that thing by its number
    // ("on sku 4471", "for po 5521"): a label, no value; "per sku 40" is a rate's value, and stays.
    r.names_thing = true;
  } else if (names_numbered_equipment(t, p)) {
    r.names_thing = true;  // "Press 4 was scheduled for 420 minutes"
  } else if (before == "not") {
    r.denied = true;
    const size_t q = p + 1 < t.size() && t[p + 1].text == "," ? p + 2 : p + 1;
    r.replaced = q + 1 < t.size() && t[q].is_word() && (t[q].lower == "but" || t[q].lower == "rather") &&
                 t[q + 1].is_number();
  }
}

// `described`: the tokens whose words place the value (without_name_units).
ValueReading read_value(const Tokens& t, const Tokens& described, const ReaderIndex& index, QualifiedValue qualified) {
  ValueReading r;
  const size_t p = qualified.position;
  r.number_last = number_end(t, p);
  r.written = t[p].joined ? t[p].run_text : t[p].text;
  r.unit_written = read_unit_after(t, r.number_last);
  if (!name_after_value(t, r.number_last)) r.unit = r.unit_written;
  r.percent_sign = r.number_last + 1 < t.size() && t[r.number_last + 1].text == "%";
  r.end = std::max(qualified.last, r.number_last);
  // The words of its name and the words after its unit; scale and percent words say how much,
  // never what ("3 k" is not the input k).
  size_t past = (r.percent_sign ? 1 : (r.unit ? r.unit->count : 0)) + (r.number_last - p);
  if (!qualified.scale.is_one() || !qualified.percent.is_one()) past = std::max(past, qualified.last - p);
  // So does a unit of time right after it: "runs 1,200 hours between failures", "takes 8 hours to
  // repair" are counted in hours, and say by the words past the unit which time they are.
  if (const size_t after = r.number_last + 1;
      qualified.duration && after < t.size() && t[after].is_word() && time_unit_word(t[after].lower))
    past = std::max(past, after - p);
  r.words = context_words(described, p, past);
  r.named_words = context_words(described, p, std::max(past, r.end - p));
  r.words_before = words_before_value(t, p);
  std::erase_if(r.words_before, [](const ContextWord& w) { return period_adjective(w.word).has_value(); });
  r.doubts = unknown_clause_words(t, index, p, qualified.last, qualified.kind_words,
                                  qualified.duration.has_value() || qualified.period.has_value());
  if (const size_t after = r.number_last + 1; after < t.size() && t[after].is_word())
    if (std::optional<PeriodWord> w = period_word(t[after].lower); w && !w->clear) r.unclear_period_after = true;
  read_label_or_denial(t, p, r);
  // The words beside a thing's number say nothing of a value.
  if (r.names_thing) r.doubts.clear();
  r.qualified = std::move(qualified);
  return r;
}

}  // namespace

ValueReadings read_values(const TokenizedText& text, const ReaderIndex& index) {
  ValueReadings out;
  out.at.assign(text.tokens.size(), -1);
  std::vector<QualifiedValue> stated = read_qualified_values(text.tokens, text.normalised, index);
  const Tokens described = without_name_units(text.tokens, stated);
  for (QualifiedValue& v : stated) {
    out.at[v.position] = static_cast<int>(out.values.size());
    out.values.push_back(read_value(text.tokens, described, index, std::move(v)));
  }
  out.list_at.assign(text.tokens.size(), -1);
  for (size_t p = 0; p < text.tokens.size(); ++p) {
    if (!text.tokens[p].is_group()) continue;
    out.list_at[p] = static_cast<int>(out.lists.size());
    out.lists.push_back(read_list_unit(text, p));
  }
  const Tokens& t = text.tokens;
  out.named.assign(t.size(), std::nullopt);
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    if (t[i + 1].text != "=" && t[i + 1].text != ":") continue;
    const std::optional<size_t> unit_open = unit_bracket_closed_at(t, i);
    out.named[i] = ValueReadings::NamedValue{unit_open && *unit_open > 0 ? *unit_open - 1 : i, unit_open.has_value(),
                                             number_of_value(t, i + 2)};
  }
  return out;
}

}  // namespace qz::ask
