// The period in the name of a series of observations ("visitors per day: 120, 135, ...") is the
// step from one observation to the next: the series is forecast per that period, with no rate to
// convert. A forecast asked for another period than the series' step is not answered, and a scale
// written for the series stays unapplied (ask_list_scale_test).
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_series_step_test {
namespace {

std::string text_of(const qz::json::Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// clang-format off
const testing::MeantCase kSeries[] = {
    {"Visitors per day: 120, 135, 128, 140, 150. Simple exponential smoothing with alpha 0.2; forecast tomorrow.",
     "ie_exponential_smoothing", R"({"data": [120, 135, 128, 140, 150], "alpha": 0.2})"},
    {"Orders received per week: 310, 295, 330, 342. What does a 3-week moving average forecast for next week?",
     "ie_moving_average_forecast", R"({"data": [310, 295, 330, 342], "periods": 3})"},
    {"Sales per year: 12.1, 12.8, 13.2, 14.0, 14.6. Forecast next year with a linear trend.",
     "ie_linear_trend_forecast", R"({"data": [12.1, 12.8, 13.2, 14.0, 14.6]})"},
};
// clang-format on

TEST(AskSeriesStep, TheSeriesPeriodIsItsStep) {
  EXPECT_EQ(testing::failed_meant_cases(kSeries, true), 0u);
}

TEST(AskSeriesStep, OtherPeriodsAndScalesStayUnanswered) {
  // A daily series asked for next week: the forecast is one day's.
  const qz::json::Value week = ask("Demand per day: 120, 135, 128, 140. Forecast next week with a 3-period moving average.");
  EXPECT_NE(text_of(week.find("outcome")), "SOLVED") << qz::json::write(week).substr(0, 600);
  // A scale written once for the series is not applied: the bare numbers are no answer.
  const qz::json::Value scaled = ask("Sales per week (thousands): 52, 55, 51, 58. Exponential smoothing, alpha 0.3: forecast next week.");
  const qz::json::Value* inputs = scaled.find("inputs");
  EXPECT_TRUE(inputs && !inputs->find("data")) << qz::json::write(scaled).substr(0, 600);
  EXPECT_NE(text_of(scaled.find("outcome")), "SOLVED");
}

}  // namespace
}  // namespace ask_series_step_test
}  // namespace ie
