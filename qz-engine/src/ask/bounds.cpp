// Bounds, ranges, parts of products and calendars around a stated number.
#include "ask/bounds.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool is_number_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_number(); }

// "materials and labour add up to $14", "the bills come up to $900": "up" is the particle of a
// verb of summing or amounting to, and the value is the sum, no bound on it.
bool up_of_summing_verb(const Tokens& t, size_t word) {
  if (!word_is(t, word, "up") || word == 0 || !t[word - 1].is_word()) return false;
  const std::string& verb = t[word - 1].lower;
  if (verb == "add" || equates(verb)) return true;
  const std::vector<std::string> bases = verb_bases(verb);
  return std::find(bases.begin(), bases.end(), "add") != bases.end();
}

// The words that bound a number written after them, each ending right before it.
const std::vector<std::vector<std::string_view>> kBoundsBefore = {
    {"at", "least"}, {"at", "most"}, {"up", "to"}, {"upto"}, {"more", "than"}, {"less", "than"},
    {"fewer", "than"}, {"greater", "than"}, {"higher", "than"}, {"lower", "than"}, {"in", "excess", "of"},
    {"maximum", "of"}, {"minimum", "of"}, {"exceeding"}, {"above"}, {"below"}, {"between"},
    {"not", "exceed"}, {"upwards", "of"}, {"beyond"}, {"over"}, {"under"}, {"max"}};

// "over" and "under" before a length of time say how long, as often as how much: "the reliability
// over 1000 hours", "a moving average over 3 periods". After "of" or a verb of being they bound it
// ("a lead time of over 2 weeks").
bool over_a_length_of_time(const Tokens& t, size_t word, size_t last) {
  if (!word_is(t, word, "over") && !word_is(t, word, "under")) return false;
  const size_t unit = last + 1;
  const bool length = unit < t.size() && t[unit].is_word() &&
                      (time_unit_word(t[unit].lower) || t[unit].lower == "period" || t[unit].lower == "periods");
  static constexpr std::array<std::string_view, 6> kBefore = {"of", "is", "are", "was", "were", "be"};
  const bool bounded = word > 0 && std::any_of(kBefore.begin(), kBefore.end(), [&](std::string_view w) { return word_is(t, word - 1, w); });
  return length && !bounded;
}

// "spread over 4 stations", "tasks split over 3 stations", "distributed the tasks over 3 stations":
// "over" after a verb of dividing, or after its object, says what the whole is divided among, no
// bound on the number.
bool over_what_is_divided(const Tokens& t, size_t word) {
  if (!word_is(t, word, "over")) return false;
  // Back through the clause: its object may be a list ("tasks of 5, 8 and 4 minutes over 3 stations").
  for (size_t k = word, read = 0; k-- > 0 && read < 16; ++read) {
    if (t[k].is_number() || symbol_is(t, k, ",")) continue;
    if (!t[k].is_word()) return false;
    if (t[k].lower == "and" && !is_number_at(t, k + 1)) return false;
    if (divides_among(t[k].lower)) return true;
  }
  return false;
}

// The words that bound a number written before them: "3 or more", "1200 and above".
constexpr std::array<std::string_view, 9> kBoundsAfterOr = {"more", "less", "fewer", "above", "below",
                                                            "higher", "lower", "greater", "over"};

// The words that say which days or hours count: a calendar the reader does not keep.
constexpr std::array<std::string_view, 5> kCalendarWords = {"business", "working", "work", "banking", "trading"};

// The phrase ends at token `end` (exclusive).
bool phrase_before(const Tokens& t, size_t end, const std::vector<std::string_view>& phrase) {
  if (end < phrase.size()) return false;
  size_t i = end - phrase.size();
  for (std::string_view w : phrase)
    if (!word_is(t, i++, w)) return false;
  return true;
}

bool money_at(const Tokens& t, size_t i) {
  return i < t.size() && (is_currency_sign(t[i].text) || (t[i].is_word() && is_currency_word(t[i].lower)));
}

// Where the words of a bound before the number at `first` begin, if they stand there.
std::optional<size_t> bound_before(const Tokens& t, size_t first, size_t last) {
  size_t j = first;
  // "up to $1,200", "at least USD 5".
  if (j > 0 && money_at(t, j - 1)) --j;
  for (const auto& phrase : kBoundsBefore) {
    if (!phrase_before(t, j, phrase)) continue;
    const size_t start = j - phrase.size();
    if (over_a_length_of_time(t, start, last) || over_what_is_divided(t, start) || up_of_summing_verb(t, start))
      return std::nullopt;
    // "no more than", "not less than".
    return start > 0 && (word_is(t, start - 1, "no") || word_is(t, start - 1, "not")) ? start - 1 : start;
  }
  if (j == 0) return std::nullopt;
  // "< 5", "≥ 1200", ">= 1200".
  const std::string& s = t[j - 1].text;
  if (t[j - 1].is_symbol() && (s == "<" || s == ">" || s == "≤" || s == "≥")) return j - 1;
  if (s == "=" && j >= 2 && (symbol_is(t, j - 2, "<") || symbol_is(t, j - 2, ">")) && !t[j - 1].spaced) return j - 2;
  return std::nullopt;
}

// "two shifts of 8 hours", "5 days of 7.5 hours", "2 x 8 hours": the number is one factor of the
// amount meant.
bool part_of_product(const Tokens& t, size_t first) {
  if (first >= 2 && (symbol_is(t, first - 1, "x") || symbol_is(t, first - 1, "×") || word_is(t, first - 1, "x")) &&
      is_number_at(t, first - 2))
    return true;
  if (first < 3 || !word_is(t, first - 1, "of") || !t[first - 2].is_word() || !time_unit_word(t[first - 2].lower))
    return false;
  return is_number_at(t, first - 3) || (t[first - 3].is_word() && count_word(t[first - 3].lower));
}

}  // namespace

bool is_bound_word(std::string_view w) { return !is_stop_word(w) && bound_phrase_word(w); }

bool bound_phrase_word(std::string_view w) {
  for (const auto& phrase : kBoundsBefore)
    if (std::find(phrase.begin(), phrase.end(), w) != phrase.end()) return true;
  return std::find(kBoundsAfterOr.begin(), kBoundsAfterOr.end(), w) != kBoundsAfterOr.end();
}

std::optional<NotOneValue> bound_or_range(const Tokens& t, size_t first, size_t last) {
  NotOneValue out{last, {}};
  const size_t next = last + 1;
  // A range: "3-5", "3 to 5", "3 or 4", "between 3 and 5".
  const bool between = word_is(t, first > 0 ? first - 1 : t.size(), "between");
  // After "20, 30, 40" an "or" closes the list ("or 50"), as "and" does: no range.
  const bool in_list = first >= 2 && symbol_is(t, first - 1, ",") && is_number_at(t, first - 2);
  const bool range_word = symbol_is(t, next, "-") || word_is(t, next, "to") || (word_is(t, next, "or") && !in_list) ||
                          (between && word_is(t, next, "and"));
  if (range_word && is_number_at(t, next + 1)) {
    out.last = next + 1;
    out.inner_numbers.push_back(next + 1);
    return out;
  }
  // A range of shares, each end with its per-cent sign: "1% or 2%", "5% to 8%".
  if (symbol_is(t, next, "%")) {
    const size_t join = next + 1;
    const bool joined = symbol_is(t, join, "-") || word_is(t, join, "to") || (word_is(t, join, "or") && !in_list) ||
                        (between && word_is(t, join, "and"));
    if (joined && is_number_at(t, join + 1)) {
      out.last = symbol_is(t, join + 2, "%") ? join + 2 : join + 1;
      out.inner_numbers.push_back(join + 1);
      return out;
    }
  }
  if (bound_before(t, first, last) || part_of_product(t, first)) return out;
  // "3 or more", "1200 and above", "1200+".
  if (word_is(t, next, "or") || word_is(t, next, "and")) {
    for (std::string_view w : kBoundsAfterOr)
      if (word_is(t, next + 1, w)) return NotOneValue{next + 1, {}};
    if (word_is(t, next, "and") && word_is(t, next + 1, "up")) return NotOneValue{next + 1, {}};
  }
  if (symbol_is(t, next, "+") && !t[next].spaced && !is_number_at(t, next + 1)) return NotOneValue{next, {}};
  // "3 business days", "40 working hours", and in brackets "= 5 (business days)".
  const size_t calendar = symbol_is(t, next, "(") ? next + 1 : next;
  for (std::string_view w : kCalendarWords)
    if (word_is(t, calendar, w) && calendar + 1 < t.size() && t[calendar + 1].is_word() &&
        time_unit_word(t[calendar + 1].lower)) {
      if (calendar == next) return NotOneValue{next + 1, {}};
      if (symbol_is(t, calendar + 2, ")")) return NotOneValue{calendar + 2, {}};
    }
  return std::nullopt;
}

size_t number_of_value(const Tokens& t, size_t from) {
  if (from >= t.size() || t[from].is_number()) return from;
  if (money_at(t, from) && is_number_at(t, from + 1)) return from + 1;
  for (size_t j = from + 1; j < t.size() && j <= from + 5; ++j) {
    if (!is_number_at(t, j)) continue;
    if (bound_before(t, j, j) == from) return j;
    break;
  }
  return from;
}

}  // namespace qz::ask
