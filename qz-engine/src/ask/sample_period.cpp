// A sample drawn every period, its count placed as the sample's size.
#include "ask/sample_period.h"

#include <algorithm>
#include <cmath>

#include "ask/context.h"
#include "ask/one_input.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

void place_samples_per_period(ReadingState& s) {
  // Any rate or time of the capability may be what a period qualifies.
  for (const ProcedureInput& in : s.capability.inputs) {
    const InputTiming& timing = input_timing(in);
    // One input with a timing is enough to leave everything as it was, whether or not that input
    // is already placed.
    if (timing.is_rate || timing.is_time || timing.any_unit || timing.unit) return;
  }
  const ProcedureInput* size = nullptr;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "integer" && in.symbol.ends_with("_size") && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol) &&
        input_vocabulary(in).count("sample"))
      size = &in;
  if (!size) return;
  const WordSet& own = input_vocabulary(*size);
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    // The period must be a single one: "50 parts every 2 days", read with a count of 2, is passed
    // over.
    if (s.consumed[v.position()] || v.denied || v.names_period || !q.period || q.duration || q.period_count != 1.0 ||
        !q.understood || !q.scale.is_one() || !q.percent.is_one() || v.percent_sign || v.unit)
      continue;
    // Whole numbers from 1 to below 1e9: 12.5 fails the floor test, NaN fails the comparisons, and
    // the cast to an integer below stays exact.
    if (!(q.number >= 1.0 && q.number < 1e9 && q.number == std::floor(q.number))) continue;
    const float score = context_score(v.words, own, s.index.idf);
    if (!(score > 0.0f)) continue;
    const bool other = claimed_as_well(s, v, *size, score);
    if (other) continue;
    // A second fitting count returns before any token is consumed or input placed, so the state is
    // left unchanged.
    if (found) return;
    found = &v;
  }
  if (!found) return;
  // Marks the value's tokens through `end` as consumed; the loop above skips a value whose
  // position is already marked, so one number is not used twice.
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.place(size->symbol, InputValue::of_int(static_cast<int64_t>(found->qualified.number)));
}

}  // namespace qz::ask
