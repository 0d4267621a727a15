// Chi-square confidence bounds of the MTBF from a life test with a constant failure rate, and the
// chi-square distribution they need: the closed form for an even number of degrees of freedom,
// and its quantiles taken from the tail on their own side (chi_square_tails.cpp).
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/chi_square_tails.h"
#include "procedures/reliability/reliability.h"
#include "py/compare.h"
#include "py/convert.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

namespace {

Term lgamma(const Term& x) { return x.is_err() ? Term(x.error()) : Term(math_call("lgamma", x.value())); }

// sum_{i<k} e^(-z) z^i / i! (the Poisson probability of fewer than k events) for a z whose
// e^(-z) leaves the normal float range. The largest term, at i = m = min(k - 1, floor z), is
// formed from its logarithm -z + m ln z - ln m!, and the others from it by the term ratios
// i / z downwards and z / i upwards, so no term underflows before it is negligible.
PyResult poisson_lower_tail_from_log(const PyValue& z, int64_t k) {
  PyValue m = TRY(min(Term(k) - 1, floor(z)));
  PyValue peak = TRY(exp(-z + m * log(z) - lgamma(m + 1)));
  PyValue total = peak;
  PyValue term = peak;
  for (int64_t i = m.as_int(); i > 0 && term.as_float() > 0.0; --i) {
    term = TRY(term * (i / z));
    total = TRY(total + term);
  }
  term = peak;
  for (int64_t i = m.as_int() + 1; i < k && term.as_float() > 0.0; ++i) {
    term = TRY(term * (z / i));
    total = TRY(total + term);
  }
  return total;
}

// The quantile of the tail t on the given side, with k as half the degrees of freedom.
PyResult tail_quantile(const PyValue& t, const PyValue& k, ChiSquareSide side) {
  const double tail = TRY(py_float(t));
  const int64_t half_degrees = TRY(py_to_i64(k));
  return F(chi2_tail_quantile(tail, half_degrees, side));
}

}  // namespace

// P(X <= x) for 2k degrees of freedom: 1 - e^(-x/2) sum_{i<k} (x/2)^i / i!.
PyResult chi2_cdf(const PyValue& x, const PyValue& k) {
  PyValue z = TRY(x / 2);
  PyValue term = TRY(exp(-z));
  PyValue total = F(0.0);
  const int64_t count = TRY(py_to_i64(k));
  // Once e^(-x/2) is subnormal the series starts from a term without its digits (and from 0.0
  // beyond x of about 1490); the same sum is then taken from the logarithm of its largest term.
  if (count > 0 && term.as_float() < DBL_MIN) return 1.0 - poisson_lower_tail_from_log(z, count);
  for (int64_t i = 0; i < count; ++i) {
    if (0 < i) term = TRY(term * (z / i));
    total = TRY(total + term);
  }
  return 1.0 - total;
}

// The x > 0 with chi2_cdf(x, k) = p, for 0 < p < 1: from the lower tail p up to one half, else
// from the upper tail 1 - p, which is exact there.
PyResult chi2_quantile(const PyValue& p, const PyValue& k) {
  if (TRY(py_le(p, F(0.5)))) return tail_quantile(p, k, ChiSquareSide::lower);
  return tail_quantile(TRY(1 - p), k, ChiSquareSide::upper);
}

// MTBF_L = 2T / chi2(C; d) with d = 2r + 2 (time-terminated) or 2r (failure-terminated); the
// two-sided bounds at 1 - a/2 on d and at a/2 on 2r degrees of freedom.
ComputeResult ie_mtbf_confidence(PyValue total_time, PyValue failures, PyValue confidence, PyValue test) {
  PyValue T = TRY(check_positive("total_time", total_time));
  PyValue r = TRY(check_whole("failures", failures, 1, 10000));
  PyValue c = TRY(check_fraction("confidence", confidence, 0.0, 1.0));
  PyValue tests = py_tuple_new({S("time"), S("failure")});
  TRY(require(TRY(py_in(tests, test)), "test is 'time' (time-terminated) or 'failure' (failure-terminated)"));
  PyValue d = py_eq(test, S("time")) ? TRY(2 * r + 2) : TRY(2 * r);
  // The significance a = 1 - c, exact for c from one half up. Each two-sided quantile is taken
  // from its tail a / 2 itself: 1 - a / 2 keeps only the digits of a that its rounding left (and
  // is 1.0 below a of 1.1e-16).
  PyValue half_a = TRY((1 - c) / 2);
  PyValue half_d = TRY(floordiv(d, 2));
  // 2T / q; for a total time above half the largest double 2T is infinite although the bound
  // need not be, and T / (q / 2) is the same quotient (halving is exact) without the overflow.
  // A bound past the float range (a quantile of a tail near 0 under a total time near the top of
  // the range) is refused by its name, as is one whose quantile itself fell below the range.
  auto bound = [&T](const PyValue& q, std::string_view name) -> PyResult {
    std::string beyond = "the ";
    beyond += name;
    beyond += " bound at this total_time and confidence would lie beyond the float range";
    TRY(require(q.as_float() > 0.0, beyond));
    PyValue two_T = TRY(2 * T);
    PyValue b = std::isinf(two_T.as_float()) ? TRY(T / (q / 2)) : TRY(two_T / q);
    TRY(require(std::isfinite(b.as_float()), beyond));
    return b;
  };
  PyValue mtbf = TRY(T / r);
  PyValue lower_one_sided = TRY(bound(TRY(chi2_quantile(c, half_d)), "lower_one_sided"));
  PyValue lower_two_sided =
      TRY(bound(TRY(tail_quantile(half_a, half_d, ChiSquareSide::upper)), "lower_two_sided"));
  PyValue upper_two_sided =
      TRY(bound(TRY(tail_quantile(half_a, r, ChiSquareSide::lower)), "upper_two_sided"));
  return finish(result_dict({{"mtbf", mtbf},
                             {"lower_one_sided", lower_one_sided},
                             {"lower_two_sided", lower_two_sided},
                             {"upper_two_sided", upper_two_sided}}));
}

}  // namespace ie
