#include "procedures/inventory/helpers.h"

#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "pymath/math.h"
#include "pymath/normal_dist.h"
#include "py/convert.h"

namespace ie {

PyResult newsvendor_common(const PyValue& price_in, const PyValue& cost_in,
                           const PyValue& salvage_in) {
  PyValue price = TRY(check_positive("price", price_in));
  PyValue cost = TRY(check_positive("cost", cost_in));
  PyValue salvage = TRY(check_finite("salvage", salvage_in));
  bool ordered = TRY(qz::py_lt(salvage, cost));
  if (ordered) ordered = TRY(qz::py_lt(cost, price));
  TRY(require(ordered, "the newsvendor needs salvage < cost < price"));
  PyValue underage = TRY(price - cost);
  PyValue spread = TRY(price - salvage);
  // Two finite inputs can be too far apart for their difference (price 1e308, salvage -1e308).
  // The ratio is a quotient of differences, the same for halves of the prices, whose differences
  // are finite and exact halves of the true ones (a power of two scales without rounding).
  if (!std::isfinite(spread.as_float())) {
    underage = TRY(0.5 * price - 0.5 * cost);
    spread = TRY(0.5 * price - 0.5 * salvage);
  }
  PyValue ratio = TRY(underage / spread);
  return qz::py_tuple_new({std::move(price), std::move(cost), std::move(salvage), std::move(ratio)});
}

PyResult normal_loss(const PyValue& z) {
  PyValue p = TRY(qz::normal_dist_call("pdf", z));
  const double x = TRY(qz::py_float(z));
  if (x >= 2.0) {
    // phi(x) - x Q(x) cancels all but about 1/x^2 of phi(x) (the 13th digit is gone at x = 6).
    // Laplace's continued fraction of Mills' ratio, Q/phi = R = 1/(x + K) with
    // K = 1/(x + 2/(x + 3/(x + ...))), turns the difference into a product: 1 - x R = K R, so
    // L(x) = phi(x) K R. From x = 2 on, 100 levels hold K to the last bit.
    double tail = 0.0;
    for (int k = 100; k >= 2; --k) tail = k / (x + tail);
    const double K = 1.0 / (x + tail);
    const double R = 1.0 / (x + K);
    return p * F(K * R);
  }
  PyValue q = TRY(normal_sf(z));
  return p - z * q;
}

PyResult poisson_pmfs(const PyValue& mean, const PyValue& kmax) {
  PyValue p = TRY(exp(-mean));
  std::vector<PyValue> probabilities{p};
  PyValue stop = TRY(kmax + 1);
  int64_t end = TRY(qz::py_to_i64(stop));
  for (int64_t k = 1; k < end; ++k) {
    p = TRY(p * mean / k);
    probabilities.push_back(p);
  }
  return qz::py_list_new(std::move(probabilities));
}

PyValue fill_rate_target(PyValue target) {
  return qz::py_function_new([target = std::move(target)](std::span<const PyValue> args) -> PyResult {
    PyValue z = args.empty() ? PyValue::none() : args[0];
    return normal_loss(z) - target;
  });
}

}  // namespace ie
