#pragma once
// The total time of a test written as the units on test and the time each ran: "ten units ran 1,000
// hours each", "we tested 15 pumps for 200 hours each". The units share the test, so the total is
// the count times the time of one.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the count times the time each into the one number input still unplaced whose meaning names
// a total over all units ("total accumulated test time (all units)"). The count is the whole number
// written before a noun, earlier in the clause of the time; the time is a length of time right
// before "each". Two such products, or a time each with no count, place nothing.
void place_units_time_each(ReadingState& s);

}  // namespace qz::ask
