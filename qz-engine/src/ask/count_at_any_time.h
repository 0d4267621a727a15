#pragma once
// The things there are at any one time ("at any given time there are 60 patients in the clinic"),
// counted as the arrivals are ("40 patients an hour"): the average number in the system.
#include "ask/read_capability.h"

namespace qz::ask {

void place_count_at_any_time(ReadingState& s);

}  // namespace qz::ask
