#pragma once
// Two units of a run named by their ordinals, each with its time: "the 5th trailer took 80 hours and
// the 20th took 61 hours", "our 3rd prototype needed 500 hours; the 12th needed 320 hours".
#include "ask/read_capability.h"

namespace qz::ask {

// Where the capability takes two numbered units, each followed among its inputs by the time of
// that unit ("first unit number", "time of that unit"), and the question writes two ordinals in
// figures, each with one value after it before the next ordinal or its sentence's end: the
// ordinals are the unit numbers and the values their times, in the order written. Times in two
// different units of time, a period, a percent or a scale beside one, place nothing.
void place_ordinal_unit_times(ReadingState& s);

}  // namespace qz::ask
