#pragma once
// A count written under an upper bound for the most a thing holds: "at most 6 jobs in the system",
// "a maximum of 3 parts in the shop". Said of the one count input that is a maximum ("maximum
// customers in the system K"), the bound is that maximum's value.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one whole number written after "at most" or "maximum of", with no unit of time,
// money or percent beside it, into the one integer input still unplaced whose meaning names a
// maximum. Two such numbers, or two such inputs, place nothing.
void place_maximum_count(ReadingState& s);

}  // namespace qz::ask
