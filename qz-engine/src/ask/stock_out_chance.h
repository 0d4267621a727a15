#pragma once
// A service level written as the chance of not running out: "a 97% chance of not running out", "a
// 99% chance that we do not stock out", "98% chance the cooler doesn't go empty"; and the chance of
// running out, its complement ("a 4% chance of running out": 96%).
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one such share of the question into the share whose meaning is the probability of no
// stock-out; none where two are written or that input is placed.
void place_stock_out_chance(ReadingState& s);

}  // namespace qz::ask
