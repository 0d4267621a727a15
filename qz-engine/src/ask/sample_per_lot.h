#pragma once
// A sample drawn from each lot: "we pull 120 per lot", "n = 60 per batch". Where the capability
// takes the size of a sample, a whole count per lot, batch or shipment says how many are drawn from
// each, not a rate.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one whole count written per a thing a sample is drawn from ("per lot", "per batch")
// into the capability's sample size, where the words of the count (a verb of sampling: "pull",
// "inspect"; the size's own letter) name that size above every other input; none where two such
// counts are written.
void place_sample_per_lot(ReadingState& s);

}  // namespace qz::ask
