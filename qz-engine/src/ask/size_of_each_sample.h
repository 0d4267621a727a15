#pragma once
// The size of each sample of a control chart, written the ways the shop floor writes it: "samples
// of five", "samples of size 3", "we pull 4 at a time", "five shafts per sample", "a subgroup of
// one". Where the capability takes the size of its subgroups, a sample is one of them.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one whole count written as the size of each sample or subgroup into the capability's
// subgroup size, where no other input is named by samples; none where two sizes are written.
void place_size_of_each_sample(ReadingState& s);

}  // namespace qz::ask
