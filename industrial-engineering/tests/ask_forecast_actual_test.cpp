// A forecast and the actual for one named month ("we forecast 820 units for June and sold 870"):
// the forecast is the one the smoothing starts from and the actual is the one observation, so the
// month after it ("the July forecast") is the next period. A month further on is no next period,
// and values of consecutive months with no forecast named stay a series of actuals.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_forecast_actual_test {
namespace {

std::string text_of(const qz::json::Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// clang-format off
const testing::MeantCase kForecastAndActual[] = {
    {"Last month we forecast 820 units for June and sold 870. With alpha 0.3, what is the July forecast?",
     "ie_exponential_smoothing", R"({"data": [870], "alpha": 0.3, "initial_forecast": 820})"},
    {"We predicted 4,200 visits for August and actually had 4,050. Smoothing constant 0.15. What's September's forecast?",
     "ie_exponential_smoothing", R"({"data": [4050], "alpha": 0.15, "initial_forecast": 4200})"},
    {"The planners projected 95 orders for January and received 102. Using exponential smoothing with alpha = 0.4, what is the forecast for February?",
     "ie_exponential_smoothing", R"({"data": [102], "alpha": 0.4, "initial_forecast": 95})"},
};
// clang-format on

TEST(AskForecastActual, ForecastAndActualOfOneMonth) {
  EXPECT_EQ(testing::failed_meant_cases(kForecastAndActual, true), 0u);
}

TEST(AskForecastActual, OtherMonthsAndSeriesStayAsTheyWere) {
  // The forecast asked is three months on from the one observation: no next period.
  const qz::json::Value later = ask("We predicted 1,000 units for March and shipped 1,100. Alpha 0.2. What's the June forecast?");
  EXPECT_NE(text_of(later.find("outcome")), "SOLVED") << qz::json::write(later).substr(0, 600);
  // Values of two months with no forecast named are both actuals: none is the forecast started from.
  const qz::json::Value series = ask("Demand was 1,050 units in March and 1,120 in April. Alpha 0.25: forecast May.");
  const qz::json::Value* inputs = series.find("inputs");
  EXPECT_TRUE(inputs && !inputs->find("initial_forecast")) << qz::json::write(series).substr(0, 600);
}

}  // namespace
}  // namespace ask_forecast_actual_test
}  // namespace ie
