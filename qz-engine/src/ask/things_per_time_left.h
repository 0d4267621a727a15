#pragma once
// A count of things in a unit of time, written with the things it counts, whose words named no
// input ("24 customers an hour", "about 15 cars an hour"; a bare "about 30 an hour" is none), left as
// the one value unread, is the one required rate left where every other required input is placed and
// another rate of things holds a value: beside a service rate its verb placed, the arrivals; beside
// arrivals, the service. Not a sum of money, a length of time, a share, what a thing can do, or a
// value whose words before it name another input; and only into a rate of things, never a cost per
// unit of time.
#include "ask/read_capability.h"

namespace qz::ask {

// After the numbers are placed by their words.
void place_things_per_time_left(ReadingState& s);

}  // namespace qz::ask
