#pragma once
// The time of one thing written as the pace it comes at: "should make a part every 30 seconds",
// "one carton every 8 seconds". Where the capability takes a time per unit, that time is the value.
#include "ask/read_capability.h"

namespace qz::ask {

void place_cycle_every(ReadingState& s);

}  // namespace qz::ask
