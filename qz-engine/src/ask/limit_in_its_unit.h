#pragma once
// A limit told as a bound in the unit the limit is counted in: where an input is a limit "in MADs",
// "flag anything beyond 4 MADs", "act when it goes above 4 MADs" or "more than 4 MADs out" states
// that limit as 4. The bound is where the signal trips, which is what the limit is; the unit written
// after the number says the bound is of that limit and of nothing else ("the MAD has been above 6"
// bounds the MAD itself and is left).
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one bound so written into the one unplaced number input whose meaning is a limit in a
// unit; two such bounds, a range, or a bound in another unit place nothing.
void place_limit_in_its_unit(ReadingState& s);

}  // namespace qz::ask
