// Counts written as words, placed by the words beside them.
#include "ask/count_words.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ask/amount_per_thing.h"
#include "ask/context.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The count a word writes when it counts the things named right after it ("two compressors",
// "a dozen crates"): a whole count of two or more ("one" is as often a pronoun, "other" and "half"
// no count).
std::optional<double> count_of_things(const Tokens& t, size_t p) {
  if (!t[p].is_word() || t[p].lower == "other" || p + 1 >= t.size() || !t[p + 1].is_word()) return std::nullopt;
  const bool dozen = t[p].lower == "dozen" && p > 0 && t[p - 1].is_word() && t[p - 1].lower == "a";
  const std::optional<double> n = dozen ? std::optional<double>(12) : count_word(t[p].lower);
  if (!n || *n < 2 || *n != std::floor(*n)) return std::nullopt;
  const std::string& next = t[p + 1].lower;
  if (next == "per" || next == "times" || time_unit_word(next) || period_word(next)) return std::nullopt;
  return n;
}

// How many words after p say what it counts ("two identical pumps in active parallel"), at most 3.
size_t counted_words(const Tokens& t, size_t p) {
  size_t things = 0;
  while (things < 3 && p + things + 1 < t.size() && t[p + things + 1].is_word() && !is_stop_word(t[p + things + 1].lower))
    ++things;
  return things;
}

// The score of each count input for the count at p, by its own words or by the words after the
// things it counts.
std::vector<float> count_scores(const ReadingState& s, size_t p, const std::vector<const ProcedureInput*>& counts) {
  const std::vector<ContextWord> words = context_words(s.tokens, p, 0), beyond = context_words(s.tokens, p, counted_words(s.tokens, p));
  std::vector<float> scores;
  for (const ProcedureInput* in : counts) {
    const WordSet& vocabulary = input_vocabulary(*in);
    scores.push_back(std::max(context_score(words, vocabulary, s.index.idf), context_score(beyond, vocabulary, s.index.idf)));
  }
  return scores;
}

struct FoundCount {
  size_t position;
  double count;
  std::vector<float> scores;  // by the count inputs
};

// Each count input takes the one count whose words name it, above every other count and every
// other count input.
void place_best_counts(ReadingState& s, const std::vector<const ProcedureInput*>& counts, const std::vector<FoundCount>& found) {
  for (size_t c = 0; c < counts.size(); ++c) {
    const FoundCount* best = nullptr;
    float top = 0.0f, rival = 0.0f;
    for (const FoundCount& f : found) {
      if (f.scores[c] > top) rival = top, top = f.scores[c], best = &f;
      else rival = std::max(rival, f.scores[c]);
    }
    if (!best || rival * 1.5f >= top) continue;
    bool own = true;
    for (size_t o = 0; o < counts.size(); ++o)
      if (o != c && best->scores[o] * 1.5f >= top) own = false;
    if (!own || s.consumed[best->position]) continue;
    s.consumed[best->position] = true;
    s.place(counts[c]->symbol, InputValue::of_int(static_cast<int64_t>(best->count)));
  }
}

std::vector<const ProcedureInput*> open_counts(const ReadingState& s) {
  std::vector<const ProcedureInput*> counts;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "integer" && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol)) counts.push_back(&in);
  return counts;
}

}  // namespace

void place_counted_things(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<const ProcedureInput*> counts = open_counts(s);
  if (counts.empty()) return;
  std::vector<WordSet> other_words;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "number" && !s.is_placed(in.symbol)) other_words.push_back(input_vocabulary(in));
  std::vector<FoundCount> found;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || t[p].joined || s.consumed[p]) continue;
    const double n = t[p].value;
    const ValueReading* v = s.values.find(p);
    if (!v || v->denied || !(n >= 1 && n < 1e9 && n == std::floor(n)) || v->percent_sign) continue;
    const QualifiedValue& q = v->qualified;
    if (!q.understood || !q.percent.is_one() || !q.scale.is_one() || q.duration || q.period || v->unit ||
        v->number_last != p)
      continue;
    // Things counted right after it, and words that name no other input (one its qualifiers keep
    // it out of still holds it).
    if (counted_words(t, p) == 0) continue;
    bool other = false;
    for (size_t o = 0; o < other_words.size() && !other; ++o) other = context_score(v->words, other_words[o], s.index.idf) > 0.0f;
    if (other) continue;
    found.push_back({p, n, count_scores(s, p, counts)});
    // A count of things ("20 subgroups") is no amount per one of them ("observations per subgroup").
    for (size_t c = 0; c < counts.size(); ++c)
      if (counts_things_input_is_per(t, *v, *counts[c])) found.back().scores[c] = 0.0f;
  }
  place_best_counts(s, counts, found);
}

void place_spare_counts(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* total = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "integer" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const KeptWords words = kept_content_words(in.meaning);
    if (std::find(words.begin(), words.end(), "total") != words.end() &&
        std::find(words.begin(), words.end(), "operating") != words.end())
      total = &in;
  }
  if (!total) return;
  // The count written at p, in digits or in a word ("one", "two").
  auto count_at = [&](size_t p) -> std::optional<double> {
    if (p >= t.size() || s.consumed[p]) return std::nullopt;
    std::optional<double> n;
    if (t[p].is_number() && !t[p].joined) n = t[p].value;
    else if (t[p].is_word()) n = count_word(t[p].lower);
    if (!n || *n < 0 || *n > 1e6 || *n != std::floor(*n)) return std::nullopt;
    return n;
  };
  auto spare_word = [](std::string_view w) { return w == "spare" || w == "spares" || w == "backup" || w == "backups"; };
  auto operating_word = [](std::string_view w) {
    return w == "operating" || w == "working" || w == "running" || w == "active" || w == "online";
  };
  std::optional<size_t> spares;
  size_t seen = 0;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!count_at(p) || !t[p + 1].is_word()) continue;
    if (spare_word(t[p + 1].lower)) {
      ++seen, spares = p;
    } else if (operating_word(t[p + 1].lower) && *count_at(p) != 1) {
      return;  // several operate at once: the total is not the spares and one
    }
  }
  if (seen != 1) return;
  const int64_t n = static_cast<int64_t>(*count_at(*spares)) + 1;
  s.consumed[*spares] = true;
  // The total written in brackets beside its parts ("(3 units in total)") is the same count: the
  // first count inside the brackets, where it agrees; one that disagrees is left unread.
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (t[p].text != "(") continue;
    for (size_t k = p + 1; k < t.size() && t[k].text != ")" && !is_sentence_end(t[k]); ++k) {
      const std::optional<double> c = count_at(k);
      if (!c) continue;
      if (static_cast<int64_t>(*c) == n) s.consumed[k] = true;
      break;
    }
  }
  s.place(total->symbol, InputValue::of_int(n));
  s.reading.formed.push_back(total->symbol + " = 1 operating + " + std::to_string(n - 1) + " spare = " + std::to_string(n));
}

void place_count_words(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<const ProcedureInput*> counts = open_counts(s);
  // A count word is the weakest way to state a value: a reading that left a stated number without
  // its input is not sure enough of the capability to take one.
  if (counts.empty() || s.reading.unread != 0) return;
  std::vector<FoundCount> found;
  for (size_t p = 0; p < t.size(); ++p) {
    if (s.consumed[p]) continue;
    const std::optional<double> n = count_of_things(t, p);
    if (!n) continue;
    // Its words, from the count itself or from after the things it counts ("two identical pumps
    // in active parallel").
    found.push_back({p, *n, count_scores(s, p, counts)});
  }
  // The count word's words name this input, above every other count word, and above every
  // other count input.
  place_best_counts(s, counts, found);
}

}  // namespace qz::ask

namespace qz::ask {

void place_count_of_the_first_ones(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<const ProcedureInput*> counts = open_counts(s);
  if (counts.size() != 1 || s.reading.unread != 0) return;
  // The capability counts units one of which is its first ("time of the first unit").
  const KeptWords count_words_of = kept_content_words(counts[0]->meaning);
  if (std::find(count_words_of.begin(), count_words_of.end(), word_form("units")) == count_words_of.end()) return;
  bool first_unit = false;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.meaning.find("first unit") != std::string::npos) first_unit = true;
  if (!first_unit) return;
  // The things the question's first one is of ("the first barge").
  std::vector<std::string> firsts;
  for (size_t p = 0; p + 1 < t.size(); ++p)
    if (t[p].is_word() && t[p].lower == "first" && t[p + 1].is_word()) firsts.push_back(word_form(t[p + 1].lower));
  std::optional<size_t> at;
  double n = 0;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (s.consumed[p]) continue;
    const std::optional<double> c = count_of_things(t, p);
    if (!c) continue;
    if (at) return;  // two counts of things: which is the units' is not said
    if (std::find(firsts.begin(), firsts.end(), word_form(t[p + 1].lower)) == firsts.end()) return;
    at = p, n = *c;
  }
  if (!at) return;
  s.consumed[*at] = true;
  s.place(counts[0]->symbol, InputValue::of_int(static_cast<int64_t>(n)));
}

}  // namespace qz::ask
