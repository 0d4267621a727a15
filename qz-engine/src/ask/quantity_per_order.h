#pragma once
// The quantity of each order told by how it is ordered: "600 at a time", "2,000 units each time",
// "in orders of 350", "orders of 450 units".
#include "ask/read_capability.h"

namespace qz::ask {

// Where the capability takes a quantity ordered (an input named by "order" and "quantity") with no
// value yet, the one number written that way goes there. Two such numbers with different values,
// or one with a currency, a percent or a period, leave it to the other steps.
void place_quantity_per_order(ReadingState& s);

}  // namespace qz::ask
