#pragma once
// A count of the run written after "first" in figures ("the first 40 pumps", "across the first
// 50"): it counts the units from the first one on, where the capability times a first unit and
// counts the run.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one whole number of at least 2 written right after "first", plain or before the
// things it counts, into the capability's one open count of units, where another input is the
// first unit's own value ("time of the first unit"). Two such numbers, a unit, period, percent or
// scale beside it, or things after it other than the first one's ("the first bracket ... the first
// 10 housings"), place nothing.
void place_count_of_the_first_run(ReadingState& s);

}  // namespace qz::ask
