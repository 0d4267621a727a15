#pragma once
// The runtime's math module: CPython's math functions as the compiled procedures call them.
#include <cstddef>
#include <string_view>

#include "py/value.h"

namespace qz {

// The one-argument function `name` (sqrt, exp, log, floor, gamma, ...) of x. Unknown names give
// Unsupported "math.{name}".
PyResult math_call(std::string_view name, const PyValue& x);

// math.comb(n, k): an exact int.
PyResult math_comb(const PyValue& n, const PyValue& k);

// math.hypot(x, y): a float.
PyResult math_hypot(const PyValue& x, const PyValue& y);
// math.hypot of two floats, for loops that keep their numbers as doubles.
double math_hypot(double x, double y);

// Euclidean norm of n non-negative coordinates whose largest is max (CPython's vector_norm);
// may rescale vec in place. Also behind abs() of a complex value.
double math_vector_norm(double* vec, size_t n, double max, bool found_nan);

}  // namespace qz
