// The work a figure set counts for a solve tells that solve's time: work the counted operations do
// not see is charged where it is heavy. A weighted median sorts its points by (value, index) keys,
// each comparison copying both keys, some three counted additions' time, while the comparisons
// count nothing of their own: the median's work per point must grow with the sort's comparisons
// (log2 n a point), not stay at what its running sum counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "procedures/location/location.h"
#include "py/value.h"
#include "py/work_limit.h"

namespace figures_work_charge_test {

namespace {

using qz::PyValue;

PyValue values(size_t n, uint64_t seed, double lo, double hi) {
  std::vector<PyValue> out;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    out.push_back(PyValue::from_float(lo + (hi - lo) * static_cast<double>(seed >> 11) * 0x1.0p-53));
  }
  return qz::py_list_new(std::move(out));
}

// The counted work of one weighted median of n points, per point.
double work_per_point(size_t n) {
  const PyValue v = values(n, 17 + n, 0, 1000), w = values(n, 91 + n, 1, 100);
  const uint64_t before = qz::work_count;
  EXPECT_TRUE(ie::weighted_median(v, w).is_ok()) << n;
  return static_cast<double>(qz::work_count - before) / static_cast<double>(n);
}

TEST(FiguresWorkCharge, AWeightedMediansWorkGrowsWithItsSortsComparisons) {
  // A merge sort of n keys makes at least n/2 log2 n comparisons: from 64 to 4,096 points, three
  // units a point more at the least, one for each comparison a point takes part in.
  const double small = work_per_point(64), large = work_per_point(4096);
  EXPECT_GE(large - small, 3.0) << "64 points: " << small << " a point; 4,096 points: " << large << " a point";
}

}  // namespace

}  // namespace figures_work_charge_test
