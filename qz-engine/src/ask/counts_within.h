#pragma once
// A count of one thing found within a count of another: "27 defects in 1,800 invoices", "45 defects
// across 600 orders", where the capability takes both counts ("number of defects found", "number of
// units inspected").
#include "ask/read_capability.h"

namespace qz::ask {

// Before the numbers are placed: "<n> <things> in|across|among <m> <other things>", where <things>
// is what one "number of ..." input counts and one other "number of ..." input is left, places n
// in the first and m in the other.
void place_counts_within(ReadingState& s);

}  // namespace qz::ask
