// Holt's linear trend: a level and a trend smoothed from stated starting values, one update per
// observation, projected `horizon` periods past the last observation.
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/forecasting/forecasting.h"

namespace ie {

using namespace qz;

// L_t = alpha A_t + (1 - alpha)(L_(t-1) + T_(t-1)); T_t = beta (L_t - L_(t-1)) + (1 - beta) T_(t-1);
// F_(t+h) = L_t + h T_t. The first observation is the first update, not a starting value.
ComputeResult ie_holt_trend(PyValue data, PyValue alpha, PyValue beta, PyValue initial_level,
                            PyValue initial_trend, PyValue horizon) {
  data = TRY(check_vector("data", data, 1, 10000, false, false));
  alpha = TRY(check_fraction("alpha", alpha, 0.0, 1.0, Ends::upper));
  beta = TRY(check_fraction("beta", beta, 0.0, 1.0, Ends::upper));
  PyValue L = TRY(check_finite("initial_level", initial_level));
  PyValue T = TRY(check_finite("initial_trend", initial_trend));
  PyValue h = TRY(check_whole("horizon", horizon, 1, 1000));
  // The recursion is run on the data less the initial level c (L_t - c follows the same
  // recursion from 0 on A_t - c), and c added back at the end: data at an offset (1e12 and a few
  // units either side) then keep their trend to every digit, where L_t - L_(t-1) of levels near
  // the offset keeps only the digits that the offset left. A difference that leaves the float
  // range (data and level of opposite signs near 1e308) runs the recursion as written.
  const PyValue c = L;
  std::vector<PyValue> deviations;
  bool in_range = true;
  for (const PyValue& A : data.list().items) {
    deviations.push_back(TRY(A - c));
    in_range = in_range && std::isfinite(deviations.back().as_float());
  }
  PyValue level = in_range ? F(0.0) : L;
  for (const PyValue& A : in_range ? deviations : data.list().items) {
    PyValue P = level;
    level = TRY(alpha * A + (1 - alpha) * (level + T));
    T = TRY(beta * (level - P) + (1 - beta) * T);
  }
  L = in_range ? TRY(level + c) : level;
  PyValue forecast = in_range ? TRY(TRY(level + h * T) + c) : TRY(L + h * T);
  return finish(result_dict({{"forecast", forecast}, {"level", L}, {"trend", T}}));
}

}  // namespace ie
