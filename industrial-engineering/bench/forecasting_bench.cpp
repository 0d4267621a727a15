// Solving each forecasting, capacity and learning-curve capability's worked example from the
// request's JSON text to the Answer's JSON text: the request read, inputs read and coerced, the
// dispatcher, the procedure run twice (the self-check), the residual, and the Answer written.
// Then the largest inputs the procedures admit: 10000 observations, 100000 pairs or periods,
// and the 200000 units of the summed learning-curve total.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve_bench_util.h"

namespace {

using ie::bench::SolveRequest;

// Request texts are assembled once in memory, then registered as benchmarks before main starts, so
// no building of text falls inside a timing. The small cases are written out as literals; the
// large ones splice generated number lists into the same JSON shapes, and one function gathers
// both kinds into a single vector for the registration at the end. The generated list is a slow
// climb with a sawtooth of period 97 on top: item 96 is 96 + 9 = 105, item 97 drops to 0 + 9 = 9.
// Its values are whole and above zero, and a count of zero gives "[]".
std::string count_list(size_t n) {
  std::string s = "[";
  // The division is a whole-number one, so the climb gains 1 every ten items. The parentheses
  // around the conditional are needed, because + binds tighter than ?: and would otherwise be
  // applied to the empty string first.
  for (size_t i = 1; i <= n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i % 97 + i / 10);
  return s + "]";
}

std::vector<SolveRequest> requests() {
  // In each pair the first string is a label and the second the whole request. The key inside the
  // JSON names the capability, so a label can carry a suffix such as "/units:10^12" while its key
  // stays plain. The learning-curve examples agree with each other: unit 8 is three doublings, 100
  // * 0.8^3 = 51.2, which is the time2 given to ie_learning_rate_from_two_units.
  std::vector<SolveRequest> r = {
      {"ie_weighted_moving_average",
       R"({"key": "ie_weighted_moving_average", "inputs": {"data": [100, 110, 105, 120], "weights": [1, 2, 3]}})"},
      {"ie_moving_average_forecast",
       R"({"key": "ie_moving_average_forecast", "inputs": {"data": [120, 135, 128, 142, 150, 147], "periods": 3}})"},
      {"ie_exponential_smoothing",
       R"({"key": "ie_exponential_smoothing", "inputs": {"data": [142, 153, 136, 150], "alpha": 0.2, "initial_forecast": 140}})"},
      {"ie_holt_trend",
       R"({"key": "ie_holt_trend", "inputs": {"data": [12, 17, 20, 19, 24, 27], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2}})"},
      {"ie_linear_trend_forecast",
       R"({"key": "ie_linear_trend_forecast", "inputs": {"data": [74, 79, 80, 90, 105, 142, 122]}})"},
      {"ie_regression_forecast",
       R"({"key": "ie_regression_forecast", "inputs": {"x": [1, 3, 4, 2, 1, 7], "y": [2, 3, 2.5, 2, 2, 3.5], "x_new": 6}})"},
      {"ie_seasonal_index",
       R"({"key": "ie_seasonal_index", "inputs": {"data": [[80, 85, 105, 110], [70, 85, 85, 120], [80, 93, 82, 98]], "next_year_total": 1200}})"},
      {"ie_forecast_errors",
       R"({"key": "ie_forecast_errors", "inputs": {"actual": [100, 110, 120, 130], "forecast": [105, 108, 125, 126]}})"},
      {"ie_tracking_signal",
       R"({"key": "ie_tracking_signal", "inputs": {"actual": [90, 95, 115, 100, 125, 140], "forecast": [100, 100, 100, 110, 110, 110]}})"},
      {"ie_capacity_utilization",
       R"({"key": "ie_capacity_utilization", "inputs": {"design_capacity": 1200, "effective_capacity": 1000, "actual_output": 800}})"},
      {"ie_learning_curve_unit",
       R"({"key": "ie_learning_curve_unit", "inputs": {"first_unit_time": 100, "learning_rate": 0.8, "unit": 8}})"},
      {"ie_learning_curve_total",
       R"({"key": "ie_learning_curve_total", "inputs": {"first_unit_time": 100, "learning_rate": 0.8, "units": 8}})"},
      {"ie_learning_curve_cumulative_average",
       R"({"key": "ie_learning_curve_cumulative_average", "inputs": {"first_unit_time": 100, "learning_rate": 0.8, "units": 4}})"},
      {"ie_learning_curve_cumulative_average/units:10^12",
       R"({"key": "ie_learning_curve_cumulative_average", "inputs": {"first_unit_time": 100, "learning_rate": 0.8, "units": 1000000000000}})"},
      {"ie_learning_rate_from_two_units",
       R"({"key": "ie_learning_rate_from_two_units", "inputs": {"unit1": 1, "time1": 100, "unit2": 8, "time2": 51.2}})"},
      {"ie_learning_curve_fit",
       R"({"key": "ie_learning_curve_fit", "inputs": {"units": [1, 2, 4, 8, 16], "times": [100, 82, 63, 52, 40]}})"},
  };
  // Each list is rendered once and spliced in wherever its length is wanted, twice within one
  // request for the paired inputs.
  const std::string d10000 = count_list(10000), d100000 = count_list(100000);
  // First unit time and rate match the 8-unit example above, so the two timings differ by the
  // number of units alone.
  r.push_back({"ie_learning_curve_total/units:200000",
               R"({"key": "ie_learning_curve_total", "inputs": {"first_unit_time": 100, "learning_rate": 0.8, "units": 200000}})"});
  // Smoothing constants and starting values repeat the six-value example; only the series is
  // longer. The text after the list has to close both the inputs object and the request.
  r.push_back({"ie_holt_trend/data:10000",
               R"({"key": "ie_holt_trend", "inputs": {"data": )" + d10000 +
                   R"(, "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2}})"});
  // Here the window grows too, from 3 periods to 12, so this timing differs from the small example
  // in more than the length of the data.
  r.push_back({"ie_moving_average_forecast/data:10000",
               R"({"key": "ie_moving_average_forecast", "inputs": {"data": )" + d10000 + R"(, "periods": 12}})"});
  // x and y are the same text, so the pairs lie on the line y = x, and the sawtooth keeps x from
  // being constant, which a slope needs. Unlike the small example, this one leaves x_new out.
  r.push_back({"ie_regression_forecast/pairs:100000",
               R"({"key": "ie_regression_forecast", "inputs": {"x": )" + d100000 + R"(, "y": )" + d100000 + "}}"});
  // Actual and forecast are the same list, so every error is 0; the case measures the reading and
  // scanning of 200000 numbers, not interesting results.
  r.push_back({"ie_forecast_errors/periods:100000",
               R"({"key": "ie_forecast_errors", "inputs": {"actual": )" + d100000 + R"(, "forecast": )" + d100000 + "}}"});
  return r;
}

// The lambda runs during static initialization, since benchmarks have to be registered before the
// library's runner looks for them. The bool exists only to trigger that call.
const bool kRegistered = [] {
  // Static storage keeps the strings alive after the lambda returns, so a reference to them still
  // holds when the benchmarks run, long after registration.
  static const std::vector<SolveRequest> all = requests();
  ie::bench::register_solves(all);
  return true;
}();

}  // namespace
