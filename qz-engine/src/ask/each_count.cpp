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
// The most plain words a count's things and the place they stand at may take together ("Four
// nurses at the walk-in clinic each see ...", "Three clerks at the counter, each takes ...").
constexpr size_t kMostNounAndPlaceWords = 6;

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

// A plain word of the run from a count to "each": no value word, no count, not "each" itself.
bool plain_word(const QuestionToken& t) {
  return t.is_word() && t.lower != "each" && reader_value_word(t.lower) == ValueWord::Unknown && !count_word(t.lower);
}

// Where the words of a count's things (from `first` to `end`) end once the place they stand at is
// read with them: "nurses at the walk-in clinic" before "each" are nurses. Only a place opened by
// "at", "in", "on" or "behind" is read, within the plain words a count's things and their place
// take together; otherwise `end` as it was.
size_t past_place_of_things(const Tokens& t, size_t first, size_t end) {
  auto opens_place = [](const std::string& w) { return w == "at" || w == "in" || w == "on" || w == "behind"; };
  auto article = [](const std::string& w) { return w == "the" || w == "a" || w == "our"; };
  size_t k = first;
  bool placed = false;
  while (k < t.size() && k - first < kMostNounAndPlaceWords && t[k].is_word()) {
    const std::string& w = t[k].lower;
    const bool opens = k > first && !placed && opens_place(w);
    if (!opens && !(placed && article(w)) && !plain_word(t[k])) break;
    placed = placed || opens;
    ++k;
  }
  const size_t after = k < t.size() && (t[k].text == "," || t[k].text == ";") ? k + 1 : k;
  const bool each_follows = after < t.size() && t[after].is_word() && t[after].lower == "each";
  return placed && each_follows && k > end ? k : end;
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
    if (!named_again) j = past_place_of_things(t, i + 1, j);
    if (j < t.size() && (t[j].text == "," || t[j].text == ";")) ++j;
    if (!named_again && (j >= t.size() || !t[j].is_word() || t[j].lower != "each")) continue;
    if (found) return;  // two counts of things each doing something: neither is placed
    found = std::pair{i, *n};
  }
  if (!found) return;
  s.place(counting->symbol, InputValue::of_int(found->second));
  s.consumed[found->first] = true;
}

}  // namespace qz::ask
