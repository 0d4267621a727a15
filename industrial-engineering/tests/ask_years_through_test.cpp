// The years a series runs over, written "2019 through 2023": they label the series' periods, so a
// year asked after them is that many periods ahead. A range of another length than the series
// labels nothing.
#include <gtest/gtest.h>

#include <string>

#include "meant_cases.h"

namespace ie {
namespace ask_years_through_test {
namespace {

using Case = testing::MeantCase;

TEST(AskYearsThrough, ARangeOfYearsLabelsTheSeries) {
  const Case kCases[] = {
      {"Yearly bookings for 2019 through 2023 were 510, 540, 585, 600 and 650. What does a straight-line "
       "trend give for 2025?",
       "ie_linear_trend_forecast", R"({"data": [510, 540, 585, 600, 650], "horizon": 2})"},
      {"Units shipped 2018 through 2022: 72, 75, 81, 84, 90. What does a linear trend give for 2025?",
       "ie_linear_trend_forecast", R"({"data": [72, 75, 81, 84, 90], "horizon": 3})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
  const Case kGuards[] = {
      {"Yearly bookings for 2019 through 2022 were 510, 540, 585, 600 and 650. What does a straight-line "
       "trend give for 2025?",
       "ie_linear_trend_forecast", R"({"data": [510, 540, 585, 600, 650]})", false},
  };
  EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u);
}

}  // namespace
}  // namespace ask_years_through_test
}  // namespace ie
