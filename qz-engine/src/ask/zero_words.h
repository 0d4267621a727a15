#pragma once
// A zero written in words for an input the capability takes: "no" right before the input's own
// name ("no safety stock", "no safety factor", "no shift"), or a clause that names what an optional
// input is the value of and says it is worth nothing ("unsold papers are worth nothing", "leftover
// cakes are thrown away", "day-old bagels are scrapped"), with no number in it.
#include "ask/read_capability.h"

namespace qz::ask {

// Places 0 in each input still without a value that the question states as zero in words, and
// records in the reading the "no" each such zero is written with: that negation is read.
void place_zeros_in_words(ReadingState& s);

}  // namespace qz::ask
