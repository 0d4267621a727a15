#pragma once
// Where a whole count steps along a sweep, found by bisecting on the count alone (the model's
// CountFn, cheaper than a solve) rather than on solves: the count moves one way as the swept input
// runs one way, so an interval whose ends count alike holds no step. Each step is closed in on
// until the two values about it lie a small fraction of a pixel apart; a solve at each then draws
// the tooth on either side up to its jump and the riser at the jump.
#include <cstddef>
#include <utility>
#include <vector>

#include "figures/budget.h"
#include "figures/candidates.h"
#include "figures/turns.h"

namespace qz::fig {

// Pairs (a, b) of swept values between lo and hi, ascending, less than `width` pixels apart, across
// each of which the count steps. Where the steps lie closer than a pixel apart on average the
// teeth are drawn as their band, and none is sought; at most `most` pairs, none once the work
// allowance is spent.
std::vector<std::pair<double, double>> located_steps(FigureBudget& budget, const InputList& inputs,
                                                     const SweepCandidate& c, const CurveFrame& frame, double lo,
                                                     double hi, double width, size_t most);

}  // namespace qz::fig
