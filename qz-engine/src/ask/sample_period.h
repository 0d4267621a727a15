#pragma once
// A sample drawn every period: "we take 50 parts a day", "we inspect 200 welds a shift". Where the
// capability takes no rate and no time, the period says how often the sample is drawn, not a rate:
// the count is the size of each sample.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one whole count per period whose words (a verb of sampling: "inspect", "take") name
// the capability's sample size above every other input; none where two such counts are written.
void place_samples_per_period(ReadingState& s);

}  // namespace qz::ask
