#pragma once
// A count of things in each unit: "900 valves, each with 7 threads that can be cut wrong", "each call
// has 5 chances for an error", "3 things that can go wrong on each". It is the count per unit an
// input takes ("defect opportunities per unit"), not a count of its own.
#include "ask/read_capability.h"

namespace qz::ask {

// Places a whole count of things that "each" says of the units into the one unplaced required
// input whose meaning is a count per unit. "Each" names the units by the noun after it ("each call
// has 5 ..."), by the count before it ("900 valves, each with 7 ..."), or by the count the value is
// said "with" when "on each" closes its clause ("500 panels with 4 rivets ... on each"). Those units
// are no thing another input counts (the defects); a measure ("each weighing 7 kg"), an input of
// money, or two such counts place nothing.
void place_counts_per_unit(ReadingState& s);

}  // namespace qz::ask
