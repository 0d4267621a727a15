#pragma once
// The time of day or the part of a working day a sample is taken every ("every morning we test 80
// fuses", "each shift QC pulls 150 caps"): where no input of the capability has a dimension, no
// value of the question is a rate per a period and none placed is a time or a quantity in a unit
// (the values are fractions, counts and sample sizes), no value is per a period to convert, and
// the word says only when a sample is drawn. Beside a time or a rate ("every morning 30 trucks
// arrive" against 20 minutes of service each), it may be what a value is per, and stays a doubt.
#include <cstddef>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether the word at k is such a period, written right after "every" or "each".
bool sampling_cadence(const ReadingState& s, size_t k);

}  // namespace qz::ask
