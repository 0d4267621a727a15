// A result asked for in the words practitioners use for it: a forecast asked by the period it is
// for ("Tomorrow?", "Next week's demand?"), a share of time up as the availability, a result's short
// written form ("ST", "reorder pt", "TC"). Beside each, a question in like words that asks for
// something the capability does not give, which stays unanswered.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"

namespace ie {
namespace ask_everyday_result_words_test {
namespace {

using Row = ie::testing::AskedRow;

std::string with(const char* values, const char* asked) { return std::string(values) + asked; }

constexpr const char* kWeeklySmoothing =
    "Weekly demand was 50, 54, 52, 57 and 55. Smooth it exponentially with alpha 0.3 from a first forecast of 50. ";
constexpr const char* kDailySmoothing =
    "Daily orders were 40, 44, 41, 47 and 45; smooth them with alpha 0.2 from a first forecast of 42. ";
constexpr const char* kDailyAverage = "Calls over the last five days: 120, 132, 128, 140, 137. Three-day moving average. ";

// The forecast is asked by the period it is for, alone or with the noun the series is stated in;
// a past period, or another quantity in the next one, is no forecast.
const Row kForecastByPeriod[] = {
    {with(kWeeklySmoothing, "Next week?"), "ie_exponential_smoothing", "forecast"},
    {with(kWeeklySmoothing, "Next week's demand?"), "ie_exponential_smoothing", "forecast"},
    {with(kDailySmoothing, "Tomorrow?"), "ie_exponential_smoothing", "forecast"},
    {with(kDailySmoothing, "And tomorrow's orders?"), "ie_exponential_smoothing", "forecast"},
    {with(kDailyAverage, "Tomorrow's calls?"), "ie_moving_average_forecast", "forecast"},
    {with(kWeeklySmoothing, "Last week's demand?"), "ie_exponential_smoothing", nullptr},
    {with(kWeeklySmoothing, "Next week's price?"), "ie_exponential_smoothing", nullptr},
    {with(kDailySmoothing, "Yesterday?"), "ie_exponential_smoothing", nullptr},
    {with(kDailyAverage, "Tomorrow's staffing?"), "ie_moving_average_forecast", nullptr},
};

constexpr const char* kUpDown = "MTBF is 400 hours and MTTR is 5 hours. ";
constexpr const char* kTimeStudy =
    "Cycles timed at 0.52, 0.55, 0.50 and 0.53 min, performance rating 110%, allowances 12% of normal time. ";
constexpr const char* kConstantUse = "Demand 30 units a day and a lead time of 4 days. ";
constexpr const char* kLimits = "LSL 20.0 mm, USL 20.6 mm, process mean 20.35 mm, standard deviation 0.08 mm. ";
constexpr const char* kTwoStations =
    "Each job is cut and then polished. Cutting takes 4, 7, 3 and 6 h; polishing 5, 2, 6 and 4 h. ";
constexpr const char* kForms =
    "We inspected 900 forms, each with 5 fields that can be filled in wrong, and found 18 errors. ";
constexpr const char* kBalancedLine = "Task times (min) 0.9, 1.1, 0.6, 1.3, 0.7; cycle time 1.5 min; 4 stations. ";

// Everyday names of a capability's results.
const Row kEverydayNames[] = {
    {with(kUpDown, "What percent of the time is it up?"), "ie_availability", "availability"},
    {with(kUpDown, "What share of the time is it down?"), "ie_availability", nullptr},
    {with(kTimeStudy, "ST?"), "ie_standard_time", "standard_time"},
    {with(kTimeStudy, "SD?"), "ie_standard_time", nullptr},
    {with(kConstantUse, "Reorder pt?"), "ie_reorder_point", "reorder_point"},
    {with(kConstantUse, "Reorder qty?"), "ie_reorder_point", nullptr},
    {with(kLimits, "Is the process capable?"), "ie_process_capability", "cpk"},
    {with(kLimits, "Are we capable?"), "ie_process_capability", "cpk"},
    {with(kLimits, "Is the process profitable?"), "ie_process_capability", nullptr},
    {with(kTwoStations, "Which order finishes soonest?"), "ie_johnson_two_machine", "sequence"},
    {with(kTwoStations, "Which order finishes latest?"), "ie_johnson_two_machine", nullptr},
    {with(kForms, "How many errors per million chances is that?"), "ie_dpmo_sigma_level", "dpmo"},
    {with(kForms, "How many errors per thousand chances is that?"), "ie_dpmo_sigma_level", nullptr},
    {with(kBalancedLine, "Line eff?"), "ie_line_efficiency", "efficiency"},
    {with(kBalancedLine, "Line cost?"), "ie_line_efficiency", nullptr},
};

constexpr const char* kEoq = "EOQ with annual demand 8000, ordering cost 40 and holding cost 1.6 per unit per year. ";
constexpr const char* kNormalDemand =
    "Daily demand averages 60 units with a standard deviation of 12, lead time 4 days, service level 95%. ";
constexpr const char* kPairs =
    "Temperatures were 18, 22, 25, 28 and 31 and sales were 140, 165, 190, 210 and 236. Regress sales on temperature: ";
constexpr const char* kSeason =
    "Demand is Poisson with mean 6 a week; each unit costs 20, sells for 50, and leftovers go back for 5. ";

// Short written forms and everyday names of inventory and regression results.
const Row kMoreEverydayNames[] = {
    {with(kEoq, "TC?"), "ie_eoq", "total_cost"},
    {with(kEoq, "TR?"), "ie_eoq", nullptr},
    {with(kNormalDemand, "How much extra stock do we need?"), "ie_safety_stock", "safety_stock"},
    {with(kNormalDemand, "How much extra cash do we need?"), "ie_safety_stock", nullptr},
    {with(kPairs, "what is r squared?"), "ie_regression_forecast", "r_squared"},
    {with(kPairs, "what is r cubed?"), "ie_regression_forecast", nullptr},
    {with(kSeason, "Best quantity to stock?"), "ie_newsvendor_poisson", "Q"},
    {with(kSeason, "Best quantity to return?"), "ie_newsvendor_poisson", nullptr},
};

constexpr const char* kFactorSites = "Factor weights 0.5, 0.3, 0.2; site A scores 60, 80, 70; site B 75, 65, 85. ";
constexpr const char* kMonthlyCosts = "Fixed costs 4,000 a month, price 25, variable cost 9 per unit. ";
constexpr const char* kPilot = "A pilot study gave a mean cycle of 2.5 min with a standard deviation of 0.3 min. ";

// A site that comes out on top, the volume where losses stop, where the process sits on the sigma
// scale and a count of observations asked by "how many observations" alone.
const Row kOutcomeNames[] = {
    {with(kFactorSites, "Which site comes out on top?"), "ie_factor_rating", "best_site"},
    {with(kFactorSites, "Which site comes out at the bottom?"), "ie_factor_rating", nullptr},
    {with(kMonthlyCosts, "At what volume do we stop losing money?"), "ie_break_even", "break_even_units"},
    {with(kMonthlyCosts, "At what volume do we stop making money?"), "ie_break_even", nullptr},
    {with(kForms, "Where are we on the sigma scale?"), "ie_dpmo_sigma_level", "sigma_level"},
    {with(kForms, "Where are we on the price scale?"), "ie_dpmo_sigma_level", nullptr},
    {with(kPilot, "How many observations for +/-5% at 95% confidence?"), "ie_time_study_sample_size", "sample_size"},
    {with(kPilot, "How many breaks for +/-5% at 95% confidence?"), "ie_time_study_sample_size", nullptr},
};

TEST(AskEverydayResultWords, AForecastIsAskedByThePeriodItIsFor) { ie::testing::expect_asked(kForecastByPeriod); }

TEST(AskEverydayResultWords, AResultIsAskedByItsEverydayName) {
  ie::testing::expect_asked(kEverydayNames);
  ie::testing::expect_asked(kMoreEverydayNames);
  ie::testing::expect_asked(kOutcomeNames);
}

}  // namespace
}  // namespace ask_everyday_result_words_test
}  // namespace ie
