// The average run length of a Shewhart X-bar chart with limits at +/- L standard errors after a
// sustained shift of the mean by k process standard deviations.
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/helpers.h"
#include "procedures/quality/quality.h"
#include "py/compare.h"

namespace ie {

// beta = Phi(L - k sqrt(n)) - Phi(-L - k sqrt(n)), ARL = 1 / (1 - beta), ARL0 = 1 / alpha with
// alpha = 2 (1 - Phi(L)). L is at most 6, so 1 - beta stays above 0 for every accepted input.
// Where 1 - beta is the smaller side (a small shift) it is the two tails outside the limits,
// Phi(-L - d) + (1 - Phi(L - d)), each formed directly: 1 - beta of a beta of 0.9999999 keeps
// 9 digits.
ComputeResult ie_arl_shewhart(PyValue shift, PyValue subgroup_size, PyValue limit_sigma) {
  PyValue k = TRY(check_nonnegative("shift", shift));
  PyValue n = TRY(check_whole("subgroup_size", subgroup_size, 1, 1000));
  PyValue L = TRY(check_positive("limit_sigma", limit_sigma));
  TRY(require(TRY(qz::py_le(L, I(6))), "limit_sigma must be at most 6"));
  PyValue d = TRY(k * sqrt(n));
  // The window of half-width L about -d: Phi(L - d) - Phi(-L - d) of narrow limits keeps only
  // the digits that the two values' rounding left.
  PyValue beta = TRY(normal_window(TRY((-L) - d), TRY(L - d), L));
  PyValue alpha = TRY(2 * normal_sf(L));
  PyValue detection_probability = TRY(1 - beta);
  if (TRY(qz::py_lt(detection_probability, F(kDirectComplementBelow))))
    detection_probability = TRY(normal_cdf((-L) - d) + normal_sf(L - d));
  PyValue arl = TRY(1 / detection_probability);
  PyValue arl_in_control = TRY(1 / alpha);
  return finish(result_dict({{"arl", arl},
                             {"beta", beta},
                             {"detection_probability", detection_probability},
                             {"arl_in_control", arl_in_control}}));
}

}  // namespace ie
