// Holt's linear trend: a level and a trend smoothed from stated starting values, one update per
// observation, projected `horizon` periods past the last observation.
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
  alpha = TRY(check_fraction("alpha", alpha, 0.0, 1.0 + 1e-12));
  beta = TRY(check_fraction("beta", beta, 0.0, 1.0 + 1e-12));
  PyValue L = TRY(check_finite("initial_level", initial_level));
  PyValue T = TRY(check_finite("initial_trend", initial_trend));
  PyValue h = TRY(check_whole("horizon", horizon, 1, 1000));
  for (const PyValue& A : data.list().items) {
    PyValue P = L;
    L = TRY(alpha * A + (1 - alpha) * (L + T));
    T = TRY(beta * (L - P) + (1 - beta) * T);
  }
  PyValue forecast = TRY(L + h * T);
  return finish(result_dict({{"forecast", forecast}, {"level", L}, {"trend", T}}));
}

}  // namespace ie
