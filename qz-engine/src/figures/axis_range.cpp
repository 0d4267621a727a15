/*
 * Turns the least and greatest of a plot's values into an axis range with margins. value_axis
 * picks the scale from the bounds as given, lets linear_range edit them only on a linear scale,
 * then pads them and passes them to readable_y_axis. Padding repairs a degenerate range before it
 * measures the span; trimming sorts a copy, so the caller's values keep their order.
 */
#include "figures/axis_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/ranges.h"

namespace qz::fig {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// A bound past the finite doubles held at the largest one; finite values pass unchanged.
double held_finite(double x) { return std::clamp(x, -kLargest, kLargest); }

}  // namespace

void widen_degenerate(double& lo, double& hi) {
  if (lo < hi && std::isfinite(hi - lo)) return;
  double d = lo == 0.0 ? 1.0 : 0.1 * std::fabs(lo);
  lo = held_finite(lo - d);
  hi = held_finite(hi + d);
  if (!(lo < hi)) {
    lo -= 1.0;
    hi += 1.0;
  }
}

// The logarithmic case returns before widen_degenerate, so a single value 5 gives about 3.85 to 65
// (5 * 10 * 1.3).
std::pair<double, double> padded_range(double lo, double hi, bool log) {
  if (log) return {lo / 1.3, held_finite((lo < hi ? hi : lo * 10) * 1.3)};
  widen_degenerate(lo, hi);
  // The span of a range across most of the doubles overflows; 6 % of it does not.
  double span = hi - lo;
  double m = std::isfinite(span) ? 0.06 * span : 0.12 * (hi / 2 - lo / 2);
  return {held_finite(lo - m), held_finite(hi + m)};
}

void trim_outliers(const std::vector<double>& values, std::optional<std::pair<double, double>> marker, double& mn,
                   double& mx) {
  if (values.size() < 10) return;
  std::vector<double> sorted = values;
  sort_values(sorted);
  size_t n = sorted.size();
  double lo = sorted[n / 10], hi = sorted[9 * n / 10];
  // With 20 values, lo and hi are sorted[2] and sorted[18]: for 2 and 4 in a range 0 to 100, 16 <
  // 100 holds and the range becomes 0 to 6.
  if (lo < hi && 8 * (hi - lo) < mx - mn) {
    mn = std::max(mn, lo - (hi - lo));
    mx = std::min(mx, hi + (hi - lo));
    if (marker) {
      mn = std::min(mn, marker->second);
      if (!std::isnan(marker->second)) mx = std::max(mx, marker->second);
    }
  }
}

bool whole_axis(const std::vector<double>& values) {
  return !values.empty() &&
         std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v == std::floor(v); });
}

Axis value_axis(double lo, double hi, double log_ratio,
                const std::function<void(double& lo, double& hi)>& linear_range) {
  bool log = lo > 0 && hi / lo > log_ratio;
  if (!log) linear_range(lo, hi);
  auto [a, b] = padded_range(lo, hi, log);
  return readable_y_axis(a, b, log);
}

}  // namespace qz::fig
