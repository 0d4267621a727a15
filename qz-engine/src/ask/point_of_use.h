#pragma once
// A life counted in uses, not in time: where every length of life the question writes counts one
// thing ("a characteristic life of 60,000 cycles", "12,000 operations"), the count of that thing a
// result is asked at ("R at 25,000 cycles") is the capability's time, in the unit the life is
// counted in. A value of the question in a unit of time or per one ("5,000 hours", "0.0004 per
// hour") makes a count of uses no time in that unit, and the count is left.
#include "ask/read_capability.h"

namespace qz::ask {

void place_point_of_use(ReadingState& s);

}  // namespace qz::ask
