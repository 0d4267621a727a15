// Whether another input's words claim a value as well as the one a rule fills.
#include "ask/one_input.h"

#include <algorithm>

#include "ask/context.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

bool claimed_as_well(const ReadingState& s, const ValueReading& v, const ProcedureInput& own, float score) {
  return std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return &in != &own && context_score(v.words, input_vocabulary(in), s.index.idf) >= score;
  });
}

}  // namespace qz::ask
