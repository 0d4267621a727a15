#pragma once
// An input written as a sum of parts ("inventory position: on hand + on order - backorders"). A
// question that states two of its parts apart ("120 on hand and 40 on order") states no value of
// the whole: whatever a part's words placed there is taken back, the input is left empty, and the
// reading says which parts were stated.
#include "ask/read_capability.h"

namespace qz::ask {

void leave_parts_of_a_sum(ReadingState& s);

}  // namespace qz::ask
