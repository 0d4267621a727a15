// Numbers that name a position in a run: "unit 20", "sample number 3", "the 8th".
#include "ask/index_numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

bool written_ordinal(const Tokens& t, size_t p) {
  if (p + 1 >= t.size() || !t[p + 1].is_word() || t[p + 1].spaced) return false;
  const std::string& w = t[p + 1].lower;
  return w == "st" || w == "nd" || w == "rd" || w == "th";
}

namespace {

// The noun an input numbers, where its meaning writes "<noun> number" ("unit number n"), not "number
// of <nouns>", which counts them.
std::optional<std::string> numbered_noun(const ProcedureInput& in) {
  if (in.type != "integer") return std::nullopt;
  const WordList words = split_normalised(lower_text(in.meaning), ' ');
  for (size_t k = 1; k < words.size(); ++k)
    if (words[k] == "number" && (k + 1 >= words.size() || words[k + 1] != "of") && !is_stop_word(words[k - 1]))
      return words[k - 1];
  return std::nullopt;
}

bool word_is(const Tokens& t, size_t i, std::string_view w) { return i < t.size() && t[i].is_word() && t[i].lower == w; }

// A whole number of at least 1 written plainly: no unit, period, scale or percent beside it.
bool plain_whole(const ReadingState& s, size_t p) {
  const Tokens& t = s.tokens;
  if (p >= t.size() || !t[p].is_number() || t[p].joined || s.consumed[p]) return false;
  const double x = t[p].value;
  if (!(x >= 1 && x < 1e9 && x == std::floor(x))) return false;
  const ValueReading* v = s.values.find(p);
  if (!v || v->denied || v->percent_sign || v->unit) return false;
  const QualifiedValue& q = v->qualified;
  return q.understood && q.scale.is_one() && q.percent.is_one() && !q.duration && !q.period;
}

// The sentence around token p ends with a question mark.
bool in_asking_sentence(const Tokens& t, size_t p) {
  for (size_t k = p; k < t.size(); ++k)
    if (is_sentence_end(t[k])) return t[k].text == "?";
  return false;
}

}  // namespace

void place_index_numbers(ReadingState& s) {
  const Tokens& t = s.tokens;
  struct Numbered {
    const ProcedureInput* input;
    std::string noun;
  };
  std::vector<Numbered> inputs;
  for (const ProcedureInput& in : s.capability.inputs)
    if (std::optional<std::string> noun = numbered_noun(in); noun && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol))
      inputs.push_back({&in, *noun});
  if (inputs.empty()) return;
  auto place = [&](const ProcedureInput& in, size_t p) {
    const ValueReading* v = s.values.find(p);
    for (size_t k = p; k <= (v ? v->end : p); ++k) s.consumed[k] = true;
    if (written_ordinal(t, p)) s.consumed[p + 1] = true;
    s.place(in.symbol, InputValue::of_int(static_cast<int64_t>(t[p].value)));
  };
  // "unit 20", "unit number 8", "sample no. 3", "unit #5".
  for (const Numbered& n : inputs) {
    std::optional<size_t> found;
    size_t seen = 0;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      if (!t[i].is_word() || word_form(t[i].lower) != n.noun) continue;
      // "the first unit 10 hours", "$3 per unit 5": the noun is not numbered there.
      if (i > 0 && t[i - 1].is_word() &&
          (t[i - 1].lower == "first" || t[i - 1].lower == "per" || t[i - 1].lower == "each" || t[i - 1].lower == "a" ||
           ordinal_word(t[i - 1].lower)))
        continue;
      size_t j = i + 1;
      if (word_is(t, j, "number") || word_is(t, j, "no") || word_is(t, j, "nr")) {
        ++j;
        if (j < t.size() && t[j].text == ".") ++j;
      } else if (j < t.size() && t[j].text == "#") {
        ++j;
      }
      if (!plain_whole(s, j) || written_ordinal(t, j)) continue;
      ++seen, found = j;
    }
    if (seen == 1) place(*n.input, *found);
  }
  // "how long will the 8th take?", "the 16th unit": an ordinal in the asking sentence, counting
  // nothing else.
  if (inputs.size() != 1 || s.is_placed(inputs[0].input->symbol)) return;
  std::optional<size_t> found;
  size_t seen = 0;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!written_ordinal(t, p) || !plain_whole(s, p) || !in_asking_sentence(t, p)) continue;
    const size_t next = p + 2;
    // The things it counts are the input's noun, or none: a noun after it ("the 5th failure")
    // numbers something else.
    if (next < t.size() && t[next].is_word() && word_form(t[next].lower) != inputs[0].noun) {
      const EnglishWord e = english_word(t[next].lower);
      if (!e.known || e.noun_first || period_word(t[next].lower) || time_unit_word(t[next].lower)) continue;
    }
    ++seen, found = p;
  }
  if (seen == 1) place(*inputs[0].input, *found);
  if (seen != 0) return;
  // "control limits for the first sample": an ordinal word before the noun, in the asking sentence,
  // where no input of the capability is the first one's own ("time of the first unit").
  const std::string& noun = inputs[0].noun;
  for (const ProcedureInput& in : s.capability.inputs) {
    const WordList words = split_normalised(lower_text(in.meaning), ' ');
    for (size_t k = 0; k + 1 < words.size(); ++k)
      if (words[k] == "first" && words[k + 1] == noun) return;
  }
  std::optional<std::pair<size_t, double>> word_found;
  size_t words_seen = 0;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!t[p].is_word() || s.consumed[p] || !t[p + 1].is_word() || word_form(t[p + 1].lower) != noun) continue;
    const std::optional<double> n = t[p].lower == "first" ? std::optional<double>(1.0) : ordinal_word(t[p].lower);
    if (!n || !in_asking_sentence(t, p)) continue;
    ++words_seen, word_found = std::pair{p, *n};
  }
  if (words_seen != 1) return;
  s.consumed[word_found->first] = true;
  s.place(inputs[0].input->symbol, InputValue::of_int(static_cast<int64_t>(word_found->second)));
}

}  // namespace qz::ask
