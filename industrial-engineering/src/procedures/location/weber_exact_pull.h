#pragma once
// The Weber vertex test where the floats cannot decide it: the pull of the other loads at a demand
// point against the point's own load, in arithmetic wide enough to tell them apart.
#include <cstdint>
#include <vector>

#include "py/value.h"

namespace ie {

// Whether |g_i| <= w_i, g_i = sum over j != i of w_j (p_i - p_j) / |p_i - p_j|, for float lists of
// coordinates and loads (finite, loads not negative). The pull is formed in MPFR at 256, 1024 and
// 4096 bits with a bound on its error that covers every rounding; the first precision whose bound
// separates |g_i| from w_i decides. A pull that no such width tells from the load equals it (a
// rational pull, as on a line) and the point is optimal.
bool pull_reaches_load(const std::vector<qz::PyValue>& x, const std::vector<qz::PyValue>& y,
                       const std::vector<qz::PyValue>& w, int64_t i);

}  // namespace ie
