#pragma once
// The time a line or a crew is worked per period, written with the verb that says so: "the cell is
// staffed 900 minutes a day", "the line is manned 450 minutes a shift", "we work 420 minutes a
// day", "we have 480 minutes a shift". That is the time available for work per period, the one input
// the capability reads it into, where the question counts in that one period.
#include "ask/read_capability.h"

namespace qz::ask {

void place_time_staffed(ReadingState& s);

}  // namespace qz::ask
