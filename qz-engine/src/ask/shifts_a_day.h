#pragma once
// A time per shift beside the count of shifts in a day ("450 minutes a shift, 2 shifts a day"): where
// the question counts its other values by that day ("1,200 a day"), the time available per day is
// the product, in the unit of the time per shift, and the reading names how it was formed. Where the
// question counts by the shift as well ("300 per shift"), nothing is formed.
#include "ask/read_capability.h"

namespace qz::ask {

void place_time_of_shifts_a_day(ReadingState& s);

}  // namespace qz::ask
