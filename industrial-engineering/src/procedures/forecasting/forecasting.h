#pragma once
// The 9 native procedures of forecasting: moving averages and simple exponential smoothing,
// Holt's trend-adjusted smoothing, the least-squares trend and regression forecasts, seasonal
// indices, and the accuracy of a forecast (the error measures and the running tracking signal).
// Each is a compute function named after its capability key, taking one runtime value per
// declared input in declaration order, and its run wrapper `run_<key>` (the generic run_checked
// with the key's recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// Moving averages and simple exponential smoothing (moving_averages.cpp).
ComputeResult ie_weighted_moving_average(PyValue data, PyValue weights);
ComputeResult ie_moving_average_forecast(PyValue data, PyValue periods);
ComputeResult ie_exponential_smoothing(PyValue data, PyValue alpha, PyValue initial_forecast);

// Holt's linear trend (holt.cpp).
ComputeResult ie_holt_trend(PyValue data, PyValue alpha, PyValue beta, PyValue initial_level,
                            PyValue initial_trend, PyValue horizon);

// Least-squares lines (trend_regression.cpp).
ComputeResult ie_linear_trend_forecast(PyValue data, PyValue horizon);
ComputeResult ie_regression_forecast(PyValue x, PyValue y, PyValue x_new);

// Seasonal indices by the simple average method (seasonal_index.cpp).
ComputeResult ie_seasonal_index(PyValue data, PyValue next_year_total);

// Forecast accuracy (accuracy.cpp). check_actual_forecast gives the tuple (actual, forecast) of
// the two validated lists, of equal length.
PyResult check_actual_forecast(const PyValue& actual, const PyValue& forecast);
ComputeResult ie_forecast_errors(PyValue actual, PyValue forecast);
ComputeResult ie_tracking_signal(PyValue actual, PyValue forecast, PyValue limit);

// The run wrappers.
qz::NativeOutcome run_ie_weighted_moving_average(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_moving_average_forecast(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_exponential_smoothing(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_holt_trend(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_linear_trend_forecast(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_regression_forecast(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_seasonal_index(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_forecast_errors(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_tracking_signal(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
