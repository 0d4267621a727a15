#pragma once
// Gamma and log-gamma as CPython's math module computes them: Lanczos' approximation with
// CPython's tables, a table of factorials for small whole arguments and the reflection formula
// for negative arguments. Internal to the math module (and to its tests).
#include "common/result.h"

namespace qz {

enum class MathErr { Domain, Overflow };

Result<double, MathErr> math_gamma(double x);
Result<double, MathErr> math_lgamma(double x);

// sin(pi x) for finite x, exact at the integers and half-integers.
double math_sinpi(double x);

// The Lanczos sum num(x)/den(x) for x > 0.
double math_lanczos_sum(double x);

}  // namespace qz
