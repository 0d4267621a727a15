#pragma once
// A rate per a count of things that are no unit of time ("1 per 20,000 starts", "once per 30,000
// cycles") where the capability takes a rate per unit of time: the rate converts into none, and the
// question's times cannot be paired with it either (a mission in months beside failures per cycle
// needs the cycles per month, which the question does not give). The rate, and each time placed in
// a calendar unit that converts into no exact number of hours (months, years), are left unplaced
// and named; a time in hours stays, as the operating time it is, and so does a time in months or
// years the working calendar the question states turns into hours (converted, the count named).
#include "ask/read_capability.h"

namespace qz::ask {

void leave_times_beside_rate_per_count(ReadingState& s);

}  // namespace qz::ask
