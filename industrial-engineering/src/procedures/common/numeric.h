#pragma once
// Numeric routines shared by the procedures: the standard normal distribution, a tolerant
// ceiling, bisection, integer ranges and the sort keys that order item indices by value.
#include <cstdint>

#include "py/value.h"

namespace ie {

using qz::PyResult;
using qz::PyValue;

// Phi(z) = 0.5 erfc(-z / sqrt 2).
PyResult normal_cdf(const PyValue& z);
// 1 - Phi(z), computed directly as 0.5 erfc(z / sqrt 2) so that the far tail keeps its digits.
PyResult normal_sf(const PyValue& z);
// The standard normal quantile; p outside (0, 1) fails with the distribution's Value error.
PyResult normal_inv_cdf(const PyValue& p);

// The smallest int not below x, except that an x within the tolerance of a whole number counts
// as that number (noise of a floating-point computation adds no unit). The tolerance is 1e-9
// relative (1e-9 absolute below 1) and never more than kCeilAbsoluteTolerance.
PyResult tolerant_ceil(const PyValue& x);
inline constexpr double kCeilAbsoluteTolerance = 1e-6;

// Bisection for a sign change of f between lo and hi, at most `iterations` halvings; refuses with
// "no solution in the admissible range" when f has the same non-zero sign at both ends.
PyResult bisect(const PyValue& f, PyValue lo, PyValue hi, const PyValue& iterations);

// range(start, stop, step) as a new list of ints.
PyValue int_range(int64_t start, int64_t stop, int64_t step);

// Function values for sorted(indices, key=...): j -> (-x[j], j) and j -> (x[j], j), so that equal
// values keep the lower index first in both directions.
PyValue descending_key(PyValue x);
PyValue ascending_key(PyValue x);

}  // namespace ie
