// The accuracy of a forecast, the error of a period being actual minus forecast (positive when
// the forecast was too low): the error measures of the whole series, and the tracking signal
// followed period by period with a running MAD.
#include <algorithm>
#include <bit>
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
PyResult py_sum_of(std::vector<PyValue> terms) { return py_sum(py_list_new(std::move(terms))); }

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
  // Every mean is formed on the errors scaled by a power of two to magnitudes below 1 and scaled
  // back (the same roundings wherever the plain sums stay in range): errors near 1e300 have sums
  // past the float range and means inside it, errors near 1e-200 squares below it and an RMSE
  // above it.
  double largest = 0.0;
  for (const PyValue& et : e) largest = std::max(largest, std::fabs(TRY(py_float(et))));
  // Errors past the float range (a difference of two values near the largest) are left to
  // overflow as before: there is no power of two to scale an infinity by.
  const int k = largest > 0.0 && std::isfinite(largest) ? std::ilogb(largest) + 1 : 0;
  std::vector<PyValue> scaled, terms;
  scaled.reserve(e.size());
  terms.reserve(e.size());
  for (const PyValue& et : e) scaled.push_back(F(std::ldexp(TRY(py_float(et)), -k)));
  for (const PyValue& st : scaled) terms.push_back(TRY(abs(st)));
  PyValue scaled_abs_sum = TRY(py_sum_of(terms));
  PyValue mad = F(std::ldexp(TRY(py_float(TRY(scaled_abs_sum / n))), k));
  terms.clear();
  for (const PyValue& st : scaled) terms.push_back(TRY(st * st));
  PyValue scaled_mse = TRY(py_sum_of(std::move(terms)) / n);
  PyValue mse = F(std::ldexp(TRY(py_float(scaled_mse)), 2 * k));
  PyValue rmse = F(std::ldexp(TRY(py_float(TRY(sqrt(scaled_mse)))), k));
  PyValue scaled_sum = TRY(py_sum(py_list_new(scaled)));
  PyValue errors = py_list_new(e);
  PyValue bias = F(std::ldexp(TRY(py_float(TRY(scaled_sum / n))), k));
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
    TRY(py_setitem(d, output_key("mape"), TRY(py_sum_of(std::move(terms)) * 100 / n)));
  }
  // TS = sum e / (sum |e| / n), formed as (sum e / sum |e|) n on the scaled errors: the ratio lies
  // in [-1, 1], where a MAD of errors near the bottom of the float range keeps fewer digits than
  // they have.
  if (TRY(py_lt(I(0), scaled_abs_sum)))
    TRY(py_setitem(d, output_key("tracking_signal"), TRY(TRY(scaled_sum / scaled_abs_sum) * n)));
  return finish(std::move(d));
}

// TS_t = (sum of the errors to t) / MAD_t with MAD_t = (sum of |errors| to t) / t, the running
// sums plain additions in period order. The first period with |TS_t| > limit is reported (0:
// none); a signal equal to the limit, up to rounding, is in control.
ComputeResult ie_tracking_signal(PyValue actual, PyValue forecast, PyValue limit) {
  PyValue pair = TRY(check_actual_forecast(actual, forecast));
  limit = TRY(check_positive("limit", limit));
  // The signals are ratios of sums of errors, the same at every unit of the data: values so large
  // that a running sum would pass the float range (errors of 2 x 1.797e308) are scaled down by the
  // least power of two that keeps every sum in range (exactly, but for values that fall below the
  // normal range beside them).
  std::vector<PyValue> A = pair.tuple().items[0].list().items;
  std::vector<PyValue> Fc = pair.tuple().items[1].list().items;
  double largest = 0.0;
  for (size_t t = 0; t < A.size(); ++t)
    largest = std::max({largest, std::fabs(TRY(py_float(A[t]))), std::fabs(TRY(py_float(Fc[t])))});
  // |a sum| < 2 n 2^(ilogb(largest) + 1) <= 2^(ilogb(largest) + 2 + bit_width(n)).
  const int bits = largest > 0.0 ? std::ilogb(largest) + 2 + static_cast<int>(std::bit_width(A.size())) : 0;
  if (bits > 1023) {
    for (size_t t = 0; t < A.size(); ++t) {
      A[t] = F(std::ldexp(TRY(py_float(A[t])), 1023 - bits));
      Fc[t] = F(std::ldexp(TRY(py_float(Fc[t])), 1023 - bits));
    }
  }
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
