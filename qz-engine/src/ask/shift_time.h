#pragma once
// A time written as a count of periods times their length: "2 shifts of 7.5 hours", "2 x 8 hours",
// "two 8-hour shifts", with the breaks of each ("each with 30 minutes of breaks") taken off where
// the input is the time available for work. The product fills the capability's one time available
// per period, and the reading names how it was formed.
#include "ask/read_capability.h"

namespace qz::ask {

void place_shift_time(ReadingState& s);

}  // namespace qz::ask
