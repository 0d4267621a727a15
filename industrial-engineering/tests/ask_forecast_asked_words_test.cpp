// A forecast is asked in the words planners use: what a 3-week moving average "gives", "predicts"
// or "forecasts" for next week, the forecast "two periods ahead", or a sentence that orders it made
// ("Forecast next period."). A period label joined by a hyphen ("the week-1 forecast") is no value. The method named in the asking clause is the method, not the result;
// the period asked for is the forecast's step. Each case holds every value the question states, by
// input; a question read whole is answered, and one that lacks a value, or asks for a period the
// values are not stated in, is not.
#include <gtest/gtest.h>

#include <iterator>

#include "asked_rows.h"
#include "meant_cases.h"

namespace ie {
namespace ask_forecast_asked_words_test {
namespace {

using Case = testing::MeantCase;
using Row = testing::AskedRow;

TEST(AskForecastAskedWords, TheForecastAskedOfTheMethodOrForAPeriodAhead) {
  const Case kCases[] = {
      {"Weekly orders were 30, 34, 33, 38, 41 and 39. What does a 3-week moving average forecast for next week?",
       "ie_moving_average_forecast", R"({"data": [30, 34, 33, 38, 41, 39], "periods": 3})"},
      {"Monthly shipments: 210, 225, 218, 240, 236. What would a 4-month moving average predict for next month?",
       "ie_moving_average_forecast", R"({"data": [210, 225, 218, 240, 236], "periods": 4})"},
      {"Daily tickets were 55, 61, 58, 64 and 60. What does a 2-day moving average give for the next day?",
       "ie_moving_average_forecast", R"({"data": [55, 61, 58, 64, 60], "periods": 2})"},
      {"Quarterly revenue was 3.1, 3.4, 3.3 and 3.8. What does a 3-quarter moving average forecast for next quarter?",
       "ie_moving_average_forecast", R"({"data": [3.1, 3.4, 3.3, 3.8], "periods": 3})"},
      {"Holt's method, alpha 0.5, beta 0.3, initial level 40, initial trend 3; data 44, 46, 51, 55. What is the forecast "
       "three periods ahead?",
       "ie_holt_trend",
       R"({"data": [44, 46, 51, 55], "alpha": 0.5, "beta": 0.3, "initial_level": 40, "initial_trend": 3, "horizon": 3})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, true), 0u);
}

TEST(AskForecastAskedWords, ASentenceOrderingTheForecastAsksForIt) {
  const Case kCases[] = {
      {"Trend-adjusted exponential smoothing: alpha 0.3, beta 0.1, initial level 20, initial trend 1. Observations 22, "
       "23, 25, 26. Forecast two periods ahead.",
       "ie_holt_trend",
       R"({"data": [22, 23, 25, 26], "alpha": 0.3, "beta": 0.1, "initial_level": 20, "initial_trend": 1, "horizon": 2})"},
      {"3-period moving average of 14, 16, 15, 19, 18. Forecast next period.", "ie_moving_average_forecast",
       R"({"data": [14, 16, 15, 19, 18], "periods": 3})"},
      {"Exponential smoothing, alpha 0.2, data 98, 104, 101, 107. Forecast next period.", "ie_exponential_smoothing",
       R"({"data": [98, 104, 101, 107], "alpha": 0.2})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, true), 0u);
}

// "For next period" after the forecast asked by name is the forecast's step, no other result's word.
TEST(AskForecastAskedWords, TheNextPeriodAfterTheForecastsNameIsItsStep) {
  const Case kCases[] = {
      {"Trend projection for next period, data 7.2, 7.9, 8.1, 8.8, 9.4", "ie_linear_trend_forecast",
       R"({"data": [7.2, 7.9, 8.1, 8.8, 9.4]})"},
      {"Linear trend forecast for next period: 120, 126, 131, 140, 144.", "ie_linear_trend_forecast",
       R"({"data": [120, 126, 131, 140, 144]})"},
      {"Least squares trend projection for the next period from 55, 58, 62, 61, 67.", "ie_linear_trend_forecast",
       R"({"data": [55, 58, 62, 61, 67]})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, true), 0u);
}

// "Forecast 2 weeks ahead" of weekly data counts the periods ahead; weeks ahead of monthly data are
// no count of the data's periods, and such a question is not answered.
TEST(AskForecastAskedWords, ACountOfTheDatasPeriodsAheadIsTheHorizon) {
  const Case kCases[] = {
      {"Double exponential smoothing, alpha 0.4 beta 0.25, level starts at 200 and trend at 10; weekly demand 212, 225, "
       "231, 248, 255. Forecast 2 weeks ahead.",
       "ie_holt_trend",
       R"({"data": [212, 225, 231, 248, 255], "alpha": 0.4, "beta": 0.25, "initial_level": 200, "initial_trend": 10, "horizon": 2})"},
      {"Holt's method: alpha 0.3, beta 0.2, initial level 80, initial trend 4, monthly sales 85, 90, 93, 99. Forecast 3 "
       "months ahead.",
       "ie_holt_trend",
       R"({"data": [85, 90, 93, 99], "alpha": 0.3, "beta": 0.2, "initial_level": 80, "initial_trend": 4, "horizon": 3})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, true), 0u);
  const Row rows[] = {
      {"Holt's method: alpha 0.3, beta 0.2, initial level 80, initial trend 4, monthly sales 85, 90, 93, 99. Forecast 3 "
       "weeks ahead.",
       "ie_holt_trend", nullptr},
  };
  testing::expect_asked(rows);
}

// "The week-1 forecast" labels the period the starting forecast is for: the 1 is no value.
TEST(AskForecastAskedWords, APeriodLabelJoinedByAHyphenIsNoValue) {
  const Case kCases[] = {
      {"Demand in weeks 1-5 was 20, 22, 21, 25, 24. With alpha 0.4 and the week-1 forecast taken as 21, what is the "
       "forecast for next week?",
       "ie_exponential_smoothing", R"({"data": [20, 22, 21, 25, 24], "alpha": 0.4, "initial_forecast": 21})"},
      {"Monthly sales: 300, 320, 310, 335. The month-1 forecast was 305 and alpha is 0.1. What is the forecast for next "
       "month?",
       "ie_exponential_smoothing", R"({"data": [300, 320, 310, 335], "alpha": 0.1, "initial_forecast": 305})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

// How accurate or how good a forecast was asks for its error measures, led by the MAD; whether it
// is out of control asks for the first period its tracking signal leaves the band, written "+/-4
// MAD limits".
TEST(AskForecastAskedWords, AccuracyAndControlAskedInEverydayWords) {
  const Row rows[] = {
      {"How accurate was the forecast? Actual 40, 44, 47, 45; forecast 42, 43, 45, 48.", "ie_forecast_errors", "mad"},
      {"Forecast 120, 130, 125; actual 118, 135, 122. How good was the forecast?", "ie_forecast_errors", "mad"},
      {"How accurate is our forecast? Actual sales: 210, 220, 205. Forecast: 200, 215, 215.", "ie_forecast_errors", "mad"},
      {"How accurate was the forecast? Actual 40, 44, 47, 45.", "ie_forecast_errors", nullptr},
      {"Tracking signal for actual 20 24 23 27 and forecast 22 22 23 24 with +/-4 MAD limits. Is the forecast out of "
       "control?",
       "ie_tracking_signal", "first_out_of_control"},
      {"Running tracking signal with +/- 3.5 MAD limits: actual 80, 86, 91, 95 and forecast 82, 83, 85, 87. Is the "
       "forecast out of control?",
       "ie_tracking_signal", "first_out_of_control"},
      {"Tracking signal of actual 12, 15, 14, 18 and forecast 13, 13, 14, 15 with +/-4 MAD limits. When is it out of "
       "control?",
       "ie_tracking_signal", "first_out_of_control"},
  };
  testing::expect_asked(rows);
}

// "Actual ... against forecasts of ..." sets one list beside the other, as "versus" does: the word
// is no doubt beside a value.
TEST(AskForecastAskedWords, AgainstSetsActualBesideForecast) {
  const Row rows[] = {
      {"Actual demand 52, 55, 61, 58 against forecasts of 50, 50, 55, 56: what is the MAD?", "ie_forecast_errors", "mad"},
      {"Actual sales 210, 220, 205 against forecasts of 200, 215, 215. What is the MAPE?", "ie_forecast_errors", "mape"},
  };
  testing::expect_asked(rows);
}

TEST(AskForecastAskedWords, AForecastMissingAValueOrAskedForAnotherPeriodIsNotAnswered) {
  const Row rows[] = {
      {"What does a moving average forecast for next week? Weekly orders: 30, 34, 33, 38.", "ie_moving_average_forecast",
       nullptr},
      {"Monthly sales were 40, 42, 45, 47 and 50. What does a 3-month moving average forecast for next week?",
       "ie_moving_average_forecast", nullptr},
      {"Holt's method, alpha 0.5, beta 0.3, initial level 40; data 44, 46, 51, 55. What is the forecast two periods "
       "ahead?",
       "ie_holt_trend", nullptr},
      {"Exponential smoothing of 98, 104, 101, 107. Forecast next period.", "ie_exponential_smoothing", nullptr},
  };
  testing::expect_asked(rows);
}

// A forecast is asked by the noun the data is stated by ("what orders should we plan for", "next
// week's returns?"): the observations' own noun, with the period the forecast is for, asks for
// the next value of the series. A noun the data is not stated by, or a period the data is not
// stated in, asks for no forecast of it.
TEST(AskForecastAskedWords, TheForecastAskedByTheDatasOwnNoun) {
  const Row rows[] = {
      {"Orders shipped each week: 310, 325, 298, 340. Smooth them with alpha 0.3. What orders should we plan for next "
       "week?",
       "ie_exponential_smoothing", "forecast"},
      {"Donations over the last six months were 4.1, 3.8, 4.4, 4.9, 4.6 and 5.0. Using a 3-month moving average, what "
       "donations can we expect next month?",
       "ie_moving_average_forecast", "forecast"},
      {"Three-week moving average on weekly returns of 18, 22, 19, 25 and 24: what returns should we expect next week?",
       "ie_moving_average_forecast", "forecast"},
      {"Holt's method with alpha 0.4 and beta 0.2, initial level 50 and initial trend 2. Daily visitors were 53, 57, 60 "
       "and 64. What about tomorrow's visitors?",
       "ie_holt_trend", "forecast"},
      {"Least squares trend through yearly admissions of 1200, 1260, 1310, 1390 and 1420: what admissions should we "
       "expect next year?",
       "ie_linear_trend_forecast", "forecast"},
      {"Monthly sales were 140, 152, 149 and 160. With a 3-month moving average, what sales should we expect next "
       "week?",
       "ie_moving_average_forecast", nullptr},
      {"Sales were 140, 152, 149 and 160 units a month. With a 3-month moving average, what profit should we expect "
       "next month?",
       "ie_moving_average_forecast", nullptr},
      {"Orders shipped each week: 310, 325, 298, 340. What orders should we plan for next week?",
       "ie_exponential_smoothing", nullptr},
  };
  testing::expect_asked(rows);
}

}  // namespace
}  // namespace ask_forecast_asked_words_test
}  // namespace ie
