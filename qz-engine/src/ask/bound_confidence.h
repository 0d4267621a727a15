#pragma once
// The confidence level written on the bound it is of: "the 90% lower bound on MTBF", "two-sided 80%
// limits", "MTBF lower limit at 95%"; or told by the adjective of its noun: "to be 90% confident".
#include "ask/read_capability.h"

namespace qz::ask {

// Places a percent written right before a bound, a limit or an interval (its side, "one-sided" or
// "two-sided", and "confidence" may stand between them), or right after one and "at", into the one
// unplaced input whose meaning is a confidence level; so is a percent right before the adjective of
// that level's noun ("90% confident"). Two such percents, or none, place nothing.
void place_bound_confidence(ReadingState& s);

}  // namespace qz::ask
