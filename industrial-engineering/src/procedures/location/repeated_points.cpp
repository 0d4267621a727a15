// Coinciding demand points, found by sorting the points instead of comparing every pair.
#include <algorithm>
#include <numeric>
#include <vector>

#include "procedures/location/weber_screens.h"

namespace ie {

// Sorted by (x, y), equal points are neighbours. The coordinates are finite, so < is a strict
// weak order in which 0.0 and -0.0 are equivalent, as == takes them.
bool has_repeated_point(std::span<const double> x, std::span<const double> y) {
  std::vector<size_t> order(x.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]);
  });
  for (size_t k = 1; k < order.size(); ++k)
    if (x[order[k - 1]] == x[order[k]] && y[order[k - 1]] == y[order[k]]) return true;
  return false;
}

}  // namespace ie
