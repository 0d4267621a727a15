// A count of things each doing the same.
#include "ask/each_count.h"

#include <cmath>
#include <optional>

#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMostNounWords = 3;

// The thing an integer input counts: "number of servers c" counts servers.
std::optional<std::string> counted_thing(const ProcedureInput& in) {
  if (in.type != "integer") return std::nullopt;
  const WordList words = term_words(in.meaning);
  if (words.size() < 3 || words[0] != "number" || words[1] != "of") return std::nullopt;
  return word_form(words[2]);
}

// Whether an input's meaning is the value of one such thing: "of one server", "of each component".
bool of_one(const ProcedureInput& in, const std::string& thing) {
  const WordList words = term_words(in.meaning);
  for (size_t k = 0; k + 1 < words.size(); ++k)
    if ((words[k] == "one" || words[k] == "each") && word_form(words[k + 1]) == thing) return true;
  return false;
}

// The whole count a token writes, digits or a word ("Two"), one or more.
std::optional<int64_t> whole_count_of(const QuestionToken& t) {
  std::optional<double> x;
  if (t.is_number()) x = t.value;
  else if (t.is_word() && t.lower != "other") x = count_word(t.lower);
  if (!x || !(*x >= 1.0) || *x != std::floor(*x) || *x > 1e6) return std::nullopt;
  return static_cast<int64_t>(*x);
}

// The nouns the question writes right after "each" ("each bay handles 2 trucks an hour"): what one
// of the counted things does is said of it by name, away from the count ("Three loading bays serve
// trucks ...; each bay handles ...").
WordSet nouns_after_each(const Tokens& t) {
  WordSet nouns;
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i].is_word() && t[i].lower == "each" && t[i + 1].is_word() &&
        reader_value_word(t[i + 1].lower) == ValueWord::Unknown)
      nouns.insert(word_form(t[i + 1].lower));
  return nouns;
}

constexpr size_t kMostPlaceWords = 4;

// Where the counted things stand, between their noun and "each" ("Three clerks at the counter, each
// takes 10 minutes"): a preposition of place and a few words, no number among them. The position
// after the phrase and its comma, if there is one.
std::optional<size_t> after_place_phrase(const Tokens& t, size_t j) {
  if (j >= t.size() || !t[j].is_word()) return std::nullopt;
  const std::string& w = t[j].lower;
  if (w != "at" && w != "in" && w != "on" && w != "behind") return std::nullopt;
  size_t k = j + 1, words = 0;
  while (k < t.size() && words < kMostPlaceWords && t[k].is_word() && t[k].lower != "each" && !count_word(t[k].lower) &&
         !period_word(t[k].lower) && t[k].lower != "rate")
    ++k, ++words;
  if (words == 0) return std::nullopt;
  if (k < t.size() && t[k].text == ",") ++k;
  if (k >= t.size() || !t[k].is_word() || t[k].lower != "each") return std::nullopt;
  return k;
}

constexpr size_t kMostClauseTokens = 12;

// Whether the clause the count opens ends on "each" right after a value ("Two pharmacists fill
// prescriptions at 10 an hour each and ..."): what it states is what one of the things does.
bool clause_ends_on_each(const Tokens& t, size_t i) {
  bool value = false;
  for (size_t k = i + 1; k < t.size() && k <= i + kMostClauseTokens; ++k) {
    const QuestionToken& x = t[k];
    if (x.is_symbol() && x.text != "." && x.text != "," && x.text != ";" && x.text != "?" && x.text != "!") continue;
    if (x.is_symbol()) return false;
    if (x.is_number() || (x.is_word() && count_word(x.lower))) {
      value = true;
      continue;
    }
    if (x.lower == "and" || x.lower == "while" || x.lower == "but") return false;
    if (x.lower != "each") continue;
    const bool closes = k + 1 >= t.size() || (t[k + 1].is_symbol() && t[k + 1].text != "-") ||
                        (t[k + 1].is_word() && (t[k + 1].lower == "and" || t[k + 1].lower == "while" || t[k + 1].lower == "but"));
    return value && closes;
  }
  return false;
}

// Whether the count stands first in its clause: at the start or after a stop.
bool opens_clause(const Tokens& t, size_t i) {
  return i == 0 || (t[i - 1].is_symbol() && (t[i - 1].text == "." || t[i - 1].text == ";" || t[i - 1].text == ":"));
}

}  // namespace

const ProcedureInput* input_counting_each(const ProcedureRecord& capability) {
  const ProcedureInput* counting = nullptr;
  for (const ProcedureInput& in : capability.inputs) {
    if (!in.required) continue;
    const std::optional<std::string> thing = counted_thing(in);
    if (!thing) continue;
    for (const ProcedureInput& other : capability.inputs)
      if (&other != &in && of_one(other, *thing)) counting = &in;
  }
  return counting;
}

void place_count_of_each(ReadingState& s) {
  const ProcedureInput* counting = input_counting_each(s.capability);
  if (!counting || s.is_placed(counting->symbol)) return;

  const Tokens& t = s.tokens;
  const WordSet each_named = nouns_after_each(t);
  std::optional<std::pair<size_t, int64_t>> found;
  for (size_t i = 0; i < t.size(); ++i) {
    if (s.consumed[i]) continue;
    const std::optional<int64_t> n = whole_count_of(t[i]);
    if (!n) continue;
    size_t j = i + 1, nouns = 0;
    while (j < t.size() && nouns < kMostNounWords && t[j].is_word() && t[j].lower != "each" &&
           reader_value_word(t[j].lower) == ValueWord::Unknown && !count_word(t[j].lower))
      ++j, ++nouns;
    if (nouns == 0) continue;
    // The count's own noun named again after "each", anywhere in the question.
    // Not where the count is of a rate's or a time's things ("120 calls an hour", "5 trucks per hour").
    const bool of_a_rate = j < t.size() && (t[j].is_number() || (t[j].is_word() && (t[j].lower == "a" || t[j].lower == "an" ||
                                                                                   t[j].lower == "per" || t[j].lower == "every" ||
                                                                                   t[j].lower == "in" || t[j].lower == "at")));
    bool named_again = false;
    for (size_t k = i + 1; k < j && !of_a_rate; ++k) named_again = named_again || each_named.count(word_form(t[k].lower)) != 0;
    if (j < t.size() && (t[j].text == "," || t[j].text == ";")) ++j;
    if (const std::optional<size_t> each = after_place_phrase(t, j)) j = *each;
    const bool each_closes = !named_again && opens_clause(t, i) && clause_ends_on_each(t, i);
    if (!named_again && !each_closes && (j >= t.size() || !t[j].is_word() || t[j].lower != "each")) continue;
    if (found) return;  // two counts of things each doing something: neither is placed
    found = std::pair{i, *n};
  }
  if (!found) return;
  s.place(counting->symbol, InputValue::of_int(found->second));
  s.consumed[found->first] = true;
}

}  // namespace qz::ask
