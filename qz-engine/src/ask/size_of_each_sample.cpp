// The size of each sample of a control chart, placed as its subgroup size.
#include "ask/size_of_each_sample.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/period_words.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "lib/number_words.h"

namespace qz::ask {

namespace {

constexpr double kLargestSubgroup = 1000.0;
constexpr size_t kMostWordsOfMeasured = 2;  // "five turned shafts per sample"
constexpr size_t kMostTokensFromVerb = 3;   // "we pull 4 at a time"

bool sample_noun(const QuestionToken& t) {
  if (!t.is_word()) return false;
  const std::string w = word_form(t.lower);
  return w == "sample" || w == "subgroup";
}

// The capability's one integer size of its subgroups, where no other count is said of samples.
const ProcedureInput* subgroup_size_input(const ProcedureRecord& capability) {
  const ProcedureInput* size = nullptr;
  for (const ProcedureInput& in : capability.inputs) {
    const WordSet& words = input_vocabulary(in);
    if (in.type == "integer" && in.symbol.ends_with("_size") && words.count("subgroup")) {
      if (size) return nullptr;
      size = &in;
    } else if (in.type == "integer" && (words.count("sample") || words.count("subgroup"))) {
      return nullptr;
    }
  }
  return size;
}

// The whole count a free token writes, as a number or a count word ("4", "five", "one").
std::optional<int64_t> sample_count_at(const ReadingState& s, size_t i) {
  const QuestionToken& t = s.tokens[i];
  if (s.consumed[i] || t.joined) return std::nullopt;
  std::optional<double> n;
  if (t.is_number()) n = t.value;
  else if (t.is_word()) n = count_word(t.lower);
  if (!n || *n < 1.0 || *n > kLargestSubgroup || *n != std::floor(*n)) return std::nullopt;
  // The count as it is written, with nothing that qualifies it: no percent, scale, unit or period,
  // and no words in brackets after it ("subgroups of 4 (in thousands)").
  if (i + 1 < s.tokens.size() && (s.tokens[i + 1].is_group() || s.tokens[i + 1].text.starts_with("(") || s.tokens[i + 1].text == "%" ||
                                  (s.tokens[i + 1].is_word() && percent_word(s.tokens[i + 1].lower).has_value())))
    return std::nullopt;
  if (const ValueReading* v = s.values.find(i)) {
    const QualifiedValue& q = v->qualified;
    if (!s.is_free(*v) || v->unit || v->percent_sign || q.duration || q.period || !q.scale.is_one() || !q.percent.is_one() ||
        q.scale_in_brackets)
      return std::nullopt;
  }
  return static_cast<int64_t>(*n);
}

// Whether the tokens from k are "at a time".
bool at_a_time(const Tokens& t, size_t k) {
  return k + 2 < t.size() && t[k].is_word() && t[k].lower == "at" && t[k + 1].is_word() && t[k + 1].lower == "a" &&
         t[k + 2].is_word() && t[k + 2].lower == "time";
}

// Whether a verb of taking or measuring things stands among the few words before i ("we pull 4").
bool taking_verb_before(const Tokens& t, size_t i) {
  static const WordSet kTaking = {"take", "pull", "draw", "measure", "gauge", "check", "inspect", "weigh", "sample", "grab", "test"};
  for (size_t k = i; k > 0 && i - k < kMostTokensFromVerb;)
    if (--k; t[k].is_word() && kTaking.count(word_form(t[k].lower))) return true;
  return false;
}

// Whether a sample or subgroup, one of them ("per sample", "in each subgroup", "a sample"),
// follows the count at i after at most a couple of words of what is measured.
bool per_sample_after(const Tokens& t, size_t i) {
  size_t k = i + 1, words = 0;
  while (k < t.size() && words < kMostWordsOfMeasured && t[k].is_word() && !sample_noun(t[k]) && t[k].lower != "per" &&
         t[k].lower != "each" && t[k].lower != "a" && t[k].lower != "in")
    ++k, ++words;
  if (k + 1 >= t.size() || !t[k].is_word()) return false;
  if (t[k].lower == "in" && k + 2 < t.size() && t[k + 1].is_word() && t[k + 1].lower == "each") ++k;
  const std::string& per = t[k].lower;
  return (per == "per" || per == "each" || per == "a") && sample_noun(t[k + 1]) && t[k + 1].lower.back() != 's';
}

struct SampleSize {
  size_t first = 0, last = 0;
  int64_t size = 0;
};

// The size of each sample written at token i, if one is.
std::optional<SampleSize> sample_size_at(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  // "samples of 5", "a subgroup of one", "samples of size 3".
  if (sample_noun(t[i]) && i + 2 < t.size() && t[i + 1].is_word() && t[i + 1].lower == "of") {
    size_t at = i + 2;
    if (t[at].is_word() && t[at].lower == "size" && at + 1 < t.size()) ++at;
    const std::optional<int64_t> n = sample_count_at(s, at);
    if (!n) return std::nullopt;
    // What follows is no unit or thing of its own that is not measured ("samples of 5 minutes").
    if (at + 1 < t.size() && t[at + 1].is_word() && (time_unit_word(t[at + 1].lower) || period_word(t[at + 1].lower)))
      return std::nullopt;
    return SampleSize{at, at, *n};
  }
  const std::optional<int64_t> n = sample_count_at(s, i);
  if (!n) return std::nullopt;
  // "we pull 4 at a time".
  if (at_a_time(t, i + 1) && taking_verb_before(t, i)) return SampleSize{i, i, *n};
  // "five shafts per sample", "one reading per subgroup".
  if (i + 1 < t.size() && t[i + 1].is_word() && !sample_noun(t[i + 1]) && per_sample_after(t, i)) return SampleSize{i, i, *n};
  return std::nullopt;
}

}  // namespace

void place_size_of_each_sample(ReadingState& s) {
  const ProcedureInput* size = subgroup_size_input(s.capability);
  if (!size || s.is_placed(size->symbol) || s.is_withheld(size->symbol)) return;
  std::optional<SampleSize> found;
  for (size_t i = 0; i < s.tokens.size(); ++i) {
    const std::optional<SampleSize> at = sample_size_at(s, i);
    if (!at) continue;
    if (found && found->size != at->size) return;
    if (!found) found = at;
  }
  if (!found) return;
  for (size_t k = found->first; k <= found->last; ++k) s.consumed[k] = true;
  s.place(size->symbol, InputValue::of_int(found->size));
}

}  // namespace qz::ask
