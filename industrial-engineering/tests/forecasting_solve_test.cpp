// The forecasting capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the edge cases give their values (JSON int or float as published,
// self-check residual 0), and each refusal reads "{capability name}: {text}.". Then the compute
// functions called with runtime values directly, the size limits of the inputs, and the mended
// test of variation in the regression forecast (on the values, not on centred sums).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/common/families.h"
#include "procedures/forecasting/forecasting.h"
#include "py/arith.h"
#include "py/builtins.h"

using namespace ie;
using namespace ie::testing;

namespace forecasting_solve_test {
namespace {

// Each row holds a capability key, its inputs as JSON text and the expected outputs as name=value
// texts, which PublishedValues passes to expect_solved one by one. Numbers are written to 12
// significant digits, and a float keeps its .0 while an int does not, so weight_sum=6.0 and
// first_out_of_control=0 also pin the type. In the first row the three weights fall on the last
// three observations, oldest first: (1*110 + 2*105 + 3*120) / 6 = 113.333333333.
const std::vector<SolvedCase>& solved_cases() {
  // Smoothing lists one forecast more than there are observations, because it begins with the
  // first forecast, or with the first observation when none is given. Holt's one-value row gives
  // level 0.2*12 + 0.8*(11+2) = 12.8, trend 0.4*(12.8-11) + 0.6*2 = 1.92 and forecast 14.72. The
  // trend line numbers its periods from 1, so [10, 14] has intercept 6 and forecasts 6 + 4*3 = 18.
  // Errors are actual minus forecast. The rows list no mape where an actual is 0 and no
  // tracking_signal where the MAD is 0, as each would divide by 0.
  static const std::vector<SolvedCase> cases = {
      {"ie_weighted_moving_average", R"({"data": [100, 110, 105, 120], "weights": [1, 2, 3]})",
       {"forecast=113.333333333", "weight_sum=6.0"}},
      {"ie_weighted_moving_average", R"({"data": [52, 48, 55, 60, 58], "weights": [0.2, 0.3, 0.5]})",
       {"forecast=58.0", "weight_sum=1.0"}},
      {"ie_weighted_moving_average", R"({"data": [10, 20, 30], "weights": [1, 1, 2]})",
       {"forecast=22.5", "weight_sum=4.0"}},
      {"ie_weighted_moving_average", R"({"data": [10, 20, 30, 40], "weights": [0, 1, 0]})",
       {"forecast=30.0", "weight_sum=1.0"}},
      {"ie_moving_average_forecast", R"({"data": [120, 135, 128, 142, 150, 147], "periods": 3})",
       {"forecast=146.333333333", "forecasts=[127.666666667,135.0,140.0,146.333333333]"}},
      {"ie_moving_average_forecast", R"({"data": [40, 44, 39, 47], "periods": 2})",
       {"forecast=43.0", "forecasts=[42.0,41.5,43.0]"}},
      {"ie_moving_average_forecast", R"({"data": [40, 44, 39, 47], "periods": 4})",
       {"forecast=42.5", "forecasts=[42.5]"}},
      {"ie_moving_average_forecast", R"({"data": [40, 44, 39], "periods": 1})",
       {"forecast=39.0", "forecasts=[40.0,44.0,39.0]"}},
      {"ie_moving_average_forecast", R"({"data": [-3, 0, 0.1, 0.2], "periods": 3})",
       {"forecast=0.1", "forecasts=[-0.966666666667,0.1]"}},
      {"ie_exponential_smoothing", R"({"data": [142, 153, 136, 150], "alpha": 0.2, "initial_forecast": 140})",
       {"forecast=143.2288", "forecasts=[140.0,140.4,142.92,141.536,143.2288]"}},
      {"ie_exponential_smoothing", R"({"data": [20, 24, 22, 27, 25], "alpha": 0.4})",
       {"forecast=24.3136", "forecasts=[20.0,20.0,21.6,21.76,23.856,24.3136]"}},
      {"ie_exponential_smoothing", R"({"data": [7], "alpha": 0.5})",
       {"forecast=7.0", "forecasts=[7.0,7.0]"}},
      {"ie_exponential_smoothing", R"({"data": [10], "alpha": 0.5, "initial_forecast": 0})",
       {"forecast=5.0", "forecasts=[0.0,5.0]"}},
      {"ie_exponential_smoothing", R"({"data": [10, 12, 15], "alpha": 1, "initial_forecast": 0})",
       {"forecast=15.0", "forecasts=[0.0,10.0,12.0,15.0]"}},
      {"ie_holt_trend", R"({"data": [12, 17, 20, 19, 24, 27], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2})",
       {"forecast=27.8592460759", "level=25.3133157786", "trend=2.54593029734"}},
      {"ie_holt_trend", R"({"data": [12, 17, 20, 19, 24, 27], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2, "horizon": 3})",
       {"forecast=32.9511066706", "level=25.3133157786", "trend=2.54593029734"}},
      {"ie_holt_trend", R"({"data": [100, 108, 115, 118, 126], "alpha": 0.5, "beta": 0.3, "initial_level": 95, "initial_trend": 5, "horizon": 3})",
       {"forecast=143.01994375", "level=125.1956875", "trend=5.94141875"}},
      {"ie_holt_trend", R"({"data": [100], "alpha": 0.5, "beta": 0.3, "initial_level": 95, "initial_trend": 5})",
       {"forecast=105.0", "level=100.0", "trend=5.0"}},
      {"ie_holt_trend", R"({"data": [12], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2})",
       {"forecast=14.72", "level=12.8", "trend=1.92"}},
      {"ie_holt_trend", R"({"data": [10, 12, 15], "alpha": 1, "beta": 1, "initial_level": 0, "initial_trend": 0})",
       {"forecast=18.0", "level=15.0", "trend=3.0"}},
      {"ie_holt_trend", R"({"data": [50, 50, 50], "alpha": 0.3, "beta": 0.6, "initial_level": 50, "initial_trend": 0, "horizon": 7})",
       {"forecast=50.0", "level=50.0", "trend=0.0"}},
      {"ie_holt_trend", R"({"data": [12, 17, 20, 19, 24, 27], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2, "horizon": 1000})",
       {"forecast=2571.24361312", "level=25.3133157786", "trend=2.54593029734"}},
      {"ie_linear_trend_forecast", R"({"data": [74, 79, 80, 90, 105, 142, 122]})",
       {"forecast=141.0", "intercept=56.7142857143", "slope=10.5357142857"}},
      {"ie_linear_trend_forecast", R"({"data": [20, 24, 27, 31], "horizon": 3})",
       {"forecast=41.7", "intercept=16.5", "slope=3.6"}},
      {"ie_linear_trend_forecast", R"({"data": [10, 14]})",
       {"forecast=18.0", "intercept=6.0", "slope=4.0"}},
      {"ie_linear_trend_forecast", R"({"data": [5, 5, 5]})",
       {"forecast=5.0", "intercept=5.0", "slope=0.0"}},
      {"ie_linear_trend_forecast", R"({"data": [0, 0, 0]})",
       {"forecast=0.0", "intercept=0.0", "slope=0.0"}},
      // The slope of the doubles given, (100.00000000001 - 100) / 2, however small.
      {"ie_linear_trend_forecast", R"({"data": [100, 100, 100.00000000001]})",
       {"forecast=100.0", "intercept=100.0", "slope=5.00222085975e-12"}},
      {"ie_linear_trend_forecast", R"({"data": [100, 100, 100.000001]})",
       {"forecast=100.000001333", "intercept=99.9999993333", "slope=4.99999998738e-7"}},
      {"ie_linear_trend_forecast", R"({"data": [0.1, 0.1, 0.1], "horizon": 10000})",
       {"forecast=0.1", "intercept=0.1", "slope=0.0"}},
      {"ie_regression_forecast", R"({"x": [1, 3, 4, 2, 1, 7], "y": [2, 3, 2.5, 2, 2, 3.5], "x_new": 6})",
       {"intercept=1.75", "slope=0.25", "r=0.901387818866", "r_squared=0.8125", "standard_error=0.306186217848", "forecast=3.25"}},
      {"ie_regression_forecast", R"({"x": [10, 12, 15, 18, 20], "y": [110, 125, 140, 170, 182]})",
       {"intercept=36.2088235294", "slope=7.27941176471", "r=0.99451018673", "r_squared=0.989050511509", "standard_error=3.64651324192"}},
      {"ie_regression_forecast", R"({"x": [1, 2, 3, 4], "y": [10, 8, 6, 5], "x_new": 5})",
       {"intercept=11.5", "slope=-1.7", "r=-0.989778266557", "r_squared=0.979661016949", "standard_error=0.387298334621", "forecast=3.0"}},
      {"ie_regression_forecast", R"({"x": [1, 2, 3], "y": [2, 4, 6]})",
       {"intercept=0.0", "slope=2.0", "r=1.0", "r_squared=1.0", "standard_error=0.0"}},
      {"ie_regression_forecast", R"({"x": [1, 2, 3, 4], "y": [10, 8, 6, 5], "x_new": 0})",
       {"intercept=11.5", "slope=-1.7", "r=-0.989778266557", "r_squared=0.979661016949", "standard_error=0.387298334621", "forecast=11.5"}},
      {"ie_seasonal_index", R"({"data": [[80, 85, 105, 110], [70, 85, 85, 120], [80, 93, 82, 98]], "next_year_total": 1200})",
       {"indices=[0.841720036597,0.962488563586,0.995425434584,1.20036596523]", "season_averages=[76.6666666667,87.6666666667,90.6666666667,109.333333333]", "overall_average=91.0833333333", "forecasts=[252.516010979,288.746569076,298.627630375,360.10978957]"}},
      {"ie_seasonal_index", R"({"data": [[200, 350, 150], [220, 330, 170]]})",
       {"indices=[0.887323943662,1.43661971831,0.676056338028]", "season_averages=[210.0,340.0,160.0]", "overall_average=236.666666667"}},
      {"ie_seasonal_index", R"({"data": [[10, 30]]})",
       {"indices=[0.5,1.5]", "season_averages=[10.0,30.0]", "overall_average=20.0"}},
      {"ie_seasonal_index", R"({"data": [[1, 2, 3, 4]], "next_year_total": 1000})",
       {"indices=[0.4,0.8,1.2,1.6]", "season_averages=[1.0,2.0,3.0,4.0]", "overall_average=2.5", "forecasts=[100.0,200.0,300.0,400.0]"}},
      {"ie_seasonal_index", R"({"data": [[-10, 30]], "next_year_total": 100})",
       {"indices=[-1.0,3.0]", "season_averages=[-10.0,30.0]", "overall_average=10.0", "forecasts=[-50.0,150.0]"}},
      {"ie_seasonal_index", R"({"data": [[10, 30]], "next_year_total": 0})",
       {"indices=[0.5,1.5]", "season_averages=[10.0,30.0]", "overall_average=20.0", "forecasts=[0.0,0.0]"}},
      {"ie_forecast_errors", R"({"actual": [100, 110, 120, 130], "forecast": [105, 108, 125, 126]})",
       {"mad=4.0", "mse=17.5", "rmse=4.18330013267", "bias=-1.0", "running_sum_of_errors=-4.0", "mape=3.51544289044", "tracking_signal=-1.0"}},
      {"ie_forecast_errors", R"({"actual": [52, 48, 60, 55, 62], "forecast": [50, 50, 54, 58, 58]})",
       {"mad=3.4", "mse=13.8", "rmse=3.7148351242", "bias=1.4", "running_sum_of_errors=7.0", "mape=5.98379577412", "tracking_signal=2.05882352941"}},
      {"ie_forecast_errors", R"({"actual": [0, 10], "forecast": [1, 9]})",
       {"mad=1.0", "mse=1.0", "rmse=1.0", "bias=0.0", "running_sum_of_errors=0.0", "tracking_signal=0.0"}},
      {"ie_forecast_errors", R"({"actual": [5, 5], "forecast": [5, 5]})",
       {"mad=0.0", "mse=0.0", "rmse=0.0", "bias=0.0", "running_sum_of_errors=0.0", "mape=0.0"}},
      {"ie_forecast_errors", R"({"actual": [7], "forecast": [4]})",
       {"mad=3.0", "mse=9.0", "rmse=3.0", "bias=3.0", "running_sum_of_errors=3.0", "mape=42.8571428571", "tracking_signal=1.0"}},
      {"ie_tracking_signal", R"({"actual": [90, 95, 115, 100, 125, 140], "forecast": [100, 100, 100, 110, 110, 110]})",
       {"final_signal=2.47058823529", "signals=[-1.0,-2.0,0.0,-1.0,0.454545454545,2.47058823529]", "first_out_of_control=0"}},
      {"ie_tracking_signal", R"({"actual": [52, 48, 60, 55, 62], "forecast": [50, 50, 54, 58, 58], "limit": 3})",
       {"final_signal=2.05882352941", "signals=[1.0,0.0,1.8,0.923076923077,2.05882352941]", "first_out_of_control=0"}},
      {"ie_tracking_signal", R"({"actual": [10, 20, 30, 40], "forecast": [0, 0, 0, 0]})",
       {"final_signal=4.0", "signals=[1.0,2.0,3.0,4.0]", "first_out_of_control=0"}},
      {"ie_tracking_signal", R"({"actual": [10, 20, 30, 40], "forecast": [0, 0, 0, 0], "limit": 1})",
       {"final_signal=4.0", "signals=[1.0,2.0,3.0,4.0]", "first_out_of_control=2"}},
      {"ie_tracking_signal", R"({"actual": [5, 5, 7], "forecast": [5, 5, 5]})",
       {"final_signal=3.0", "signals=[0.0,0.0,3.0]", "first_out_of_control=0"}},
      {"ie_tracking_signal", R"({"actual": [7], "forecast": [4]})",
       {"final_signal=1.0", "signals=[1.0]", "first_out_of_control=0"}},
  };
  return cases;
}

// Each row pairs inputs with the whole refusal text, so changing a capability's name or a word of
// its message means changing the rows here too. Several rows hold two faults at once and thereby
// fix which check comes first: empty data is reported before an alpha of 1.4, alpha before beta,
// too few values before a horizon of 0, a zero average demand before a negative total, and unequal
// lengths before a limit of 0.
const std::vector<RefusalCase>& refusal_cases() {
  // The bounds are strict: an alpha of 1.000000000001 is refused with no tolerance, while 1 itself
  // is solved in the other table. The minimum count of each list is checked before the two lengths
  // are compared, so y with 2 values against x with 3 is told that it needs at least 3. The
  // regression needs 3 points because its standard error divides the squared residuals by n - 2,
  // which is 0 for two points.
  static const std::vector<RefusalCase> cases = {
      {"ie_weighted_moving_average", R"({"data": [100, 110], "weights": [1, 2, 3]})",
       "Weighted moving average forecast: there must be at least as many observations as weights."},
      {"ie_weighted_moving_average", R"({"data": [1, 2, 3, 4], "weights": [0, 0, 0]})",
       "Weighted moving average forecast: the weights must not all be 0."},
      {"ie_weighted_moving_average", R"({"data": [1], "weights": [-1, 2]})",
       "Weighted moving average forecast: no value of weights may be negative."},
      {"ie_weighted_moving_average", R"({"data": [], "weights": [1]})",
       "Weighted moving average forecast: data needs at least 1 value."},
      {"ie_moving_average_forecast", R"({"data": [40, 44, 39], "periods": 5})",
       "Moving average forecast: periods must not exceed the number of observations."},
      {"ie_moving_average_forecast", R"({"data": [120, 135, 128, 142, 150, 147], "periods": 8})",
       "Moving average forecast: periods must not exceed the number of observations."},
      {"ie_moving_average_forecast", R"({"data": [40, 44, 39], "periods": 0})",
       "Moving average forecast: periods must be at least 1."},
      {"ie_exponential_smoothing", R"({"data": [142, 153], "alpha": 1.4})",
       "Simple exponential smoothing forecast: alpha must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_exponential_smoothing", R"({"data": [142, 153], "alpha": 0})",
       "Simple exponential smoothing forecast: alpha must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_exponential_smoothing", R"({"data": [142, 153], "alpha": 1.000000000001})",
       "Simple exponential smoothing forecast: alpha must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_exponential_smoothing", R"({"data": [], "alpha": 1.4})",
       "Simple exponential smoothing forecast: data needs at least 1 value."},
      {"ie_holt_trend", R"({"data": [12, 17], "alpha": 0.2, "beta": 1.4, "initial_level": 11, "initial_trend": 2})",
       "Holt's linear trend (double exponential smoothing): beta must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_holt_trend", R"({"data": [12, 17], "alpha": 1.4, "beta": 1.4, "initial_level": 11, "initial_trend": 2})",
       "Holt's linear trend (double exponential smoothing): alpha must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_holt_trend", R"({"data": [12, 17], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2, "horizon": 0})",
       "Holt's linear trend (double exponential smoothing): horizon must be at least 1."},
      {"ie_holt_trend", R"({"data": [12, 17], "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2, "horizon": 1001})",
       "Holt's linear trend (double exponential smoothing): horizon must be at most 1000."},
      {"ie_linear_trend_forecast", R"({"data": [20], "horizon": 1})",
       "Linear trend projection (least squares): data needs at least 2 values."},
      {"ie_linear_trend_forecast", R"({"data": [20], "horizon": 0})",
       "Linear trend projection (least squares): data needs at least 2 values."},
      {"ie_linear_trend_forecast", R"({"data": [20, 24], "horizon": 0})",
       "Linear trend projection (least squares): horizon must be at least 1."},
      {"ie_linear_trend_forecast", R"({"data": [20, 24], "horizon": 10001})",
       "Linear trend projection (least squares): horizon must be at most 10000."},
      {"ie_regression_forecast", R"({"x": [1, 1, 1], "y": [2, 3, 4], "x_new": 6})",
       "Associative forecast by simple linear regression: x and y must both vary."},
      {"ie_regression_forecast", R"({"x": [1, 2, 3], "y": [5, 5, 5]})",
       "Associative forecast by simple linear regression: x and y must both vary."},
      {"ie_regression_forecast", R"({"x": [1, 2, 3], "y": [1, 2, 3, 4]})",
       "Associative forecast by simple linear regression: x and y must have the same number of values."},
      {"ie_regression_forecast", R"({"x": [1, 2], "y": [1, 2]})",
       "Associative forecast by simple linear regression: x needs at least 3 values."},
      {"ie_regression_forecast", R"({"x": [1, 2, 3], "y": [1, 2]})",
       "Associative forecast by simple linear regression: y needs at least 3 values."},
      {"ie_regression_forecast", R"({"x": [0.1, 0.1, 0.1], "y": [2, 3, 4]})",
       "Associative forecast by simple linear regression: x and y must both vary."},
      {"ie_regression_forecast", R"({"x": [1, 2, 3], "y": [0.1, 0.1, 0.1]})",
       "Associative forecast by simple linear regression: x and y must both vary."},
      {"ie_seasonal_index", R"({"data": [[0, 0], [0, 0]], "next_year_total": 1200})",
       "Seasonal indices (average method): the average demand must be positive."},
      {"ie_seasonal_index", R"({"data": [[0, 0], [0, 0]], "next_year_total": -1})",
       "Seasonal indices (average method): the average demand must be positive."},
      {"ie_seasonal_index", R"({"data": [[10, 30]], "next_year_total": -1})",
       "Seasonal indices (average method): next_year_total must not be negative."},
      {"ie_seasonal_index", R"({"data": [[5], [6]]})",
       "Seasonal indices (average method): data has the wrong number of columns: at least 2, got 1."},
      {"ie_forecast_errors", R"({"actual": [100, 110, 120], "forecast": [105, 108]})",
       "Forecast accuracy: MAD, MSE, RMSE, MAPE, bias, tracking signal: actual and forecast must have the same number of values."},
      {"ie_forecast_errors", R"({"actual": [], "forecast": [105, 108]})",
       "Forecast accuracy: MAD, MSE, RMSE, MAPE, bias, tracking signal: actual needs at least 1 value."},
      {"ie_forecast_errors", R"({"actual": [1], "forecast": []})",
       "Forecast accuracy: MAD, MSE, RMSE, MAPE, bias, tracking signal: forecast needs at least 1 value."},
      {"ie_tracking_signal", R"({"actual": [90, 95, 115, 100, 125, 140], "forecast": [100, 100, 100, 110, 110]})",
       "Tracking signal over time: actual and forecast must have the same number of values."},
      {"ie_tracking_signal", R"({"actual": [1, 2], "forecast": [1, 3], "limit": -4})",
       "Tracking signal over time: limit must be positive."},
      {"ie_tracking_signal", R"({"actual": [1, 2], "forecast": [1, 3], "limit": 0})",
       "Tracking signal over time: limit must be positive."},
      {"ie_tracking_signal", R"({"actual": [1, 2], "forecast": [1], "limit": 0})",
       "Tracking signal over time: actual and forecast must have the same number of values."},
  };
  return cases;
}

// The keys come from the procedure table itself, so the test of the table and the test of the
// documented questions see what is really registered. A set makes the comparison independent of
// the order of the table.
std::set<std::string> forecasting_keys() {
  std::set<std::string> keys;
  for (const Procedure* p : forecasting_procedures()) keys.insert(std::string(p->key));
  return keys;
}

// A JSON list of n copies of a number, or of the numbers 1..n.
std::string json_list(size_t n, const char* item) {
  std::string s = "[";
  // The separator goes before each item but the first, so 3 copies of "1" give [1, 1, 1] and n = 0
  // gives []. The item has to become a std::string first, because two C strings cannot be joined
  // with +.
  for (size_t i = 0; i < n; ++i) s += (i ? ", " : "") + std::string(item);
  return s + "]";
}
std::string json_count(size_t n) {
  std::string s = "[";
  for (size_t i = 1; i <= n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i);
  return s + "]";
}

}  // namespace

// Compares the registered keys with a list written out by hand, so adding or removing a
// forecasting procedure means changing this list as well.
TEST(ForecastingSolve, TableServesTheNineCapabilitiesOfTheModel) {
  const std::set<std::string> expected = {
      "ie_exponential_smoothing", "ie_forecast_errors", "ie_holt_trend", "ie_linear_trend_forecast",
      "ie_moving_average_forecast", "ie_regression_forecast", "ie_seasonal_index", "ie_tracking_signal",
      "ie_weighted_moving_average"};
  // Equality fails both ways, on a key that is absent from the table and on one that is not
  // expected.
  EXPECT_EQ(forecasting_keys(), expected);
  // The loop runs over the expected keys, not the registered ones, so a key absent from the table
  // is still looked up and named in the failure. Being in the table is not enough: each key must
  // also have a record and be found by the lookup of native procedures.
  for (const std::string& key : expected) {
    EXPECT_TRUE(has_record(key)) << key;
    EXPECT_NE(find_native_procedure(key), nullptr) << key;
  }
}

TEST(ForecastingSolve, PublishedValues) {
  // The expectations sit in the helper, which gets the whole row, so a new example needs only a
  // new row in the table.
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(ForecastingSolve, Refusals) {
  // Shares the refusal helper with the size and regression tests below, so the form of the message
  // is checked in the same way for all of them.
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

// Every SOLVED documented question of a forecasting capability and each of its checks is solved.
TEST(ForecastingSolve, DocumentedQuestions) {
  // The returned count is compared as well, so the test cannot pass by finding no questions. The
  // number must be changed together with the documented questions of these capabilities.
  EXPECT_EQ(expect_documented_questions(forecasting_keys()), 154);
}

// A question without a required input is asked for it; the procedure is not run. Smoothing
// without a first forecast and the regression without a new driver value lack nothing.
TEST(ForecastingSolve, MissingInputs) {
  // Each row leaves out exactly one required input: weights, periods, alpha, initial_trend, y, and
  // forecast in the last two. Optional inputs that are present, such as initial_forecast, x_new or
  // limit, do not make up for it. The linear trend and the seasonal index have no row, since data
  // alone is enough for them.
  struct Case {
    const char* key;
    const char* inputs;
  } cases[] = {
      {"ie_weighted_moving_average", R"({"data": [100, 110, 105, 120]})"},
      {"ie_moving_average_forecast", R"({"data": [100, 110, 105, 120]})"},
      {"ie_exponential_smoothing", R"({"data": [142, 153, 136, 150], "initial_forecast": 140})"},
      {"ie_holt_trend", R"({"data": [12, 17], "alpha": 0.2, "beta": 0.4, "initial_level": 11})"},
      {"ie_regression_forecast", R"({"x": [1, 3, 4, 2, 1, 7], "x_new": 6})"},
      {"ie_forecast_errors", R"({"actual": [100, 110, 120, 130]})"},
      {"ie_tracking_signal", R"({"actual": [100, 110, 120, 130], "limit": 3})"},
  };
  for (const Case& c : cases) {
    // Through the whole engine the gap becomes a question to the user, which is a different
    // outcome from a refusal.
    EXPECT_EQ(solve_with(c.key, c.inputs).outcome, "NEEDS_INPUT") << c.key;
    // The dispatcher is also called directly with the same arguments. It has to step aside with
    // NotHandled; if it ran the procedure or refused, the engine's request for the input would be
    // lost behind an error.
    EXPECT_EQ(dispatch_native(c.key, arg_map_of(c.inputs)).kind, qz::NativeOutcome::Kind::NotHandled) << c.key;
  }
}

// The bounds on the number of values: the largest admitted list is answered, one more refused.
TEST(ForecastingSolve, SizeLimits) {
  // This list is exactly at the limit and is reused below, so in those cases any refusal must come
  // from the other input.
  const std::string data10000 = json_count(10000);
  // Both lists are at their limits. The 1000 equal weights cover the values 9001 to 10000, whose
  // mean is 9500.5. The text behind c_str() is a temporary that lives until the end of the full
  // expression, which covers the call; a case kept in a variable for later use would need a string
  // that outlives it.
  expect_solved({"ie_weighted_moving_average",
                 ("{\"data\": " + data10000 + ", \"weights\": " + json_list(1000, "1") + "}").c_str(),
                 {"forecast=9500.5", "weight_sum=1000.0"}});
  // The single weight is valid for any non-empty data, so the length of data is the only fault.
  expect_refused({"ie_weighted_moving_average", ("{\"data\": " + json_count(10001) + ", \"weights\": [1]}").c_str(),
                  "Weighted moving average forecast: data takes at most 10000 values."});
  // With 10000 observations there are more than enough for 1001 weights, so the refusal comes from
  // the limit on weights and not from the comparison of the two counts.
  expect_refused({"ie_weighted_moving_average",
                  ("{\"data\": " + data10000 + ", \"weights\": " + json_list(1001, "1") + "}").c_str(),
                  "Weighted moving average forecast: weights takes at most 1000 values."});
  // A window as long as the data leaves a single average, (1 + 10000) / 2 = 5000.5, which is both
  // the forecast and the whole list.
  expect_solved({"ie_moving_average_forecast", ("{\"data\": " + data10000 + ", \"periods\": 10000}").c_str(),
                 {"forecast=5000.5", "forecasts=[5000.5]"}});
  // The data lie on the line y = t, so the forecast at the largest horizon is 0 + 1 * (10000 +
  // 10000) = 20000. The exact intercept of 0.0 also shows that no rounding creeps in at full
  // length.
  expect_solved({"ie_linear_trend_forecast", ("{\"data\": " + data10000 + ", \"horizon\": 10000}").c_str(),
                 {"forecast=20000.0", "intercept=0.0", "slope=1.0"}});
  expect_refused({"ie_linear_trend_forecast", ("{\"data\": " + json_count(10001) + "}").c_str(),
                  "Linear trend projection (least squares): data takes at most 10000 values."});
  // The parameters are those of a solved example, so only the 10001 observations can cause the
  // refusal.
  expect_refused({"ie_holt_trend",
                  ("{\"data\": " + json_count(10001) + R"(, "alpha": 0.2, "beta": 0.4, "initial_level": 11, "initial_trend": 2})").c_str(),
                  "Holt's linear trend (double exponential smoothing): data takes at most 10000 values."});
  // The paired lists of the regression, the forecast errors and the tracking signal admit ten
  // times as many values as the series above.
  const std::string x100000 = json_count(100000);
  // Using the same list for x and y gives a perfect line, which keeps the case valid at full size.
  // Only the outcome is checked, as the point is that the length is admitted.
  qz::Answer a = solve_with("ie_regression_forecast", "{\"x\": " + x100000 + ", \"y\": " + x100000 + "}");
  EXPECT_EQ(a.outcome, "SOLVED") << a.message;
  // The list y is valid by itself but has another length than x, so the expected text also shows
  // that the size of x is judged before the two lengths are compared.
  expect_refused({"ie_regression_forecast", ("{\"x\": " + json_count(100001) + ", \"y\": [1, 2, 3]}").c_str(),
                  "Associative forecast by simple linear regression: x takes at most 100000 values."});
  // Forecasts equal to the actuals make each error 0, and a MAD of 0 must still lead to an answer
  // at this size.
  a = solve_with("ie_forecast_errors", "{\"actual\": " + x100000 + ", \"forecast\": " + x100000 + "}");
  EXPECT_EQ(a.outcome, "SOLVED") << a.message;
  // Here the second list is the oversized one, and again its size is reported rather than the
  // mismatch with the single actual value.
  expect_refused({"ie_tracking_signal", ("{\"actual\": [1], \"forecast\": " + json_list(100001, "1") + "}").c_str(),
                  "Tracking signal over time: forecast takes at most 100000 values."});
  // Seasons: 2 to 366 columns.
  std::string row366 = json_count(366), row367 = json_count(367);
  a = solve_with("ie_seasonal_index", "{\"data\": [" + row366 + ", " + row366 + "]}");
  // Stops the test here if nothing was solved, because the next check takes an element of the
  // answer's values by position.
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  // The values keep the order of the solved rows: indices, season averages, then the overall
  // average at position 2. Both rows are 1..366, so the average is 367 / 2 = 183.5.
  EXPECT_EQ(value_texts(a)[2], "overall_average=183.5");
  // A single row is admitted, as the solved rows show, so the column count is the only fault. The
  // message gives the bound that was broken and the count received.
  expect_refused({"ie_seasonal_index", ("{\"data\": [" + row367 + "]}").c_str(),
                  "Seasonal indices (average method): data has the wrong number of columns: at most 366, got 367."});
}

// The compute functions called with runtime values, as a caller other than the dispatcher might:
// the checks that the engine's coercion makes before a procedure can see them.
TEST(ForecastingCompute, ChecksOfValuesTheEngineNeverPasses) {
  // A refusal from a compute function is shown as its bare text, without the capability name and
  // the final full stop that the solved path puts around it. A fractional count is refused, not
  // cut down to 2.
  EXPECT_EQ(show(ie_moving_average_forecast(FL({1, 2, 3}), F(2.5))), "!Value(\"periods must be a whole number\")");
  // A float with a whole value is accepted as a count: windows of 2 give (1 + 2) / 2 = 1.5 and (2
  // + 3) / 2 = 2.5, and the last one is the forecast.
  EXPECT_EQ(show(ie_moving_average_forecast(FL({1, 2, 3}), F(2.0))), "{'forecast': 2.5, 'forecasts': [1.5, 2.5]}");
  EXPECT_EQ(show(ie_linear_trend_forecast(FL({20, 24}), F(2.5))), "!Value(\"horizon must be a whole number\")");
  // The other five arguments are valid, so the fractional horizon is the only fault; 1.5 steps
  // ahead is not rounded to a period.
  EXPECT_EQ(show(ie_holt_trend(FL({12}), F(0.2), F(0.4), F(11), F(2), F(1.5))),
            "!Value(\"horizon must be a whole number\")");
  // Averages are taken by column, so each row must have a value for each season; rows of 2 and 1
  // values are refused instead of being averaged over what is there.
  EXPECT_EQ(show(ie_seasonal_index(L({FL({1, 2}), FL({3})}), N())),
            "!Value(\"data must be rectangular (rows of equal length)\")");
  EXPECT_EQ(show(ie_seasonal_index(L({}), N())), "!Value(\"data needs at least 1 row\")");
  // The shape is checked for each row, not just the first: here the first row is a list and the
  // second a plain number.
  EXPECT_EQ(show(ie_seasonal_index(L({FL({1, 2}), F(3)}), N())), "!Value(\"data must be a matrix (a list of rows)\")");
  // Text in a cell gets the same message as a NaN or an infinity, so one wording covers everything
  // that is not a usable number.
  EXPECT_EQ(show(ie_seasonal_index(L({FL({1, 2}), L({F(3), S("x")})}), N())), "!Value(\"data must be a finite number\")");
  EXPECT_EQ(show(ie_weighted_moving_average(FL({1, NAN}), FL({1}))), "!Value(\"data must be a finite number\")");
  // A plain number in place of the list is reported as if it held no values, not as a wrong type.
  EXPECT_EQ(show(ie_weighted_moving_average(F(1), FL({1}))), "!Value(\"data needs at least 1 value\")");
  // An optional input may be left out, but once given it is checked like a required one.
  EXPECT_EQ(show(ie_exponential_smoothing(FL({1}), F(0.5), F(INFINITY))),
            "!Value(\"initial_forecast must be a finite number\")");
  EXPECT_EQ(show(ie_regression_forecast(FL({1, 2, 3}), FL({2, 4, 7}), F(NAN))), "!Value(\"x_new must be a finite number\")");
  // The finite check matters for a limit because comparisons with NaN are false: a test for limit
  // <= 0 would let it through, and no signal would ever compare as greater than it.
  EXPECT_EQ(show(ie_tracking_signal(FL({1}), FL({1}), F(NAN))), "!Value(\"limit must be a finite number\")");
  // The pair of validated lists, actual first; a tuple of values is a sequence too.
  EXPECT_EQ(show(check_actual_forecast(T({I(1), F(2.5)}), FL({3, 4}))), "([1.0, 2.5], [3.0, 4.0])");
  // The optional inputs are tested against None by identity: a first forecast or a total of 0
  // is used.
  EXPECT_EQ(show(ie_exponential_smoothing(FL({10}), F(0.5), I(0))), "{'forecast': 5.0, 'forecasts': [0.0, 5.0]}");
  // A total of 0 still produces the forecasts output, as a list of zeros; a test of the total for
  // truth would drop that output as if no total had been given.
  EXPECT_EQ(show(ie_seasonal_index(L({FL({10, 30})}), I(0))),
            "{'indices': [0.5, 1.5], 'season_averages': [10.0, 30.0], 'overall_average': 20.0, 'forecasts': [0.0, 0.0]}");
  // The only int output is the first period out of control.
  EXPECT_EQ(show(ie_tracking_signal(FL({10, 20, 30, 40}), FL({0, 0, 0, 0}), F(1))),
            "{'final_signal': 4.0, 'signals': [1.0, 2.0, 3.0, 4.0], 'first_out_of_control': 2}");
}

// Values whose sums leave the double range are no answer: the self-check counts an infinite
// output as a mismatch and the engine reports an internal error.
TEST(ForecastingSolve, OverflowIsAnInternalError) {
  // A mean of values in range is in range, and is answered however its sum overflows.
  for (auto [key, inputs] : {std::pair{"ie_weighted_moving_average", R"({"data": [1e308, 1e308], "weights": [1, 1]})"},
                             std::pair{"ie_moving_average_forecast", R"({"data": [1e308, 1e308], "periods": 2})"}}) {
    qz::Answer a = solve_with(key, inputs);
    // Guards the access by position on the next line. A failure here leaves the whole test, so the
    // later overflow cases are not reached.
    ASSERT_EQ(a.outcome, "SOLVED") << key << " " << a.message;
    // The plain sum 2e308 is beyond the largest double, about 1.8e308, so a mean taken as sum over
    // count would come out infinite instead of 1e308.
    EXPECT_EQ(value_texts(a)[0], "forecast=1e308") << key;
  }
  // Here the expected text is INTERNAL and not a message, as these inputs are valid one by one.
  // For Holt, level plus trend is already 2e308 in the first step; for the errors, 1e308 -
  // (-1e308) = 2e308 overflows before any averaging.
  const RefusalCase cases[] = {
      {"ie_holt_trend", R"({"data": [1e308], "alpha": 0.5, "beta": 0.5, "initial_level": 1e308, "initial_trend": 1e308})", "INTERNAL"},
      {"ie_forecast_errors", R"({"actual": [1e308, -1e308], "forecast": [-1e308, 1e308]})", "INTERNAL"},
  };
  for (const RefusalCase& c : cases) expect_refused(c);
}

// Equal values do not vary, whatever their centred sum of squares comes to: the mean of three
// 0.1s is not 0.1 after rounding, so S_xx is a tiny positive number, and a test of S_xx against
// exact zero would fit a line through a single driver value.
TEST(ForecastingSolve, RegressionRefusesEqualValuesWhateverTheirCentredSums) {
  PyValue x = FL({0.1, 0.1, 0.1});
  // The mean is built from the runtime's own sum and division, so that it carries their rounding.
  // The same steps in plain C++ arithmetic could round differently and prove something else.
  PyValue mean = qz::py_truediv(qz::py_sum(x).value(), I(3)).value();
  std::vector<PyValue> squares;
  for (const PyValue& v : x.list().items) {
    // Each deviation is the tiny gap between 0.1 and the rounded mean, and squaring makes it
    // positive whatever its sign.
    PyValue d = qz::py_sub(v, mean).value();
    squares.push_back(qz::py_mul(d, d).value());
  }
  const double S_xx = qz::py_sum(L(squares)).value().as_float();
  // This checks the premise of the test: if the sum came to exactly 0, the refusals below would no
  // longer tell a test on the values from a test on the sums.
  EXPECT_GT(S_xx, 0.0);  // the sum a test against exact zero would let through
  const char* refused = "Associative forecast by simple linear regression: x and y must both vary.";
  // The y values vary, so only the equal x values can be at fault, and giving x_new does not
  // change the refusal.
  expect_refused({"ie_regression_forecast", R"({"x": [0.1, 0.1, 0.1], "y": [2, 3, 5], "x_new": 1})", refused});
  // Another constant and another count, so that the result does not hang on how three 0.1s happen
  // to round.
  expect_refused({"ie_regression_forecast", R"({"x": [0.7, 0.7, 0.7, 0.7, 0.7], "y": [1, 2, 3, 4, 6]})", refused});
  // The rule is the same for the other list: here x varies and y is constant, which would leave
  // the correlation without a meaning.
  expect_refused({"ie_regression_forecast", R"({"x": [1, 2, 3, 4], "y": [0.1, 0.1, 0.1, 0.1]})", refused});
  // Distinct values so close that their deviations would square to nothing in floating point
  // have a slope (1.5e200), from the exact sums.
  qz::Answer tiny = solve_with("ie_regression_forecast", R"({"x": [1e-200, 2e-200, 3e-200], "y": [1, 2, 4]})");
  EXPECT_EQ(tiny.outcome, "SOLVED") << tiny.message;
  // The squared deviations are 1e-400, far below the smallest positive double, so S_xx would be 0
  // in floating point. Exactly, S_xy = 3e-200 and S_xx = 2e-400, which gives 1.5e200. The slope is
  // at position 1, after the intercept.
  EXPECT_EQ(value_texts(tiny)[1], "slope=1.5e200");
  // Values that differ in the last bit vary.
  qz::Answer a = solve_with("ie_regression_forecast", R"({"x": [1, 1, 1.0000000000000002], "y": [1, 2, 4]})");
  // The third x is the next double above 1, so this is the smallest difference that can occur
  // there. It counts as variation with no tolerance, the counterpart of the refusals above.
  EXPECT_EQ(a.outcome, "SOLVED") << a.message;
}

// A tracking signal equal to the limit in decimals is in control, whatever the rounding of its
// running sums: errors 0.6 and -0.2 give TS = 0.4 / 0.4 = 1 at the second period.
TEST(ForecastingSolve, TrackingSignalOnTheLimitIsInControl) {
  // With a limit of 1 the first period is a tie in each row, since a single non-zero error divided
  // by its own size is 1 or -1. The second row is the contrast: errors 0.6 and -0.1 give 0.5 /
  // 0.35, about 1.43, so period 2 is out. The third row ties on the negative side, -1.4 / 1.4 =
  // -1, and leaves at period 3 with -2.1 / 1.1667 = -1.8. The fourth ties at -1 and then 1 before
  // 1.1 / 0.4333, about 2.54, at period 3.
  const TieCase cases[] = {
      {"ie_tracking_signal", R"({"actual": [0.8, 2.6], "forecast": [0.2, 2.8], "limit": 1})",
       {"signals=[1.0,1.0]", "first_out_of_control=0"}},
      {"ie_tracking_signal", R"({"actual": [0.8, 2.7], "forecast": [0.2, 2.8], "limit": 1})",
       {"first_out_of_control=2"}},
      {"ie_tracking_signal", R"({"actual": [1.2, 0.3, 0.2, 1.1], "forecast": [0.5, 2.4, 0.9, 1.6], "limit": 1})",
       {"signals=[1.0,-1.0,-1.8,-2.6]", "first_out_of_control=3"}},
      {"ie_tracking_signal", R"({"actual": [0.4, 1.6, 2.0, 1.3], "forecast": [0.5, 1.3, 1.1, 2.7], "limit": 1})",
       {"first_out_of_control=3"}},
  };
  // Rows may list just the outputs that the tie decides, which is why some give
  // first_out_of_control without the signals.
  for (const TieCase& c : cases) expect_tie_decided(c);
}

}  // namespace forecasting_solve_test
