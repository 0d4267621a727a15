// Counts written as words, placed by the words beside them.
#include "ask/count_words.h"

#include <cmath>
#include <optional>
#include <vector>

#include "ask/context.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The count a word writes when it counts the things named right after it ("two compressors"):
// a whole count of two or more ("one" is as often a pronoun, "other" and "half" no count).
std::optional<double> count_of_things(const Tokens& t, size_t p) {
  if (!t[p].is_word() || t[p].lower == "other" || p + 1 >= t.size() || !t[p + 1].is_word()) return std::nullopt;
  const std::optional<double> n = count_word(t[p].lower);
  if (!n || *n < 2 || *n != std::floor(*n)) return std::nullopt;
  const std::string& next = t[p + 1].lower;
  if (next == "per" || next == "times" || time_unit_word(next) || period_word(next)) return std::nullopt;
  return n;
}

}  // namespace

void place_count_words(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<const ProcedureInput*> counts;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "integer" && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol)) counts.push_back(&in);
  // A count word is the weakest way to state a value: a reading that left a stated number without
  // its input is not sure enough of the capability to take one.
  if (counts.empty() || s.reading.unread != 0) return;
  struct Found {
    size_t position;
    double count;
    std::vector<float> scores;  // by the inputs of `counts`
  };
  std::vector<Found> found;
  for (size_t p = 0; p < t.size(); ++p) {
    if (s.consumed[p]) continue;
    const std::optional<double> n = count_of_things(t, p);
    if (!n) continue;
    // Its words, from the count itself or from after the things it counts ("two identical pumps
    // in active parallel").
    size_t things = 0;
    while (things < 3 && p + things + 1 < t.size() && t[p + things + 1].is_word() && !is_stop_word(t[p + things + 1].lower))
      ++things;
    const std::vector<ContextWord> words = context_words(t, p, 0), beyond = context_words(t, p, things);
    Found f{p, *n, {}};
    for (const ProcedureInput* in : counts) {
      const WordSet vocabulary = input_vocabulary(*in);
      f.scores.push_back(std::max(context_score(words, vocabulary, s.index.idf), context_score(beyond, vocabulary, s.index.idf)));
    }
    found.push_back(std::move(f));
  }
  for (size_t c = 0; c < counts.size(); ++c) {
    const Found* best = nullptr;
    float top = 0.0f, rival = 0.0f;
    for (const Found& f : found) {
      if (f.scores[c] > top) rival = top, top = f.scores[c], best = &f;
      else rival = std::max(rival, f.scores[c]);
    }
    // The count word's words name this input, above every other count word, and above every
    // other count input.
    if (!best || rival * 1.5f >= top) continue;
    bool own = true;
    for (size_t o = 0; o < counts.size(); ++o)
      if (o != c && best->scores[o] * 1.5f >= top) own = false;
    if (!own || s.consumed[best->position]) continue;
    s.consumed[best->position] = true;
    s.place(counts[c]->symbol, InputValue::of_int(static_cast<int64_t>(best->count)));
  }
}

}  // namespace qz::ask
