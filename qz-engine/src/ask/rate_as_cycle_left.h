#pragma once
// An ideal rate written as a count of things in one unit of time ("120 parts per hour", "4 bottles a
// minute"), left as the one value unread, where the one required input left is the time of one thing
// ("ideal time per unit") and the words before the rate name that input and no other: the time is
// the rate's reciprocal, exactly, in the rate's unit of time, which the question's one unit then
// takes, where the question's other times are all written in one unit. Where the capability's
// results are ratios of its times, any one unit serves: the rate is read wherever it is written,
// beside other values unread and times in several units, the one unread value that fits. A count
// with no period, a sum of money or a share says no rate.
#include "ask/read_capability.h"

namespace qz::ask {

// After the numbers are placed by their words.
void place_rate_as_cycle_left(ReadingState& s);

}  // namespace qz::ask
