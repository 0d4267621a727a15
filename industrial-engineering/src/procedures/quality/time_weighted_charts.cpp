// Time-weighted control charts: the EWMA chart's limits at a sample and in the steady state, and
// the two-sided tabular CUSUM over a series of observations.
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/quality.h"
#include "py/compare.h"

namespace ie {

// Limits mu0 +/- L sigma sqrt(lambda / (2 - lambda) (1 - (1 - lambda)^(2i))); as i grows they
// tend to mu0 +/- L sigma sqrt(lambda / (2 - lambda)). No limit is clipped.
ComputeResult ie_ewma_limits(PyValue target, PyValue sigma, PyValue smoothing, PyValue limit_sigma,
                             PyValue sample_number) {
  PyValue mu0 = TRY(check_finite("target", target));
  PyValue s = TRY(check_positive("sigma", sigma));
  PyValue lambda = TRY(check_fraction("smoothing", smoothing, 0.0, 1.0, Ends::upper));
  PyValue L = TRY(check_positive("limit_sigma", limit_sigma));
  PyValue i = TRY(check_whole("sample_number", sample_number, 1, 100000));
  PyValue r = TRY(lambda / (2 - lambda));
  PyValue Ls = TRY(L * s);
  PyValue f = TRY(1 - pow(1 - lambda, 2 * i));
  // Where f is the smaller side (a small lambda, an early sample) it is -expm1(2i log1p(-lambda)):
  // 1 - lambda rounds away the digits of a small lambda, and 1 minus the power keeps only its
  // rounding.
  if (TRY(qz::py_lt(f, F(kDirectComplementBelow)))) f = TRY(-expm1(2 * i * log1p(-lambda)));
  PyValue w = TRY(Ls * sqrt(r * f));
  PyValue ws = TRY((L * s) * sqrt(r));
  PyValue ucl = TRY(mu0 + w);
  PyValue lcl = TRY(mu0 - w);
  PyValue ucl_steady = TRY(mu0 + ws);
  PyValue lcl_steady = TRY(mu0 - ws);
  PyValue sd_ewma = TRY(w / L);
  return finish(result_dict({{"ucl", ucl},
                             {"lcl", lcl},
                             {"ucl_steady", ucl_steady},
                             {"lcl_steady", lcl_steady},
                             {"sd_ewma", sd_ewma}}));
}

// C+_j = max(0, x_j - (mu0 + K) + C+_(j-1)), C-_j = max(0, (mu0 - K) - x_j + C-_(j-1)), both
// from 0 and never reset; the first signal is the first sample after which either exceeds H
// (beyond rounding: a sum of decimals that lands on H does not signal).
ComputeResult ie_tabular_cusum(PyValue data, PyValue target, PyValue k, PyValue h) {
  PyValue x_list = TRY(check_vector("data", data, 1, 10000, false, false));
  PyValue mu0 = TRY(check_finite("target", target));
  PyValue K = TRY(check_nonnegative("k", k));
  PyValue H = TRY(check_positive("h", h));
  const std::vector<PyValue>& x = x_list.list().items;
  PyValue c_plus = F(0.0);
  PyValue c_minus = F(0.0);
  int64_t first = 0;
  std::vector<PyValue> P;
  std::vector<PyValue> M;
  P.reserve(x.size());
  M.reserve(x.size());
  for (size_t j = 0; j < x.size(); ++j) {
    c_plus = TRY(max(0.0, x[j] - (mu0 + K) + c_plus));
    c_minus = TRY(max(0.0, (mu0 - K) - x[j] + c_minus));
    P.push_back(c_plus);
    M.push_back(c_minus);
    if (first == 0 && (!TRY(at_least(H, c_plus)) || !TRY(at_least(H, c_minus))))
      first = static_cast<int64_t>(j) + 1;
  }
  return finish(result_dict({{"first_signal", I(first)},
                             {"c_plus", qz::py_list_new(std::move(P))},
                             {"c_minus", qz::py_list_new(std::move(M))},
                             {"final_c_plus", c_plus},
                             {"final_c_minus", c_minus}}));
}

}  // namespace ie
