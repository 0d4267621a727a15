// The accuracy of a forecast, the error of a period being actual minus forecast (positive when
// the forecast was too low): the error measures of the whole series, and the tracking signal
// followed period by period with a running MAD.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/forecasting/forecasting.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

// sum() of terms collected in order.
PyResult sum_of(std::vector<PyValue> terms) { return py_sum(py_list_new(std::move(terms))); }

}  // namespace

PyResult check_actual_forecast(const PyValue& actual, const PyValue& forecast) {
  PyValue a = TRY(check_vector("actual", actual, 1, 100000, false, false));
  PyValue f = TRY(check_vector("forecast", forecast, 1, 100000, false, false));
  TRY(require(py_eq(TRY(py_len(a)), TRY(py_len(f))), "actual and forecast must have the same number of values"));
  return py_tuple_new({std::move(a), std::move(f)});
}

// MAD = sum |e| / n, MSE = sum e^2 / n, bias = sum e / n, MAPE = 100 sum |e / A| / n (when no
// actual value is 0), TS = sum e / MAD (when MAD > 0). A measure that is undefined for the data
// is left out, not refused.
ComputeResult ie_forecast_errors(PyValue actual, PyValue forecast) {
  PyValue pair = TRY(check_actual_forecast(actual, forecast));
  const std::vector<PyValue>& A = pair.tuple().items[0].list().items;
  const std::vector<PyValue>& Fc = pair.tuple().items[1].list().items;
  PyValue n = TRY(py_len(pair.tuple().items[0]));
  std::vector<PyValue> e;
  e.reserve(A.size());
  for (size_t t = 0; t < A.size(); ++t) e.push_back(TRY(A[t] - Fc[t]));
  std::vector<PyValue> terms;
  terms.reserve(e.size());
  for (const PyValue& et : e) terms.push_back(TRY(abs(et)));
  PyValue mad = TRY(sum_of(std::move(terms)) / n);
  terms.clear();
  for (const PyValue& et : e) terms.push_back(TRY(et * et));
  PyValue mse = TRY(sum_of(std::move(terms)) / n);
  // RMSE from the errors scaled by a power of two to magnitudes below 1 (the same roundings
  // wherever e^2 stays in range): errors near 1e200 or 1e-200 have an MSE past the float range
  // and an RMSE inside it.
  double largest = 0.0;
  for (const PyValue& et : e) largest = std::max(largest, std::fabs(TRY(py_float(et))));
  const int k = largest > 0.0 ? std::ilogb(largest) + 1 : 0;
  terms.clear();
  for (const PyValue& et : e) {
    const double scaled = std::ldexp(TRY(py_float(et)), -k);
    terms.push_back(F(scaled * scaled));
  }
  PyValue rmse = F(std::ldexp(TRY(py_float(TRY(sqrt(TRY(sum_of(std::move(terms)) / n))))), k));
  PyValue errors = py_list_new(e);
  PyValue bias = TRY(py_sum(errors) / n);
  PyValue running_sum_of_errors = TRY(py_sum(errors));
  PyValue d = result_dict({{"mad", mad},
                           {"mse", mse},
                           {"rmse", rmse},
                           {"bias", bias},
                           {"running_sum_of_errors", running_sum_of_errors}});
  // 0.0 and -0.0 are both zero by ==.
  bool zero_actual = false;
  for (const PyValue& a : A) zero_actual = zero_actual || py_eq(a, I(0));
  if (!zero_actual) {
    terms.clear();
    for (size_t t = 0; t < A.size(); ++t) terms.push_back(TRY(abs(e[t] / A[t])));
    TRY(py_setitem(d, output_key("mape"), TRY(sum_of(std::move(terms)) * 100 / n)));
  }
  // TS = sum e / (sum |e| / n), formed as (sum e / sum |e|) n: the ratio lies in [-1, 1], where
  // MAD of errors near the bottom of the float range keeps fewer digits than they have.
  terms.clear();
  for (const PyValue& et : e) terms.push_back(TRY(abs(et)));
  PyValue sum_abs = TRY(sum_of(std::move(terms)));
  if (TRY(py_lt(I(0), sum_abs)))
    TRY(py_setitem(d, output_key("tracking_signal"), TRY(TRY(py_sum(errors) / sum_abs) * n)));
  return finish(std::move(d));
}

// TS_t = (sum of the errors to t) / MAD_t with MAD_t = (sum of |errors| to t) / t, the running
// sums plain additions in period order. The first period with |TS_t| > limit is reported (0:
// none); a signal equal to the limit, up to rounding, is in control.
ComputeResult ie_tracking_signal(PyValue actual, PyValue forecast, PyValue limit) {
  PyValue pair = TRY(check_actual_forecast(actual, forecast));
  limit = TRY(check_positive("limit", limit));
  const std::vector<PyValue>& A = pair.tuple().items[0].list().items;
  const std::vector<PyValue>& Fc = pair.tuple().items[1].list().items;
  PyValue sum_errors = F(0.0);
  PyValue sum_abs = F(0.0);
  std::vector<PyValue> signals;
  signals.reserve(A.size());
  PyValue first_out = I(0);
  for (size_t t = 0; t < A.size(); ++t) {
    PyValue error = TRY(A[t] - Fc[t]);
    sum_errors = TRY(py_iadd(sum_errors, error));
    sum_abs = TRY(py_iadd(sum_abs, TRY(abs(error))));
    // sum e / (sum |e| / t), formed as (sum e / sum |e|) t: the ratio lies in [-1, 1], where a
    // MAD of errors near the bottom of the float range keeps fewer digits than they have.
    const bool spread = TRY(py_lt(I(0), sum_abs));
    TRY(require(spread || py_eq(sum_errors, I(0)), "the tracking signal is undefined"));
    PyValue signal = spread ? TRY(TRY(sum_errors / sum_abs) * static_cast<int64_t>(t + 1)) : F(0.0);
    signals.push_back(signal);
    if (py_eq(first_out, I(0)) && !TRY(at_least(limit, TRY(abs(signal)))))
      first_out = I(static_cast<int64_t>(t + 1));
  }
  PyValue final_signal = signals.back();
  return finish(result_dict({{"final_signal", final_signal},
                             {"signals", py_list_new(std::move(signals))},
                             {"first_out_of_control", first_out}}));
}

}  // namespace ie
