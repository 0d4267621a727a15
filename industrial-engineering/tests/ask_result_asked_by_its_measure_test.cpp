// A result asked for in the everyday way of asking for what it measures: a forecast asked as what
// to expect or to put in for a coming period ("what goes in for October?", "what does the line give
// two periods out?"), and the volume that breaks even asked as how many of the things sold it takes
// before money is made or the costs are covered ("how many candles a month before we're making
// money?", "seats to cover costs?"). A question asking the same way for something the capability does
// not give ("what does it cost", "before we run out of wax") stays unanswered.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_result_asked_by_its_measure_test {

using Row = ie::testing::AskedRow;

// The forecast of a coming period, asked by the period.
const Row kForecastOfAComingPeriod[] = {
    {"We had put 800 down as the July forecast. July to September came in at 820, 790 and 860, alpha 0.3. What goes "
     "in for October?",
     "ie_exponential_smoothing", "forecast"},
    {"Exponential smoothing, alpha 0.4, weekly orders 55, 61, 58, 66, first forecast 55. Next week's orders?",
     "ie_exponential_smoothing", "forecast"},
    {"Fit a trend line through 112, 118, 121, 127 and 133. What does it give 2 periods out?",
     "ie_linear_trend_forecast", "forecast"},
    {"I take a 3-month moving average to plan stock. Sales ran 410, 395, 430, 442 and 418, oldest first. What number "
     "should I plan for next month?",
     "ie_moving_average_forecast", "forecast"},
    {"Averaging the last 4 weeks as we always do: 61, 58, 66, 70, 64 and 69 deliveries. What should we expect next "
     "week?",
     "ie_moving_average_forecast", "forecast"},
    {"We average the last 3 months to plan. Jan 210, Feb 225, Mar 219, Apr 240, May 236. What should we expect to "
     "sell in June?",
     "ie_moving_average_forecast", "forecast"},
    {"Smoothing constant 0.2, first forecast 400, weekly sales 410, 388, 425 and 431. How many should we expect to sell "
     "next week?",
     "ie_exponential_smoothing", "forecast"},
    // Guards: the same ways of asking for something no forecast is.
    {"We average the last 3 months to plan. Jan 210, Feb 225, Mar 219, Apr 240, May 236. What should we expect to pay "
     "in June?",
     "ie_moving_average_forecast", nullptr},
    {"Fit a trend line through 112, 118, 121, 127 and 133. What does it cost 2 periods out?",
     "ie_linear_trend_forecast", nullptr},
    {"Exponential smoothing, alpha 0.4, weekly orders 55, 61, 58, 66, first forecast 55. Next week's profit?",
     "ie_exponential_smoothing", nullptr},
};

// The break-even volume, asked as how many of the things sold it takes to stop losing money.
const Row kUnitsBeforeMakingMoney[] = {
    {"Our stall pays $3,000 a month in rent and wages. Candles sell at $12 and the wax and wick cost $4.50 a candle. "
     "How many candles a month before we're making money?",
     "ie_break_even", "break_even_units"},
    {"Fixed overhead is $18,000 a month, each mower sells for $300 and costs $180 to build. How many mowers do we "
     "have to move each month to cover our costs?",
     "ie_break_even", "break_even_units"},
    {"Seats go for $60, each guest costs us $22, and the hall and the band come to $9,500. Seats to cover "
     "costs?",
     "ie_break_even", "break_even_units"},
    {"The bakery stall costs $900 a week in rent and wages. Pies sell at $6 and the filling and pastry cost $2.40 a "
     "pie. How many pies a week before I'm making money?",
     "ie_break_even", "break_even_units"},
    // Guards: counted things asked for something else, and sales counted in money, not in units.
    {"The bakery stall costs $900 a week in rent and wages. Pies sell at $6 and the filling and pastry cost $2.40 a "
     "pie. How many pies a week before I'm out of flour?",
     "ie_break_even", nullptr},
    {"Seats go for $60, each guest costs us $22, and the hall and the band come to $9,500. Sales to break even?",
     "ie_break_even", "break_even_revenue"},
    {"Our stall pays $3,000 a month in rent and wages. Candles sell at $12 and the wax and wick cost $4.50 a candle. "
     "How many candles a month before we run out of wax?",
     "ie_break_even", nullptr},
    {"Seats go for $60, each guest costs us $22, and the hall and the band come to $9,500. Seats to fill "
     "the hall?",
     "ie_break_even", nullptr},
};

// The efficiency of a balanced line, asked of the balance.
const Row kEfficiencyOfTheBalance[] = {
    {"We put the work on 4 stations with a 40-second cycle; the task times are 14, 22, 9, 31, 17, 26 and 11 seconds. "
     "How efficient is the balance?",
     "ie_line_efficiency", "efficiency"},
    {"The line runs 5 stations at a 50-second cycle and the task times are 12, 25, 18, 30, 22, 15, 28 and 20 seconds. "
     "How efficient is that balance?",
     "ie_line_efficiency", "efficiency"},
    {"We put the work on 4 stations with a 40-second cycle; the task times are 14, 22, 9, 31, 17, 26 and 11 seconds. "
     "How expensive is the balance?",
     "ie_line_efficiency", nullptr},
};

// The chance a unit is still running at an age, asked of a Weibull life.
const Row kStillRunning[] = {
    {"Seals follow a Weibull with beta 2.5 and eta 8,000 hours. How likely is a seal still running at 3,000 hours?",
     "ie_weibull_reliability", "reliability"},
    {"Our fans wear out on a Weibull, shape 1.3 and scale 40,000 hrs. How likely is one still running at 10,000 "
     "hrs?",
     "ie_weibull_reliability", "reliability"},
    {"Lamps burn out on a Weibull with shape 1.7 and characteristic life 9,000 hours. We replace them at 3,500 hours. What "
     "fraction are still running by then?",
     "ie_weibull_reliability", "reliability"},
    {"Our fans wear out on a Weibull, shape 1.3 and scale 40,000 hrs. What fraction are still running at 10,000 hrs?",
     "ie_weibull_reliability", "reliability"},
    // Guards: the same ways of asking for what a life model does not give.
    {"Lamps burn out on a Weibull with shape 1.7 and characteristic life 9,000 hours. We replace them at 3,500 hours. What "
     "fraction are still in the box by then?",
     "ie_weibull_reliability", nullptr},
    {"Seals follow a Weibull with beta 2.5 and eta 8,000 hours. How likely is a seal still in stock at 3,000 hours?",
     "ie_weibull_reliability", nullptr},
};

// Control limits asked as where the chart's lines are drawn.
const Row kWhereTheLinesGo[] = {
    {"Subgroups of 4, grand mean 31.6, average range 2.2. Where do the lines go on the xbar chart?",
     "ie_xbar_r_limits", "xbar_ucl"},
    {"Samples of 5 parts: the grand average is 8.40 mm and the mean range 0.12 mm. Where do I draw the lines on the "
     "x-bar chart?",
     "ie_xbar_r_limits", "xbar_ucl"},
    // Guard: lines drawn on something that is no chart.
    {"Subgroups of 4, grand mean 31.6, average range 2.2. Where do the lines go on the parking lot?",
     "ie_xbar_r_limits", nullptr},
};

// Cpk asked as whether the process is good enough for its tolerance.
const Row kGoodEnough[] = {
    {"We owe the buyer a process capability figure for the bore. The lower limit is 24.90 mm and the upper 25.10 mm, the mean is "
     "25.02 mm and sigma is 0.025 mm. Is the process good enough?",
     "ie_process_capability", "cpk"},
    {"Process capability check on the crimp height: tolerance 1.40 to 1.60 mm, mean 1.47 mm, standard deviation "
     "0.02 mm. Is our process good enough?",
     "ie_process_capability", "cpk"},
    // Guard: good enough for something a capability index does not measure.
    {"Process capability check on the crimp height: tolerance 1.40 to 1.60 mm, mean 1.47 mm, standard deviation "
     "0.02 mm. Is our process cheap enough?",
     "ie_process_capability", nullptr},
};

TEST(AskResultAskedByItsMeasure, CpkIsAskedAsWhetherTheProcessIsGoodEnough) { ie::testing::expect_asked(kGoodEnough); }
TEST(AskResultAskedByItsMeasure, TheChanceOfStillRunningIsAWeibullReliability) { ie::testing::expect_asked(kStillRunning); }
TEST(AskResultAskedByItsMeasure, ControlLimitsAreAskedAsWhereTheLinesGo) { ie::testing::expect_asked(kWhereTheLinesGo); }
TEST(AskResultAskedByItsMeasure, TheEfficiencyOfALineIsAskedOfItsBalance) { ie::testing::expect_asked(kEfficiencyOfTheBalance); }
TEST(AskResultAskedByItsMeasure, AForecastIsAskedByTheComingPeriod) { ie::testing::expect_asked(kForecastOfAComingPeriod); }
TEST(AskResultAskedByItsMeasure, TheBreakEvenVolumeIsAskedAsHowManyBeforeMakingMoney) {
  ie::testing::expect_asked(kUnitsBeforeMakingMoney);
}

}  // namespace ask_result_asked_by_its_measure_test
}  // namespace ie
