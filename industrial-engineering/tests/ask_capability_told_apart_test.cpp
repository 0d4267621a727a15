// The capability a question means where a neighbour ranks a little above it: the reading of the
// family that takes the stated values ("the jobs through the saw, the drill and the sander", each
// job's three times) goes before one that is short of an input and leaves most of them unread; "how
// far off were we" asks for the forecast errors; "y on x" names a regression. A question in the
// neighbour's own words stays the neighbour's.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_capability_told_apart_test {
namespace {

using ie::testing::MeantCase;

// Close readings of one family: the one that takes every stated value goes before one that is short
// of an input and leaves the values unread.
const MeantCase kFullerReading[] = {
    {"We run the jobs in order 1-2-3-4 through the saw, the drill and the sander. Job 1 takes 8, 12 and 6 min; job "
     "2 11, 9 and 7 min; job 3 5, 14 and 10 min; job 4 9, 6 and 4 min. When does the last job come off the sander?",
     "ie_flow_shop_makespan", R"({"times": [[8, 12, 6], [11, 9, 7], [5, 14, 10], [9, 6, 4]]})", false},
    {"We run the jobs in order 1-2-3-4-5 through the saw, the press and the oven. Job 1 takes 4, 6 and 3 h; job 2 "
     "5, 2 and 4 h; job 3 3, 7 and 2 h; job 4 6, 3 and 5 h; job 5 2, 4 and 6 h. When does the last job come out of "
     "the oven?",
     "ie_flow_shop_makespan", R"({"times": [[4, 6, 3], [5, 2, 4], [3, 7, 2], [6, 3, 5], [2, 4, 6]]})", false},
};

// Forecasts beside what came in, asked how far off "we" were: the forecast errors, answered.
const MeantCase kHowFarOff[] = {
    {"Our forecasts for the last three quarters were 340, 360 and 355, and sales came in at 350, 348 and 370. How "
     "far off were we on average?",
     "ie_forecast_errors", R"({"forecast": [340, 360, 355], "actual": [350, 348, 370]})", true},
    {"Our forecasts for the past five weeks were 200, 210, 190, 220 and 205, and shipments came in at 195, 215, "
     "200, 210 and 212. On average how far off are we?",
     "ie_forecast_errors", R"({"forecast": [200, 210, 190, 220, 205], "actual": [195, 215, 200, 210, 212]})", true},
};

// Two labelled lists and "y on x": a regression of one on the other, not a trend of one series.
const MeantCase kYOnX[] = {
    {"Machine age in years (x): 1, 3, 5, 7, 9; repair hours per month (y): 4, 6, 9, 11, 14. Fit y on x and predict "
     "repair hours at 11 years.",
     "ie_regression_forecast", R"({"x": [1, 3, 5, 7, 9], "y": [4, 6, 9, 11, 14], "x_new": 11})", false},
    {"Crew size (x): 2, 3, 4, 5, 6; pallets moved per hour (y): 18, 25, 31, 36, 40. Fit y on x and predict pallets "
     "at a crew of 7.",
     "ie_regression_forecast", R"({"x": [2, 3, 4, 5, 6], "y": [18, 25, 31, 36, 40], "x_new": 7})", false},
};

// Guard rows: the neighbour's own words keep the neighbour.
const MeantCase kNeighboursKept[] = {
    {"First unit took 100 hours on an 85% curve. How many hours will the first 20 units take in total?",
     "ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.85, "units": 20})", false},
    {"The chiller's MTBF is 400 hours and its MTTR is 8 hours. What share of the time is it up?",
     "ie_availability", R"({"mtbf": 400, "mttr": 8})", false},
    {"Annual demand is 12,000 units, ordering costs $40 an order and holding costs $3 per unit per year. What is "
     "the total annual cost of ordering 800 at a time?",
     "ie_inventory_total_cost", R"({"demand": 12000, "order_cost": 40, "holding_cost": 3, "order_quantity": 800})",
     false},
    {"The average fraction defective is 0.04 and each sample holds 200 units. Where are the p-chart limits?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 200})", false},
    {"Jobs go through the lathe, the mill and the grinder in order 1-2-3-4. Job 1 takes 6, 4 and 5 min; job 2 3, 7 "
     "and 2 min; job 3 5, 5 and 4 min; job 4 8, 2 and 6 min. When does the last job come off the grinder?",
     "ie_flow_shop_makespan", R"({"times": [[6, 4, 5], [3, 7, 2], [5, 5, 4], [8, 2, 6]]})", false},
    {"Jobs take 4, 9, 2 and 6 hours. In what order should they run by SPT?", "ie_spt_sequence",
     R"({"processing_times": [4, 9, 2, 6]})", false},
    {"Sales for the last three months were 120, 130 and 125. With weights 0.5, 0.3 and 0.2 on the latest first, "
     "what is next month's forecast?",
     "ie_weighted_moving_average", R"({"data": [120, 130, 125], "weights": [0.2, 0.3, 0.5]})", false},
    {"Weekly sales were 410, 425, 433, 450 and 461. Fit a least squares trend line and forecast week 7.",
     "ie_linear_trend_forecast", R"({"data": [410, 425, 433, 450, 461]})", false},
    {"Three pumps run in series, each 0.95 reliable. What is the system reliability?", "ie_series_reliability",
     R"({"reliabilities": [0.95, 0.95, 0.95]})", false},
    {"A single clerk serves customers in 5 minutes on average, exponentially distributed, and 9 arrive per hour. "
     "What is the average queue length?",
     "ie_mm1_queue", R"({"arrival_rate": 9, "service_rate": 12})", false},
};

TEST(AskCapabilityToldApart, TheReadingTakingEveryValueGoesBeforeOneShortOfAnInput) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kFullerReading, false), 0u);
}

TEST(AskCapabilityToldApart, HowFarOffWeWereAsksForTheForecastErrors) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kHowFarOff, true), 0u);
}

TEST(AskCapabilityToldApart, YOnXIsARegression) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kYOnX, false), 0u);
}

TEST(AskCapabilityToldApart, ANeighbourInItsOwnWordsStaysTheNeighbour) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kNeighboursKept, false), 0u);
}

}  // namespace
}  // namespace ask_capability_told_apart_test
}  // namespace ie
