#pragma once
// A goal of service written as a share served within a time: "80% of calls answered within 20
// seconds", "90% of customers should wait no more than 2 minutes", "75% picked up in under 15 s".
// Where the capability takes a required share and the time it is bounded by (a share whose meaning
// names that time), the share is the one and the time the other, the time kept in its unit so that
// it is brought into the unit of the question's rates with them.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one such goal of the question; none where two are written or the inputs are not
// both still unplaced.
void place_service_goal(ReadingState& s);

// A goal's time is in the unit of the question's rates: where no rate that writes its period is
// placed, the unit the time is meant in is not known, and it is held, not placed.
void settle_service_goal(ReadingState& s);

}  // namespace qz::ask
