#pragma once
// The stretch a count is averaged over: "knots per 50 m of rope have averaged 2.7". Where the
// capability takes an average count per inspection unit of constant size, the one size written
// after "per" says what one inspection unit is: it is read as that unit and named in the answer,
// and the average stated with it is the count per that unit. Where the question names a second,
// different size ("charted per 10 square metres"), the average is of no one unit: it and the sizes
// stay unplaced, with the reason.
#include "ask/read_capability.h"

namespace qz::ask {

void place_inspection_unit(ReadingState& s);

}  // namespace qz::ask
