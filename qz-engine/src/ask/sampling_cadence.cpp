// The period a sample is taken every, beside inputs of no dimension.
#include "ask/sampling_cadence.h"

#include <algorithm>
#include <string>

#include "ask/lexicon.h"
#include "ask/placed_values_unit.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

bool sampling_cadence(const ReadingState& s, size_t k) {
  const Tokens& t = s.tokens;
  if (k == 0 || k >= t.size() || !t[k].is_word() || !t[k - 1].is_word()) return false;
  if (t[k - 1].lower != "every" && t[k - 1].lower != "each") return false;
  const std::string w = without_apostrophes(t[k].lower);
  if (reader_value_word(w) != ValueWord::Unknown || time_unit_word(w) || period_word(w)) return false;
  const EnglishWord e = english_word(w);
  if (!e.period || !e.noun_first || e.unit || e.period_adjective || e.factor) return false;
  const ProcedureRecord& cap = s.capability;
  if (std::any_of(cap.inputs.begin(), cap.inputs.end(), [&](const ProcedureInput& in) { return input_dimensional(s.model, in); }))
    return false;
  // No value is a rate per a period, and none placed is a time or a quantity in a unit.
  return std::none_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) {
    if (v.qualified.period) return true;
    if (value_left_unplaced(s, v)) return false;
    return v.qualified.duration.has_value() || (v.unit && !(v.unit->quantity.dim == DimensionVector{}));
  });
}

}  // namespace qz::ask
