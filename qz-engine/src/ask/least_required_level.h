#pragma once
// A share a result has to reach, written as the least it may be: "so the system is at least 99.9%
// reliable", "a reliability of no less than 0.995", "at least 80% answered". That least is the
// required level an input holds, the input whose meaning says what is "required".
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one free share written right after "at least", "no less than" or "not less than" into
// the one unplaced input whose meaning opens with "required" and that takes a share. Two such
// shares, or two such inputs, place nothing; "at most" is no least and places nothing.
void place_least_required_level(ReadingState& s);

}  // namespace qz::ask
