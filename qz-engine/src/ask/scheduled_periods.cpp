// Period words that lay out the data or the work.
#include "ask/scheduled_periods.h"

#include <algorithm>

#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool range_word(const QuestionToken& t) {
  return (t.is_word() && (t.lower == "to" || t.lower == "through" || t.lower == "thru")) ||
         (t.is_symbol() && (t.text == "-" || t.text == "\u2013"));
}

bool label_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_word() && names_part_of_year(t[i].lower); }

// Whether a value states a time per calendar period ("4,000 operating hours a year"): a unit of
// time within a few words after it, then "a", "per" or "/" and a calendar unit. One left unplaced is
// named apart.
bool states_time_per_calendar_period(const Tokens& t) {
  constexpr size_t kReach = 4;
  auto calendar = [&](size_t k) {
    if (k >= t.size() || !t[k].is_word()) return false;
    const std::optional<TimeUnit> u = time_unit_word(t[k].lower);
    return u && *u != TimeUnit::Shift;
  };
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number()) continue;
    for (size_t k = p + 1; k < t.size() && k <= p + kReach && (t[k].is_word() || t[k].is_number()); ++k) {
      if (!calendar(k)) continue;
      const QuestionToken& link = k + 1 < t.size() ? t[k + 1] : t[k];
      if ((link.lower == "a" || link.lower == "per" || link.text == "/") && calendar(k + 2)) return true;
      break;
    }
  }
  return false;
}

// Whether the clause around i, between punctuation marks, states a number.
bool clause_states_value(const Tokens& t, size_t i) {
  auto ends = [&](size_t k) {
    return t[k].is_symbol() && (t[k].text == "," || t[k].text == ";" || t[k].text == "." || t[k].text == ":" ||
                                t[k].text == "?" || t[k].text == "(" || t[k].text == ")");
  };
  for (size_t k = i; k-- > 0 && !ends(k);)
    if (t[k].is_number()) return true;
  for (size_t k = i + 1; k < t.size() && !ends(k); ++k)
    if (t[k].is_number()) return true;
  return false;
}

}  // namespace

std::vector<bool> scheduled_period_words(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<bool> marked(t.size(), false);
  std::optional<bool> time_per_period;  // read once, where a count of shifts is written
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word()) continue;
    // "Q1 to Q4", "H1-H2", "January through June".
    if (label_at(t, i) && i + 2 < t.size() && range_word(t[i + 1]) && label_at(t, i + 2)) {
      marked[i] = marked[i + 1] = marked[i + 2] = true;
      continue;
    }
    // "runs two shifts": a whole count of a unit of time that has no fixed length.
    const std::optional<double> n = count_word(t[i].lower);
    if (!n || *n < 1 || i + 1 >= t.size() || !t[i + 1].is_word() || time_unit_word(t[i + 1].lower) != TimeUnit::Shift)
      continue;
    if (clause_states_value(t, i)) continue;
    if (!time_per_period) time_per_period = states_time_per_calendar_period(t);
    if (*time_per_period) marked[i] = marked[i + 1] = true;
  }
  return marked;
}

}  // namespace qz::ask
