#include "figures/plane.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "figures/axis_range.h"

namespace qz::fig {

namespace {

// Least and greatest of the values that are numbers; both NaN when there is none.
void extent(const std::vector<double>& vs, double& lo, double& hi) {
  lo = hi = std::numeric_limits<double>::quiet_NaN();
  for (double v : vs) {
    if (std::isnan(v)) continue;
    if (std::isnan(lo) || v < lo) lo = v;
    if (std::isnan(hi) || v > hi) hi = v;
  }
}

}  // namespace

PlaneFrame equal_scale_frame(const std::vector<double>& xs, const std::vector<double>& ys) {
  double x_lo, x_hi, y_lo, y_hi;
  extent(xs, x_lo, x_hi);
  extent(ys, y_lo, y_hi);
  // fmax takes the other extent when one is not a number.
  double span = std::fmax(x_hi - x_lo, y_hi - y_lo);
  if (!(span >= 1e-300)) span = 1e-300;
  // std::midpoint is (lo + hi) / 2 unless that sum would overflow.
  double cx = std::midpoint(x_lo, x_hi), cy = std::midpoint(y_lo, y_hi);
  double ry = 0.58 * span;
  double rx = 408 * ry / 234;
  double ax = cx - rx, bx = cx + rx, ay = cy - ry, by = cy + ry;
  widen_degenerate(ax, bx);
  widen_degenerate(ay, by);
  return {x_axis(ax, bx), y_axis(ay, by)};
}

}  // namespace qz::fig
