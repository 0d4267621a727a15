#pragma once
// A cost written as a share of the price of one thing that the question states in a clause of its
// own: "the unit cost is $12 and we carry inventory at 25% per annum" is a holding cost of 3 per
// unit per year.
#include "ask/read_capability.h"

namespace qz::ask {

// A percent whose words name one open cost that takes an amount (not a share), written alone or
// with its period ("at 25% per annum") or as a share "of the (unit) price" with no amount after
// it, takes that percent of the one price of a single thing the question states ("the unit cost is
// $12", "each valve costs us $40", "12k units at $8 each"). Where the question states no such
// price, or more than one, nothing is formed and the percent is left to the other rules. The price
// stays a value of its own where another input takes the price of a unit; else it is read here.
void place_unit_price_shares(ReadingState& s);

}  // namespace qz::ask
