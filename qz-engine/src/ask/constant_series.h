#pragma once
// One number said for every period beside a series of periods: "actual sales were 90, 95, 115
// against a forecast of 100 every month", "we forecast 50 units each week; demand was 48, 55, 61".
// The number is a series of its own, as long as the series written out.
#include "ask/read_capability.h"

namespace qz::ask {

// Places a list of the number repeated into the list input its words name above every other,
// when "every" or "each" and a period follow the number (a count noun between them at most) and
// the capability's other lists already hold series of one length. Said once, without "every" or
// "each", the number is no series.
void place_constant_series(ReadingState& s);

}  // namespace qz::ask
