// Forecasts of the next period from a series given oldest first: the weighted and the plain
// moving average of the latest observations, and simple exponential smoothing.
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/forecasting/forecasting.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/work_limit.h"

namespace ie {

using namespace qz;

// F = sum w_i A_i / sum w_i over the last k observations, the first weight with the oldest of
// them. The weights are not scaled: dividing by their sum is the only normalisation.
ComputeResult ie_weighted_moving_average(PyValue data, PyValue weights) {
  data = TRY(check_vector("data", data, 1, 10000, false, false));
  weights = TRY(check_vector("weights", weights, 1, 1000, false, true));
  PyValue n = TRY(py_len(data));
  PyValue k = TRY(py_len(weights));
  TRY(require(TRY(py_le(k, n)), "there must be at least as many observations as weights"));
  PyValue W = TRY(py_sum(weights));
  TRY(require(TRY(py_lt(I(0), W)), "the weights must not all be 0"));
  const std::vector<PyValue>& A = data.list().items;
  const std::vector<PyValue>& w = weights.list().items;
  const size_t first = A.size() - w.size();
  std::vector<PyValue> recent(A.begin() + static_cast<std::ptrdiff_t>(first), A.end());
  PyValue forecast = TRY(scaled_weighted_mean(py_list_new(std::move(recent)), weights));
  return finish(result_dict({{"forecast", forecast}, {"weight_sum", W}}));
}

// F_(t+1) = (A_t + ... + A_(t-p+1)) / p for every t from p to n. Each window is summed afresh
// from its own values: a running total would carry the rounding of every earlier window.
ComputeResult ie_moving_average_forecast(PyValue data, PyValue periods) {
  data = TRY(check_vector("data", data, 1, 10000, false, false));
  PyValue p = TRY(check_whole("periods", periods, 1, std::nullopt));
  PyValue n = TRY(py_len(data));
  TRY(require(TRY(py_le(p, n)), "periods must not exceed the number of observations"));
  const std::vector<PyValue>& A = data.list().items;
  const size_t window = static_cast<size_t>(p.as_int());
  std::vector<PyValue> forecasts;
  forecasts.reserve(A.size() - window + 1);
  // data[t-p : t], taken from the list's items: the runtime's slice copies the whole list first,
  // which over every window of 10000 observations is quadratic.
  for (size_t t = window; t <= A.size(); ++t) {
    // Each window copies and sums p values in place, which counts no work of its own: a unit is
    // charged for each value (about 3.6 ns each, as long as a counted addition), so that the work
    // a solve is charged tells its time (10,000 observations over 5,000 periods copy 25 million).
    if (!count_work(window)) return work_limit_error();
    PyValue slice = py_list_new(std::vector<PyValue>(A.begin() + (t - window), A.begin() + t));
    PyValue total = TRY(py_sum(slice));
    // A window near 1.797e308 sums past the range although its mean cannot: its halves (exact)
    // are summed instead, and the mean doubled.
    if (!std::isfinite(total.as_float())) {
      std::vector<PyValue> halves;
      halves.reserve(window);
      for (const PyValue& a : slice.list().items) halves.push_back(TRY(0.5 * a));
      PyValue half_total = TRY(py_sum(py_list_new(std::move(halves))));
      forecasts.push_back(TRY(2 * TRY(half_total / p)));
      continue;
    }
    forecasts.push_back(TRY(total / p));
  }
  PyValue forecast = forecasts.back();
  return finish(result_dict({{"forecast", forecast}, {"forecasts", py_list_new(std::move(forecasts))}}));
}

// F_(t+1) = F_t + alpha (A_t - F_t) from F_1 = the given first forecast, or A_1.
ComputeResult ie_exponential_smoothing(PyValue data, PyValue alpha, PyValue initial_forecast) {
  data = TRY(check_vector("data", data, 1, 10000, false, false));
  alpha = TRY(check_fraction("alpha", alpha, 0.0, 1.0, Ends::upper));
  if (!py_is(initial_forecast, PyValue::none()))
    initial_forecast = TRY(check_finite("initial_forecast", initial_forecast));
  const std::vector<PyValue>& A = data.list().items;
  // An identity test against None: a first forecast of 0 is a forecast.
  PyValue F = py_is(initial_forecast, PyValue::none()) ? A[0] : initial_forecast;
  std::vector<PyValue> forecasts;
  forecasts.reserve(A.size() + 1);
  forecasts.push_back(F);
  for (const PyValue& a : A) {
    PyValue step = TRY(a - F);
    // A difference past the float range (data 1e308 and -1e308) is taken on halves, which are
    // then exact: F + alpha (a - F) = 2 (F/2 + alpha (a/2 - F/2)).
    if (std::isfinite(TRY(py_float(step)))) F = TRY(F + alpha * step);
    else F = TRY(2 * (0.5 * F + alpha * (0.5 * a - 0.5 * F)));
    forecasts.push_back(F);
  }
  return finish(result_dict({{"forecast", F}, {"forecasts", py_list_new(std::move(forecasts))}}));
}

}  // namespace ie
