#pragma once
// Outcomes written each with its chance: "demand of 800 with probability 0.25, 1000 with 0.5 and
// 1200 with 0.25" gives the list of outcomes and the list of their probabilities.
#include "ask/read_capability.h"

namespace qz::ask {

// Two or more pairs "<value> [noun] with [a] probability [of] <chance>", joined by commas, "and"
// or semicolons, the first writing its chance's word ("probability", "chance") and the later ones
// free to leave it out ("1000 with 0.5"): where the capability takes a list of probabilities and
// another list, the values go in order into that list and the chances into the probabilities. Each
// chance is a decimal or a percent of at most one.
void place_values_with_chances(ReadingState& s);

}  // namespace qz::ask
