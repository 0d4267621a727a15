// Values labelled by the months they fall in, written in calendar order ("48 in January, 53 in
// February and 51 in March"), are a series, oldest first, for the capability's list kept in time
// order; the month right after the last ("the forecast for April") is the series' next period and
// names no result of its own. Months out of order, or a capability with two series, place nothing.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_month_series_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kMonthSeries[] = {
    {"Exponential smoothing with alpha 0.2: sales were 40 units in March, 44 in April, 47 in May and 45 in June. What is the forecast for July?",
     "ie_exponential_smoothing", R"({"data":[40,44,47,45],"alpha":0.2})", nullptr},
    {"A shop forecasts with a 3-month moving average. It sold 210 in October, 190 in November and 230 in December. Forecast for January?",
     "ie_moving_average_forecast", R"({"data":[210,190,230],"periods":3})", nullptr},
};
// A forecast labelled by the series' first month still raises a doubt of that month's name: the
// values are placed, the question is not yet answered.
const Written kMonthSeriesWithFirstForecast[] = {
    {"Using exponential smoothing (alpha = 0.4) with a January forecast of 50, demand was 48 in January, 53 in February and 51 in March. What should we forecast for April?",
     "ie_exponential_smoothing", R"({"data":[48,53,51],"alpha":0.4,"initial_forecast":50})", nullptr},
};

// Months out of calendar order are no series: nothing is placed by their order.
const Written kNoSeries[] = {
    {"Exponential smoothing, alpha 0.3: demand was 80 in May, 90 in March and 85 in April. Forecast for June?",
     "ie_exponential_smoothing", R"({"alpha":0.3})", "80 in May"},
};
// clang-format on

TEST(AskMonthSeries, ValuesOfConsecutiveMonthsAreTheSeriesInOrder) {
  testing::written_failures(kMonthSeries, true, "month series");
  testing::written_failures(kMonthSeriesWithFirstForecast, true, "month series with a first forecast");
}
TEST(AskMonthSeries, MonthsOutOfOrderPlaceNothing) { testing::written_failures(kNoSeries, true, "no month series"); }

TEST(AskMonthSeries, TheMonthAfterTheSeriesIsItsNextPeriod) {
  for (const Written& w : kMonthSeries) {
    const qz::json::Value r = ask(w.question);
    const qz::json::Value* outcome = r.find("outcome");
    EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << w.question << "\n  " << qz::json::write(r).substr(0, 600);
  }
}

}  // namespace
}  // namespace ask_month_series_test
}  // namespace ie
