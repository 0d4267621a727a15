#pragma once
// One actual value beside the forecast made for it: "last month we forecast 480 and actually sold
// 500", "the forecast was 75 and actual demand 82". The actual value is the series of observations,
// one period long.
#include "ask/read_capability.h"

namespace qz::ask {

// Places a list of the one value whose words before it say it is what actually happened ("actual",
// "actually") into the capability's one series in time still empty and required, when no list
// filled it, and a value names an optional input of one number (the forecast made for it). Two
// such values, or none, place nothing.
void place_one_observation(ReadingState& s);

}  // namespace qz::ask
