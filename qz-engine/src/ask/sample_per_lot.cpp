// A sample drawn from each lot, its count placed as the sample's size.
#include "ask/sample_per_lot.h"

#include <algorithm>
#include <cmath>

#include "ask/context.h"
#include "ask/one_input.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMostCountedWords = 2;

// The things a sample is drawn from, one at a time.
bool drawn_from(const std::string& w) {
  static const WordSet kDrawnFrom = {"lot", "batch", "shipment", "delivery", "load", "consignment", "pallet", "roll"};
  return kDrawnFrom.count(word_form(w)) != 0;
}

// Whether the words right after the number are "per" and a thing a sample is drawn from, with at
// most a couple of words of what is counted between ("120 parts per lot").
bool per_thing_drawn_from(const Tokens& t, const ValueReading& v) {
  size_t k = v.number_last + 1, words = 0;
  while (k < t.size() && words < kMostCountedWords && t[k].is_word() && t[k].lower != "per") ++k, ++words;
  return k + 1 < t.size() && t[k].is_word() && t[k].lower == "per" && t[k + 1].is_word() && drawn_from(t[k + 1].lower);
}

// Whether the value is written after the size's own letter and "=" or ":" ("n = 60 per batch").
bool after_own_letter(const Tokens& t, const ValueReading& v, const ProcedureInput& in) {
  const size_t p = v.position();
  if (p < 2 || !t[p - 1].is_symbol() || (t[p - 1].text != "=" && t[p - 1].text != ":") || !t[p - 2].is_word()) return false;
  return std::any_of(in.notation.begin(), in.notation.end(), [&](const std::string& n) { return lower_text(n) == t[p - 2].lower; });
}

const ProcedureInput* sample_size_input(const ReadingState& s) {
  const ProcedureInput* size = nullptr;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "integer" && in.symbol.ends_with("_size") && input_vocabulary(in).count("sample")) {
      if (size) return nullptr;
      size = &in;
    }
  return size;
}

}  // namespace

void place_sample_per_lot(ReadingState& s) {
  const ProcedureInput* size = sample_size_input(s);
  if (!size || s.is_placed(size->symbol) || s.is_withheld(size->symbol)) return;
  const WordSet& own = input_vocabulary(*size);
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (!s.is_free(v) || q.period || q.duration || !q.scale.is_one() || !q.percent.is_one() || v.percent_sign) continue;
    if (!(q.number >= 1.0 && q.number < 1e9 && q.number == std::floor(q.number))) continue;
    if (!per_thing_drawn_from(s.tokens, v)) continue;
    const float score = context_score(v.words, own, s.index.idf);
    if (!(score > 0.0f) && !after_own_letter(s.tokens, v, *size)) continue;
    const bool other = !after_own_letter(s.tokens, v, *size) && claimed_as_well(s, v, *size, score);
    if (other) continue;
    if (found) return;
    found = &v;
  }
  if (!found) return;
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.place(size->symbol, InputValue::of_int(static_cast<int64_t>(found->qualified.number)));
}

}  // namespace qz::ask
