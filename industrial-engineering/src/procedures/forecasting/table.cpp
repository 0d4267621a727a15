// The dispatch table of the forecasting family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/forecasting/forecasting.h"

namespace ie {

namespace {

// Declares the forecasting procedures as data and hands them out as one list. Each procedure ties
// together an input list, a compute function, its public name and a run wrapper. Control comes
// back through the wrapper, which takes a computed result and the call's arguments and passes them
// to run_checked with that same procedure's descriptor. Descriptor and wrapper therefore refer to
// each other, and a new procedure needs an input list, an extern line, a definition, a wrapper and
// a table entry.
constexpr InputSpec kIeExponentialSmoothingInputs[] = {
    required("data"),
    required("alpha"),
    optional_none("initial_forecast")};
constexpr InputSpec kIeForecastErrorsInputs[] = {
    required("actual"),
    required("forecast")};
constexpr InputSpec kIeHoltTrendInputs[] = {
    required("data"),
    required("alpha"),
    required("beta"),
    required("initial_level"),
    required("initial_trend"),
    optional_int("horizon", 1)};
// The order matches the parameters of ie_linear_trend_forecast(data, horizon). The default horizon
// of 1 forecasts the period just after the series: 12 values give period 12 + 1 = 13.
constexpr InputSpec kIeLinearTrendForecastInputs[] = {
    required("data"),
    optional_int("horizon", 1)};
constexpr InputSpec kIeMovingAverageForecastInputs[] = {
    required("data"),
    required("periods")};
// x_new defaults to None rather than a number because 0 is a valid driver value; on None the
// compute function leaves "forecast" out of its result.
constexpr InputSpec kIeRegressionForecastInputs[] = {
    required("x"),
    required("y"),
    optional_none("x_new")};
constexpr InputSpec kIeSeasonalIndexInputs[] = {
    required("data"),
    optional_none("next_year_total")};
constexpr InputSpec kIeTrackingSignalInputs[] = {
    required("actual"),
    required("forecast"),
    optional_float("limit", 4.0)};
constexpr InputSpec kIeWeightedMovingAverageInputs[] = {
    required("data"),
    required("weights")};

}  // namespace

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern, so these lines are what let other source files link to the definitions below.
extern const Procedure kIeExponentialSmoothing;
extern const Procedure kIeForecastErrors;
extern const Procedure kIeHoltTrend;
extern const Procedure kIeLinearTrendForecast;
extern const Procedure kIeMovingAverageForecast;
extern const Procedure kIeRegressionForecast;
extern const Procedure kIeSeasonalIndex;
extern const Procedure kIeTrackingSignal;
extern const Procedure kIeWeightedMovingAverage;

// The template argument, name, input list and wrapper must all belong to one procedure. The
// wrappers share a single signature, so the compiler accepts a wrong one here.
const Procedure kIeExponentialSmoothing =
    make_procedure<ie_exponential_smoothing>("ie_exponential_smoothing", kIeExponentialSmoothingInputs, run_ie_exponential_smoothing);
const Procedure kIeForecastErrors =
    make_procedure<ie_forecast_errors>("ie_forecast_errors", kIeForecastErrorsInputs, run_ie_forecast_errors);
const Procedure kIeHoltTrend =
    make_procedure<ie_holt_trend>("ie_holt_trend", kIeHoltTrendInputs, run_ie_holt_trend);
const Procedure kIeLinearTrendForecast =
    make_procedure<ie_linear_trend_forecast>("ie_linear_trend_forecast", kIeLinearTrendForecastInputs, run_ie_linear_trend_forecast);
const Procedure kIeMovingAverageForecast =
    make_procedure<ie_moving_average_forecast>("ie_moving_average_forecast", kIeMovingAverageForecastInputs, run_ie_moving_average_forecast);
const Procedure kIeRegressionForecast =
    make_procedure<ie_regression_forecast>("ie_regression_forecast", kIeRegressionForecastInputs, run_ie_regression_forecast);
const Procedure kIeSeasonalIndex =
    make_procedure<ie_seasonal_index>("ie_seasonal_index", kIeSeasonalIndexInputs, run_ie_seasonal_index);
const Procedure kIeTrackingSignal =
    make_procedure<ie_tracking_signal>("ie_tracking_signal", kIeTrackingSignalInputs, run_ie_tracking_signal);
const Procedure kIeWeightedMovingAverage =
    make_procedure<ie_weighted_moving_average>("ie_weighted_moving_average", kIeWeightedMovingAverageInputs, run_ie_weighted_moving_average);

// The result is taken by value and moved on, so it is spent after the call. The descriptor named
// here must be the one that registers this wrapper.
qz::NativeOutcome run_ie_exponential_smoothing(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeExponentialSmoothing);
}
qz::NativeOutcome run_ie_forecast_errors(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeForecastErrors);
}
qz::NativeOutcome run_ie_holt_trend(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeHoltTrend);
}
qz::NativeOutcome run_ie_linear_trend_forecast(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLinearTrendForecast);
}
qz::NativeOutcome run_ie_moving_average_forecast(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMovingAverageForecast);
}
qz::NativeOutcome run_ie_regression_forecast(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeRegressionForecast);
}
qz::NativeOutcome run_ie_seasonal_index(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSeasonalIndex);
}
qz::NativeOutcome run_ie_tracking_signal(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeTrackingSignal);
}
qz::NativeOutcome run_ie_weighted_moving_average(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeWeightedMovingAverage);
}

// Callers see only the procedures listed here; one that is defined above but not entered stays out
// of the span.
std::span<const Procedure* const> forecasting_procedures() {
  // The entries are addresses, not copies, so the table and the wrappers refer to the same
  // descriptors.
  static const Procedure* const table[] = {
      &kIeExponentialSmoothing,
      &kIeForecastErrors,
      &kIeHoltTrend,
      &kIeLinearTrendForecast,
      &kIeMovingAverageForecast,
      &kIeRegressionForecast,
      &kIeSeasonalIndex,
      &kIeTrackingSignal,
      &kIeWeightedMovingAverage,
  };
  // The span only points at the array, which must stay static: a plain local array would be gone
  // once the function returns.
  return table;
}

}  // namespace ie
