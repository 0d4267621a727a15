#pragma once
// The driver value a regression forecasts at, written with the driver's own words: "regress rejects
// on operators ... rejects at 7 operators?", "... what output can we expect from a crew of 9?".
#include "ask/read_capability.h"

namespace qz::ask {

// With "regress Y on X" read and X's list placed, places into the optional number input named after
// the driver's symbol ("x_new" of x) the one value left whose noun is one of X's words, written right
// after it ("7 operators") or before "of" ("a price of 5.5"), and none of Y's; or the one value
// written in the unit written after X's series and after no number of Y's ("speeds 40, 45, 50 m/min
// ... at 52 m/min"). A value scaled,
// written as a share or with a period, or two such values, place nothing.
void place_driver_value(ReadingState& s);

}  // namespace qz::ask
