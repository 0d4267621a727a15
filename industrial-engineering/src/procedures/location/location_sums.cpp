#include "procedures/location/location_sums.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "procedures/common/term.h"
#include "py/builtins.h"
#include "py/iter.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

PyResult weighted_sum(const PyValue& values, const PyValue& weights) {
  PyValue pairs = TRY(py_zip(values, weights));
  std::vector<PyValue> products;
  for (const PyValue& pair : pairs.list().items) {
    const std::vector<PyValue>& vw = pair.tuple().items;
    products.push_back(TRY(vw[0] * vw[1]));
  }
  return py_sum(py_list_new(std::move(products)));
}

PyResult hypot(const PyResult& a, const PyResult& b) {
  if (a.is_err()) return a.error();
  if (b.is_err()) return b.error();
  return math_hypot(a.value(), b.value());
}

// Shewchuk, Adaptive precision floating-point arithmetic and fast robust geometric predicates,
// Discrete Comput. Geom. 18 (1997), 305-363: the partials are nonoverlapping and sum exactly to
// the values added so far; the result is their sum rounded once, with the half-way case settled
// by the sign of what lies below.
double exactly_rounded_sum(std::span<const double> values) {
  std::vector<double> partials;
  double plain = 0.0;
  bool finite = true;
  for (double x : values) {
    plain += x;
    finite = finite && std::isfinite(x);
    size_t kept = 0;
    for (double y : partials) {
      if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
      const double hi = x + y;
      const double lo = y - (hi - x);
      if (lo != 0.0) partials[kept++] = lo;
      x = hi;
    }
    partials.resize(kept);
    partials.push_back(x);
  }
  if (!finite) return plain;
  size_t n = partials.size();
  if (n == 0) return 0.0;
  double hi = partials[--n], lo = 0.0;
  while (n > 0) {
    const double x = hi, y = partials[--n];
    hi = x + y;
    lo = y - (hi - x);
    if (lo != 0.0) break;
  }
  if (n > 0 && ((lo < 0.0 && partials[n - 1] < 0.0) || (lo > 0.0 && partials[n - 1] > 0.0))) {
    const double y = lo * 2.0;
    const double x = hi + y;
    if (y == x - hi) hi = x;
  }
  // An intermediate sum beyond the largest double: the plain sum says so too, or is as good.
  return std::isfinite(hi) ? hi : plain;
}

std::pair<double, double> sum_and_remainder(std::span<const double> values) {
  const double sum = exactly_rounded_sum(values);
  if (!std::isfinite(sum)) return {sum, 0.0};
  std::vector<double> rest(values.begin(), values.end());
  rest.push_back(-sum);
  return {sum, exactly_rounded_sum(rest)};
}

}  // namespace ie
