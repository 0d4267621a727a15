// A result is asked for in the words its users say it in: the question that asks for it ("how many
// should we stock", "what do we expect next month", "how big should a production run be"), its
// everyday name ("the chance of running out", "the fraction out of spec") and its common
// abbreviation. A clause with a word more or another ("how many should we sell", "the forecast for
// next year" of monthly data) asks for something the capability does not give, and stays refused.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "asked_rows.h"
#include "lib/reader.h"

namespace ie {
namespace ask_asked_in_own_words_test {

// The values are the ones these capabilities read already; only the asked words differ.
constexpr const char* kNormal =
    "Newsvendor: selling price 10, unit cost 6, average daily demand 500, standard deviation 100, salvage value 2. ";
constexpr const char* kPoisson = "Newsvendor with Poisson demand: selling price 20, unit cost 8, average demand 12. ";
constexpr const char* kUniform =
    "Newsvendor with uniform demand: selling price 12, unit cost 7, demand between 100 and 300, salvage value 3. ";
constexpr const char* kDiscrete =
    "Newsvendor with discrete demand: selling price 10, unit cost 4, demand values 20, 30, 40, 50 with probabilities "
    "0.2, 0.3, 0.3, 0.2. ";
constexpr const char* kEpq =
    "Economic production quantity: we sell 12,000 units a year, the plant can make 48,000 a year, a setup costs $400 "
    "and holding is $3 per unit per year. ";
constexpr const char* kEoq = "EOQ: annual demand 1200, ordering cost 100, holding cost 6 per unit per year. ";

constexpr const char* kXbarR = "Subgroups of 5: x double bar 50 and r bar 2. ";
constexpr const char* kPSamples =
    "P chart from samples: defective counts 3, 5, 2, 4, 12, 3, 4, 2, 5, 3, sample size 100. ";
constexpr const char* kFraction =
    "Fraction nonconforming: process mean 10.1, standard deviation 0.12, lower spec 9.7, upper spec 10.5. ";
constexpr const char* kSampling =
    "Single sampling plan: sample size 50, acceptance number 1, lot fraction defective 2%, lot size 2000. ";

constexpr const char* kMoving =
    "Moving average forecast: monthly demand 120, 135, 128, 142, 150, 147, periods averaged 3. ";
constexpr const char* kSmoothing =
    "Exponential smoothing: weekly demand 142, 153, 136, 150, alpha 0.2, initial forecast 140. ";

constexpr const char* kLearningUnit = "Learning curve with first unit time 100, learning rate 0.8 and unit number 8. ";
constexpr const char* kBreakEven = "Break-even: fixed costs 10000, selling price 25, variable cost 15. ";

using Row = ie::testing::AskedRow;

const Row kInventory[] = {
    {std::string(kNormal) + "How many should we stock?", "ie_newsvendor_normal", "Q"},
    {std::string(kNormal) + "How many should we order?", "ie_newsvendor_normal", "Q"},
    {std::string(kNormal) + "How many cakes should we bake?", "ie_newsvendor_normal", "Q"},
    {std::string(kPoisson) + "How many should we stock?", "ie_newsvendor_poisson", "Q"},
    {std::string(kPoisson) + "What is the chance of running out?", "ie_newsvendor_poisson", "stockout_probability"},
    {std::string(kPoisson) + "Optimal stock and the chance of a stockout?", "ie_newsvendor_poisson", "Q"},
    {std::string(kUniform) + "How much should we order?", "ie_newsvendor_uniform", "Q"},
    {std::string(kUniform) + "What quantity maximizes expected profit?", "ie_newsvendor_uniform", "Q"},
    {std::string(kDiscrete) + "How many should we buy?", "ie_newsvendor_discrete", "Q"},
    {std::string(kEpq) + "How big should a production run be?", "ie_epq", "Q"},
    {std::string(kEpq) + "How large should a batch be?", "ie_epq", "Q"},
    // The common abbreviation of the result the capability is named after.
    {std::string(kEpq) + "What is the EPQ?", "ie_epq", "Q"},
    {std::string(kEoq) + "What is the EOQ?", "ie_eoq", "Q"},
    // The amount ordered each time is the order quantity, not the time between orders.
    {std::string(kEoq) + "How much should we order each time?", "ie_eoq", "Q"},
    {std::string(kEoq) + "How much should we order at a time?", "ie_eoq", "Q"},
    // Asked for something no result of these is.
    {std::string(kNormal) + "How many should we sell?", "ie_newsvendor_normal", nullptr},
    {std::string(kPoisson) + "How many should we stock and sell?", "ie_newsvendor_poisson", nullptr},
    {std::string(kPoisson) + "What is the chance of running out twice?", "ie_newsvendor_poisson", nullptr},
    {std::string(kEpq) + "How big should the warehouse be?", "ie_epq", nullptr},
    {std::string(kEoq) + "How many should we sell?", "ie_eoq", nullptr},
};

const Row kQuality[] = {
    {std::string(kXbarR) + "What are the control limits?", "ie_xbar_r_limits", "xbar_ucl"},
    {std::string(kPSamples) + "Are any samples out of control?", "ie_p_chart_from_samples", "out_of_control"},
    {std::string(kPSamples) + "Which samples are out of control?", "ie_p_chart_from_samples", "out_of_control"},
    {std::string(kFraction) + "What fraction is out of spec?", "ie_fraction_nonconforming", "fraction_out"},
    {std::string(kFraction) + "What fraction falls outside the specification?", "ie_fraction_nonconforming",
     "fraction_out"},
    {std::string(kSampling) + "What is the probability of accepting the lot?", "ie_acceptance_sampling",
     "probability_accept"},
    {std::string(kSampling) + "What is the probability of accepting it, and the AOQ?", "ie_acceptance_sampling",
     "probability_accept"},
    // Asked for something no result of these is.
    {std::string(kXbarR) + "What are the warning limits?", "ie_xbar_r_limits", nullptr},
    {std::string(kPSamples) + "Are any samples out of spec?", "ie_p_chart_from_samples", nullptr},
    {std::string(kFraction) + "What fraction is out of control?", "ie_fraction_nonconforming", nullptr},
    {std::string(kSampling) + "What is the probability of accepting two lots?", "ie_acceptance_sampling", nullptr},
};

const Row kForecasting[] = {
    {std::string(kMoving) + "What do we expect next month?", "ie_moving_average_forecast", "forecast"},
    {std::string(kMoving) + "What is the forecast for next month?", "ie_moving_average_forecast", "forecast"},
    {std::string(kSmoothing) + "What do we expect next week?", "ie_exponential_smoothing", "forecast"},
    // The next period of monthly values is no year; what is expected of another quantity is not
    // the forecast.
    {std::string(kMoving) + "What do we expect next year?", "ie_moving_average_forecast", nullptr},
    {std::string(kMoving) + "What is the forecast for next year?", "ie_moving_average_forecast", nullptr},
    {std::string(kSmoothing) + "What profit do we expect next week?", "ie_exponential_smoothing", nullptr},
};

const Row kLearningAndBreakEven[] = {
    {std::string(kLearningUnit) + "What is the time of that unit?", "ie_learning_curve_unit", "unit_time"},
    {std::string(kBreakEven) + "What sales do we need to break even?", "ie_break_even", "break_even_revenue"},
    {std::string(kBreakEven) + "How many units do we need to sell to break even?", "ie_break_even",
     "break_even_units"},
    // Asked for something no result of these is.
    {std::string(kLearningUnit) + "What will the tooling cost?", "ie_learning_curve_unit", nullptr},
    {std::string(kBreakEven) + "What sales do we need to double the profit?", "ie_break_even", nullptr},
};

constexpr const char* kStores = "Stores sit at x = 2, 8, 5 and y = 3, 5, 9, with loads of 40, 25 and 60. ";
constexpr const char* kThreeMachines =
    "Johnson's rule: machine 1: 8, 6, 7 and 9 min; machine 2: 3, 4, 2 and 5 min; machine 3: 6, 9, 5 and 7 min. ";

// A place asked for by where it goes, by the method's own name, or by the distance it measures; the
// order of three machines in series.
const Row kLocationAndFlowShops[] = {
    {std::string(kStores) + "Where should the warehouse go by the centre of gravity method?", "ie_center_of_gravity",
     "x"},
    {std::string(kStores) + "Center of gravity?", "ie_center_of_gravity", "x"},
    {std::string(kStores) + "Find the centre of gravity.", "ie_center_of_gravity", "x"},
    {std::string(kStores) + "Where should the hub go to minimise the total straight-line (Euclidean) distance?",
     "ie_weber_location", "x"},
    {std::string(kThreeMachines) + "The three machines are in series. Best sequence?", "ie_johnson_three_machine",
     "sequence"},
    {"Three machines in series. Times on machine 1: 8, 6, 7 and 9 min; machine 2: 3, 4, 2 and 5 min; machine 3: 6, "
     "9, 5 and 7 min. Best order by Johnson's rule?",
     "ie_johnson_three_machine", "sequence"},
    // Asked for something no result of these is.
    {std::string(kStores) + "What will the new warehouse cost to build?", "ie_center_of_gravity", nullptr},
};

TEST(AskAskedInOwnWords, StockQuestionsAskForTheOrderQuantity) { ie::testing::expect_asked(kInventory); }
TEST(AskAskedInOwnWords, QualityResultsAreAskedByTheirEverydayNames) { ie::testing::expect_asked(kQuality); }
TEST(AskAskedInOwnWords, WhatIsExpectedOfTheNextPeriodIsTheForecast) { ie::testing::expect_asked(kForecasting); }
TEST(AskAskedInOwnWords, UnitCostsAndBreakEvenSalesAreAskedInUsersWords) { ie::testing::expect_asked(kLearningAndBreakEven); }
TEST(AskAskedInOwnWords, ALocationAndAFlowShopOrderAreAskedInUsersWords) { ie::testing::expect_asked(kLocationAndFlowShops); }

}  // namespace ask_asked_in_own_words_test
}  // namespace ie
