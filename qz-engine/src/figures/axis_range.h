#pragma once
// The value ranges of plot axes: when a value axis is logarithmic, how a range that is empty,
// reversed or too wide is widened, and the margins around the values. Every bound these give for
// finite values is finite, so that the positions and ticks drawn from them stay finite and few.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "figures/axes.h"

namespace qz::fig {

// Unless lo < hi with a finite difference, widens the range by 1 (lo = 0) or 0.1 |lo| each side;
// a range still empty after that (a subnormal lo, whose tenth is no step at all) is widened by 1.
// Bounds beyond the finite doubles are held at the largest one.
void widen_degenerate(double& lo, double& hi);

// The range of an axis over values from lo to hi with a margin on each side: on a logarithmic
// axis (lo > 0) a factor 1.3 below lo and above hi (above 10 lo for a single value); on a linear
// one, after widen_degenerate, 6 % of the span.
std::pair<double, double> padded_range(double lo, double hi, bool log);

// A linear value axis over 10 or more values leaves a few values far out beyond it: the range
// (mn, mx) is narrowed to that of the middle 80 % of the values widened by its own span, when that
// is less than an eighth of it; the marker's value stays in.
void trim_outliers(const std::vector<double>& values, std::optional<std::pair<double, double>> marker, double& mn,
                   double& mx);

// Every value finite and a whole number, and at least one value (an axis without values could
// hold any): the axis of such values (an integer input, a count) is whole.
bool whole_axis(const std::vector<double>& values);

// The ratio of the greatest value to the least above which a line plot's value axis is
// logarithmic (more than three decades).
inline constexpr double kLineLogRatio = 1000.0;

// The vertical axis of values from lo to hi (their least and greatest, NaN left out). It is
// logarithmic when lo > 0 and hi / lo exceeds log_ratio, which each plot kind sets for itself.
// Otherwise linear over the range that linear_range makes of (lo, hi) in place (a plot may trim
// outliers or take in zero there), with padded_range's margins.
Axis value_axis(double lo, double hi, double log_ratio,
                const std::function<void(double& lo, double& hi)>& linear_range);

}  // namespace qz::fig
