#pragma once
// The window of a moving average written as the last periods it averages: "a moving average of the
// last 4 months", "average the last three weeks", "averaged over the past 6 quarters".
#include "ask/read_capability.h"

namespace qz::ask {

// A count of periods after "last" ("past", "previous", "latest"), right after a word of averaging
// and at most "of", "over", "across" or "for" and "the" between, is the number of periods averaged:
// the value of an integer input named `periods` whose meaning says it is averaged. The span of the
// data ("sales of the last five months were ...") is no window: no word of averaging heads it.
void place_averaged_window(ReadingState& s);

}  // namespace qz::ask
