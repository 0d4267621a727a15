#pragma once
// Sums over the demand points that several location procedures form the same way.
#include "py/value.h"

namespace ie {

// sum(v * w for v, w in zip(values, weights)): the products paired position by position and
// added with the runtime's compensated sum.
qz::PyResult weighted_sum(const qz::PyValue& values, const qz::PyValue& weights);

// math.hypot(a, b) of two results, the left one's error first.
qz::PyResult hypot(const qz::PyResult& a, const qz::PyResult& b);

}  // namespace ie
