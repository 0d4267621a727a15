// "Regress Y on X" with the two series written in a scale named in brackets ("Outlay ($k): 4, 6, ...",
// "Floor area (hundreds of m2) 12 15 ..."): the series go into the dependent and the independent
// variable as written, so the line is fitted in the units the question writes. A value to forecast at
// is then left to the user, since a value written bare may be in another scale than the series.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_regressed_lists_in_scale_test {
namespace {

// clang-format off
const testing::MeantCase kInScale[] = {
    {"Regress bookings on outlay. Outlay ($k): 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185.",
     "ie_regression_forecast", R"({"x": [4, 6, 5, 9, 7], "y": [120, 160, 150, 210, 185]})"},
    {"Regress energy bill on floor area. Floor area (hundreds of m2) 12 15 19 22 27, energy bill ($) 310 360 420 455 530.",
     "ie_regression_forecast", R"({"x": [12, 15, 19, 22, 27], "y": [310, 360, 420, 455, 530]})"},
    {"Profit (millions): 1.4, 1.9, 2.2, 2.8; research budget (millions): 0.1, 0.15, 0.2, 0.3. Regress profit on the research budget.",
     "ie_regression_forecast", R"({"x": [0.1, 0.15, 0.2, 0.3], "y": [1.4, 1.9, 2.2, 2.8]})"},
};
// Guard rows: nothing filled otherwise.
const testing::MeantCase kGuards[] = {
    // Series with no scale keep their reading.
    {"Regress bookings on outlay. Outlay: 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185.",
     "ie_regression_forecast", R"({"x": [4, 6, 5, 9, 7], "y": [120, 160, 150, 210, 185]})"},
    // A value written bare beside a series in thousands is no value of that series' unit.
    {"Regress bookings on outlay. Outlay ($k): 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185. How many bookings at an outlay of 8000?",
     "ie_regression_forecast", R"({"x": [4, 6, 5, 9, 7], "y": [120, 160, 150, 210, 185], "x_new": 8})", false},
};
// clang-format on

TEST(AskRegressedListsInScale, SeriesInABracketedScaleArePlacedAsWritten) {
  EXPECT_EQ(testing::failed_meant_cases(kInScale, false), 0u);
  EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u);
}

TEST(AskRegressedListsInScale, NoValueToForecastAtBesideASeriesInAScale) {
  const qz::json::Value r =
      ask("Regress bookings on outlay. Outlay ($k): 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185. How many bookings at an outlay of 8000?");
  const qz::json::Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  EXPECT_EQ(inputs->find("x_new"), nullptr) << qz::json::write(r);
}

}  // namespace
}  // namespace ask_regressed_lists_in_scale_test
}  // namespace ie
