// Counts written as words that state a rate, read as their numbers.
#include "ask/count_word_rates.h"

#include <string>

#include "ask/lexicon_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

namespace {

// A word of the things counted: no function word, count, time unit or word of how often.
bool counted_thing_word(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word()) return false;
  const std::string& w = t[i].lower;
  return !is_stop_word(w) && !count_word(w) && !time_unit_word(w) && !period_word(w) && w != "per" && w != "times" &&
         w != "dozen" && w != "each" && w != "every";
}

// How many tokens from `from` write one to `most` words of things; 0 where none.
size_t thing_words(const Tokens& t, size_t from, size_t most) {
  size_t n = 0;
  while (n < most && counted_thing_word(t, from + n)) ++n;
  return n;
}

// Whether a period of a rate starts at i: "a week", "an hour", "per day", "each month", "every week".
bool rate_period_at(const Tokens& t, size_t i) {
  if (i + 1 >= t.size() || !t[i].is_word() || !t[i + 1].is_word()) return false;
  const std::string& w = t[i].lower;
  return (w == "a" || w == "an" || w == "per" || w == "each" || w == "every") && time_unit_word(t[i + 1].lower);
}

// Whether the count at `count` (its last token) is followed by things and a period.
bool counts_things_of_a_period(const Tokens& t, size_t count) {
  size_t k = count + 1;
  const size_t things = thing_words(t, k, 3);
  if (things == 0) return false;
  k += things;
  if (k < t.size() && t[k].is_word() && t[k].lower == "of") {
    const size_t held = thing_words(t, k + 1, 2);
    if (held == 0) return false;
    k += 1 + held;
  }
  return rate_period_at(t, k);
}

void make_number(QuestionToken& token, double n) {
  token.kind = TokenKind::Number;
  token.value = n;
  token.text = token.lower = std::to_string(static_cast<long long>(n));
}

// Whether a number stands before i in its clause (back to a sentence's end, a comma, a semicolon or
// "and").
bool number_earlier_in_clause(const Tokens& t, size_t i) {
  for (size_t k = i; k-- > 0;) {
    if (t[k].is_number()) return true;
    if (t[k].is_symbol() && (t[k].text == "." || t[k].text == "," || t[k].text == ";" || t[k].text == "?" || t[k].text == "!"))
      return false;
    if (t[k].is_word() && t[k].lower == "and") return false;
  }
  return false;
}

}  // namespace

void read_count_words_of_a_rate(Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word()) continue;
    const bool dozen = tokens[i].lower == "a" && i + 1 < tokens.size() && tokens[i + 1].is_word() &&
                       tokens[i + 1].lower == "dozen" && !(i > 0 && tokens[i - 1].is_word() && tokens[i - 1].lower == "half");
    if (dozen) {
      if (!counts_things_of_a_period(tokens, i + 1)) continue;
      tokens[i].end = tokens[i + 1].end;
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      make_number(tokens[i], 12);
      continue;
    }
    const std::string& w = tokens[i].lower;
    const std::optional<double> n = count_word(w);
    if (!n || *n < 2 || w == "other" || !counts_things_of_a_period(tokens, i)) continue;
    make_number(tokens[i], *n);
  }
}

void read_count_words_of_a_time_later(Tokens& tokens) {
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (!tokens[i].is_word() || !tokens[i + 1].is_word() || !tokens[i + 2].is_word()) continue;
    const std::string& after = tokens[i + 2].lower;
    if ((after != "later" && after != "after") || !time_unit_word(tokens[i + 1].lower)) continue;
    const std::string& w = tokens[i].lower;
    const bool article = w == "a" || w == "an";
    const std::optional<double> n = article ? std::optional<double>(1) : count_word(w);
    if (!n || *n < 1 || w == "other" || w == "half" || (article && number_earlier_in_clause(tokens, i))) continue;
    make_number(tokens[i], *n);
  }
}

}  // namespace qz::ask
