#pragma once
// A value told as "its <name>" right after a clause that names one input ("first unit number 1, its
// time 100"): "its" points back at the thing that clause names, and the value is the input that
// follows that one among the capability's inputs, whose meaning is the name's of "that" thing ("time
// of that unit"). All or none: where the clause before one "its" names no one input, or the input
// after it points back at nothing that clause names, no "its" of the question is read, and their
// values are left to the other steps.
#include "ask/read_capability.h"

namespace qz::ask {

void place_values_of_its(ReadingState& s);

}  // namespace qz::ask
