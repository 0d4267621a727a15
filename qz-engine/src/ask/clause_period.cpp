// The period a clause opens with, before its value.
#include "ask/clause_period.h"

#include <string_view>

#include "ask/context.h"
#include "ask/period_words.h"

namespace qz::ask {

namespace {

bool period_clause_ends(const QuestionToken& t) {
  if (t.is_symbol()) return t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == ":";
  return t.is_word() && (t.lower == "and" || opens_values(t.lower));
}

}  // namespace

bool opens_period(std::string_view w) {
  return w == "last" || w == "past" || w == "previous" || w == "this" || w == "each" || w == "every";
}

bool names_which_period(const Tokens& tokens, size_t i) {
  return i + 1 < tokens.size() && tokens[i].is_word() && opens_period(tokens[i].lower) && tokens[i + 1].is_word() &&
         time_unit_word(tokens[i + 1].lower).has_value();
}

std::optional<ClausePeriod> period_opening_clause(const Tokens& tokens, size_t position) {
  for (size_t i = position; i-- > 0;) {
    const QuestionToken& t = tokens[i];
    // "over the last 5 weeks we sold 500": a count of periods.
    if (t.is_number() && i > 0 && tokens[i - 1].is_word() && opens_period(tokens[i - 1].lower) && i + 1 < position &&
        tokens[i + 1].is_word())
      if (std::optional<TimeUnit> u = time_unit_word(tokens[i + 1].lower)) return ClausePeriod{*u, false};
    if (period_clause_ends(t) || t.is_number() || t.is_group()) break;
    if (!t.is_word() || !opens_period(t.lower) || i + 1 >= position) continue;
    const QuestionToken& next = tokens[i + 1];
    if (!next.is_word()) continue;
    if (std::optional<TimeUnit> u = time_unit_word(next.lower))
      return ClausePeriod{*u, true, t.lower == "each" || t.lower == "every"};
    // "the last two weeks": a count of periods in words.
    if (count_word(next.lower) && i + 2 < position && tokens[i + 2].is_word())
      if (std::optional<TimeUnit> u = time_unit_word(tokens[i + 2].lower)) return ClausePeriod{*u, false};
  }
  return std::nullopt;
}

std::optional<ClausePeriod> periods_closing_clause(const Tokens& tokens, size_t position) {
  for (size_t i = position + 1; i + 2 < tokens.size(); ++i) {
    const QuestionToken& t = tokens[i];
    if (period_clause_ends(t)) break;
    if (!t.is_word() || (t.lower != "last" && t.lower != "past" && t.lower != "previous")) continue;
    const QuestionToken& count = tokens[i + 1];
    const bool several = (count.is_number() && count.value > 1) || (count.is_word() && count_word(count.lower).value_or(0.0) > 1.0);
    if (!several || !tokens[i + 2].is_word()) continue;
    const std::optional<TimeUnit> u = time_unit_word(tokens[i + 2].lower);
    if (!u) continue;
    // "samples of 100 over the last five days: 4, 6, 3, 5, 2": the periods are the list's that the
    // colon opens, one value each; the value before them is no total over them.
    if (i + 3 < tokens.size() && tokens[i + 3].is_symbol() && tokens[i + 3].text == ":") return std::nullopt;
    return ClausePeriod{*u, false};
  }
  return std::nullopt;
}

}  // namespace qz::ask
