#pragma once
// Sums over the demand points that several location procedures form the same way.
#include <span>
#include <utility>

#include "py/value.h"

namespace ie {

// sum(v * w for v, w in zip(values, weights)): the products paired position by position and
// added with the runtime's compensated sum.
qz::PyResult weighted_sum(const qz::PyValue& values, const qz::PyValue& weights);

// math.hypot(a, b) of two results, the left one's error first.
qz::PyResult hypot(const qz::PyResult& a, const qz::PyResult& b);

// The sum of the values rounded once, as math.fsum takes it (Shewchuk's exact partials): its
// error is at most half a unit in the last place of the result, whatever the magnitudes and
// cancellations among the values. With an infinite or NaN value, the values' plain sum.
double exactly_rounded_sum(std::span<const double> values);

// That sum and what its rounding left out (the exact sum minus the rounded one, itself rounded).
std::pair<double, double> sum_and_remainder(std::span<const double> values);

}  // namespace ie
