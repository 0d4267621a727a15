// One period said after a value within its clause.
#include "ask/said_period_after.h"

#include "ask/period_words.h"

namespace qz::ask {

std::optional<TimeUnit> one_period_after_value(const Tokens& tokens, size_t last) {
  // Stops one token short of the end, so that `tokens[i + 1]` below is in range.
  for (size_t i = last + 1; i + 1 < tokens.size(); ++i) {
    const QuestionToken& t = tokens[i];
    // A further number or group before the period word ends the search, as the period may belong
    // to that one instead.
    if (t.is_number() || t.is_group()) return std::nullopt;
    if (t.is_symbol() && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == ":"))
      return std::nullopt;
    if (!t.is_word()) continue;
    if (t.lower == "and") return std::nullopt;
    if (t.lower != "last" && t.lower != "past" && t.lower != "previous" && t.lower != "this") continue;
    const QuestionToken& unit = tokens[i + 1];
    // "last 5 weeks" ends here: the token after "last" is a number.
    if (!unit.is_word()) return std::nullopt;
    // The first such word decides, even where the word after it is no unit of time.
    return time_unit_word(unit.lower);
  }
  return std::nullopt;
}

bool states_a_rate_period(const Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const QuestionToken& t = tokens[i];
    if (t.is_word())
      if (const std::optional<PeriodWord> p = period_word(t.lower); p && p->clear) return true;
    const bool per = (t.is_word() && (t.lower == "per" || t.lower == "a" || t.lower == "an" || t.lower == "each" ||
                                      t.lower == "every")) ||
                     (t.is_symbol() && t.text == "/");
    // The unit must follow at once: "a week" counts, "a busy week" does not. No number is looked
    // for, so "each week" alone is enough.
    if (per && i + 1 < tokens.size() && tokens[i + 1].is_word() && time_unit_word(tokens[i + 1].lower)) return true;
  }
  return false;
}

}  // namespace qz::ask
