// Redundant systems of identical units: a k-out-of-n voting system (a binomial tail) and one
// operating unit backed by cold standby units with perfect switching (a Poisson sum).
#include <cmath>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/reliability.h"
#include "py/compare.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

// R = sum_{j=k}^{n} C(n, j) r^j (1 - r)^(n - j), summed smallest j first without compensation,
// each term by binomial_term;
// both outputs are clamped to [0, 1] from the same unclamped sum. Where 1 - R is the smaller side
// (below kDirectComplementBelow, r strictly between 0 and 1), the unreliability is the other tail,
// j < k, summed directly: 4.5e-225 at r 0.9, k 500, n 1000, not 8.9e-16 of noise, and
// 2.80917375e-09 at r 0.459, k 253, n 718, where 1 - R keeps 4 digits.
ComputeResult ie_k_out_of_n_reliability(PyValue component_reliability, PyValue k, PyValue n) {
  PyValue r = TRY(check_finite("component_reliability", component_reliability));
  TRY(require(TRY(py_le(I(0), r)) && TRY(py_le(r, I(1))), "component_reliability must lie between 0 and 1"));
  PyValue n_int = TRY(check_whole("n", n, 1, 1000));
  PyValue k_int = TRY(check_whole("k", k, 1, std::nullopt));
  TRY(require(TRY(py_le(k_int, n_int)), "k must not exceed n"));
  PyValue total = F(0.0);
  const int64_t last = n_int.as_int();
  for (int64_t j = k_int.as_int(); j < last + 1; ++j) {
    PyValue coefficient = TRY(binomial_coefficient(n_int, j));
    total = TRY(total + binomial_term(coefficient, n_int, r, j));
  }
  PyValue reliability = TRY(min(1.0, total));
  PyValue unreliability = TRY(max(0.0, 1 - total));
  if (TRY(py_lt(unreliability, F(kDirectComplementBelow))) && TRY(py_lt(I(0), r)) && TRY(py_lt(r, I(1))))
    unreliability = TRY(binomial_tail_in_logs(n_int, r, 0, k_int.as_int() - 1));
  return finish(result_dict({{"reliability", reliability}, {"unreliability", unreliability}}));
}

// R(t) = e^(-lambda t) sum_{k=0}^{n-1} (lambda t)^k / k!, each term from the one before; MTTF n/lambda.
ComputeResult ie_standby_redundancy(PyValue failure_rate, PyValue time, PyValue units) {
  PyValue lam = TRY(check_positive("failure_rate", failure_rate));
  PyValue t = TRY(check_nonnegative("time", time));
  PyValue n = TRY(check_whole("units", units, 1, 200));
  PyValue x = TRY(lam * t);
  PyValue term = F(1.0);
  PyValue total = F(1.0);
  for (int64_t k = 1; k < n.as_int(); ++k) {
    term = TRY(term * (x / k));
    total = TRY(total + term);
  }
  PyValue reliability;
  if (std::isinf(total.as_float())) {
    // A term (lambda t)^k / k! with k < 200 exceeds the float range only for lambda t above about
    // 2600, where e^(-lambda t) times the whole sum is below 1e-1000: the reliability is 0.0, not
    // the 0.0 x inf of the plain product.
    reliability = F(0.0);
  } else {
    reliability = TRY(exp(-x) * total);
  }
  PyValue mttf = TRY(n / lam);
  return finish(result_dict({{"reliability", reliability}, {"mttf", mttf}}));
}

}  // namespace ie
