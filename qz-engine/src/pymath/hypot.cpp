// math.hypot and the vector norm it shares with abs() of a complex value.
#include <cmath>
#include <vector>

#include "py/convert.h"
#include "pymath/math.h"

namespace qz {

// CPython 3.12's vector_norm (Modules/mathmodule.c). The coordinates are scaled by a power of two
// so the largest lies in [0.5, 1); their squares are summed as exact double-length values
// (fused multiply-add for the low part, a fast two-sum for the running total, whose extra 1.0
// keeps every partial sum in one binade), the square root is taken, and one Newton step with the
// exact residual makes the result correctly rounded in nearly all cases.
double math_vector_norm(double* vec, size_t n, double max, bool found_nan) {
  if (std::isinf(max)) return max;
  if (found_nan) return NAN;
  if (max == 0.0 || n <= 1) return max;
  int max_e;
  std::frexp(max, &max_e);
  if (max_e < -1023) {
    // 2**-max_e would overflow: first make the subnormal coordinates normal.
    const double up = 0x1p1022;
    for (size_t i = 0; i < n; ++i) vec[i] *= up;
    return 0x1p-1022 * math_vector_norm(vec, n, max * up, false);
  }
  const double scale = std::ldexp(1.0, -max_e);
  double csum = 1.0, frac1 = 0.0, frac2 = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double x = vec[i] * scale;  // lossless
    const double hi = x * x;
    const double lo = std::fma(x, x, -hi);  // x*x == hi + lo exactly
    const double s = csum + hi;
    frac2 += (csum - s) + hi;  // csum + hi == s + that, exactly (|csum| >= |hi|)
    csum = s;
    frac1 += lo;
  }
  double h = std::sqrt(csum - 1.0 + (frac1 + frac2));
  const double p = -h * h;
  const double q = std::fma(-h, h, -p);
  const double s = csum + p;
  frac2 += (csum - s) + p;
  csum = s;
  frac1 += q;
  const double x = csum - 1.0 + (frac1 + frac2);
  h += x / (2.0 * h);
  return h / scale;
}

double math_hypot(double x, double y) {
  double coords[2] = {std::fabs(x), std::fabs(y)};
  bool found_nan = false;
  double max = 0.0;
  for (double c : coords) {
    found_nan |= std::isnan(c);
    if (c > max) max = c;
  }
  return math_vector_norm(coords, 2, max, found_nan);
}

PyResult math_hypot(const PyValue& xv, const PyValue& yv) {
  const double x = TRY(py_float(xv));
  const double y = TRY(py_float(yv));
  return PyValue::from_float(math_hypot(x, y));
}

}  // namespace qz
