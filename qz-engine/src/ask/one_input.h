#pragma once
// The one input a rule fills, and whether another input's words claim a value as well.

#include "ask/read_capability.h"

namespace qz::ask {

// The one input of the capability `is` holds for, still open (neither placed nor held back); none
// where it holds for none, for two (which of them the value is for, the rule cannot say), or for one
// already filled.
template <class Is>
const ProcedureInput* the_one_open_input(const ReadingState& s, Is is) {
  const ProcedureInput* input = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is(in)) continue;
    if (input) return nullptr;
    input = &in;
  }
  if (!input || s.is_placed(input->symbol) || s.is_withheld(input->symbol)) return nullptr;
  return input;
}

// Whether the words around `v` name an input other than `own` at least as well as `score`, the
// score they give `own`.
bool claimed_as_well(const ReadingState& s, const ValueReading& v, const ProcedureInput& own, float score);

}  // namespace qz::ask
