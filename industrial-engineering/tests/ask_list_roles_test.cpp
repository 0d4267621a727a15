// Lists told by what their items are: a weight in brackets after each factor, a list whose order
// in time is written in words, an adjective after a value that names the quality an input measures.
// Each case holds every
// value the question gives an input; no input holds a value the question gives to something else.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"
#include "written_inputs.h"

namespace ie {
namespace ask_list_roles_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
// A weight in brackets after each factor's name, "(weight 0.5)" first and the bare "(0.3)" after;
// the numbers of the rows after them are labels.
const Written kBracketWeights[] = {
    {"Rate two sites on cost (weight 0.5), access (0.3) and labour (0.2). Site 1: 60, 80, 70; site 2: 75, 65, 90. "
     "Which site should we pick?",
     "ie_factor_rating", R"({"weights":[0.5,0.3,0.2],"scores":[[60,80,70],[75,65,90]]})", nullptr},
    {"Factor rating of two towns on rent (weight 40%), skills (35%) and roads (25%): Leeds scores 5, 8, 6 and York scores "
     "7, 6, 9. Which is better?",
     "ie_factor_rating", R"({"weights":[0.4,0.35,0.25],"scores":[[5,8,6],[7,6,9]]})", nullptr},
};

// The order in time of a list of weights written in words: from oldest to newest fills the list as
// written, from newest to oldest fills it turned round, as the input keeps the oldest first.
const Written kStatedOrder[] = {
    {"Weighted moving average of sales 210, 230, 220 and 250 with weights of 0.2, 0.3 and 0.5 from oldest to newest.",
     "ie_weighted_moving_average", R"({"data":[210,230,220,250],"weights":[0.2,0.3,0.5]})", nullptr},
    {"Sales were 1 200, 1 350, 1 280 and 1 400. With weights of 0.4, 0.3, 0.2 and 0.1 from newest to oldest, what is "
     "the weighted moving average forecast?",
     "ie_weighted_moving_average", R"({"data":[1200,1350,1280,1400],"weights":[0.1,0.2,0.3,0.4]})", nullptr},
    {"Orders were 40, 44, 47, 45 and 50; weights 0.6, 0.3 and 0.1, newest first. Weighted moving average forecast?",
     "ie_weighted_moving_average", R"({"data":[40,44,47,45,50],"weights":[0.1,0.3,0.6]})", nullptr},
};

// An adjective after a value that names the quality an input's noun measures ("0.9 reliable").
const Written kQualityAdjectives[] = {
    {"A jet has 3 engines and can fly on any 2. Each engine is 0.97 reliable. What is the system reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.97,"k":2,"n":3})", nullptr},
    {"A 2-out-of-3 system of sensors, each sensor 0.92 reliable. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.92,"k":2,"n":3})", nullptr},
};

// The period asked for right after data whose periods no words label ("period 7" after six values)
// is the next one: a horizon of 1 where the capability takes one, else no value left unplaced.
const Written kNextPeriod[] = {
    {"With a four-period moving average, forecast period 7 from 52, 48, 55, 60, 58, 61.",
     "ie_moving_average_forecast", R"({"data":[52,48,55,60,58,61],"periods":4})", nullptr},
    {"Linear trend forecast for period 8 from 12, 15, 17, 20, 22, 25 and 27.",
     "ie_linear_trend_forecast", R"({"data":[12,15,17,20,22,25,27],"horizon":1})", nullptr},
};
// A count of samples before the size of each ("6 samples of 100 parts") counts the list after them.
const Written kCountedLists[] = {
    {"We inspected 6 samples of 100 parts and found 3, 5, 2, 4, 6 and 1 defective. Build a p chart.",
     "ie_p_chart_from_samples", R"({"defectives":[3,5,2,4,6,1],"sample_size":100})", nullptr},
    // How often the samples are taken says nothing of their size.
    {"Weekly samples of 120 parts had 3, 5, 2, 6 and 4 defective. Set up a p chart from these samples.",
     "ie_p_chart_from_samples", R"({"defectives":[3,5,2,6,4],"sample_size":120})", nullptr},
};
// A list beside points already read from pairs, one item a point, is what each point carries,
// though its noun ("demands") is a word of the points' own inputs ("each demand point"); a list of
// another length is no such thing and stays unplaced.
const Written kListBesidePoints[] = {
    {"Find the point that minimises total weighted straight-line distance to customers at (0,0), (10,0) and (5,8) with "
     "demands of 3, 2 and 4.",
     "ie_weber_location", R"({"x":[0,10,5],"y":[0,0,8],"weights":[3,2,4]})", nullptr},
    {"Three demand points at (1,1), (5,2) and (3,6) have demands of 40, 25 and 35 units. Where should the depot go to "
     "minimise weighted straight-line distance?",
     "ie_weber_location", R"({"x":[1,5,3],"y":[1,2,6],"weights":[40,25,35]})", nullptr},
    {"Center of gravity for markets at (0,0), (10,0) and (5,8) with demands of 3, 2 and 4.",
     "ie_center_of_gravity", R"({"x":[0,10,5],"y":[0,0,8],"weights":[3,2,4]})", nullptr},
    {"Weighted median location for customers at (2,4), (8,1) and (6,7), whose demands are 12, 30 and 18, using "
     "rectilinear distance.",
     "ie_rectilinear_location", R"({"x":[2,8,6],"y":[4,1,7],"weights":[12,30,18]})", nullptr},
};
const Written kListBesidePointsOtherLength[] = {
    {"Center of gravity for markets at (0,0), (10,0) and (5,8) with demands of 3, 2, 4 and 6.",
     "ie_center_of_gravity", R"({"x":[0,10,5],"y":[0,0,8]})", nullptr},
};
// One number said for every period ("a forecast of 100 every month") beside a series of periods:
// a series of that number as long as the other. Said once, without "every" or "each", it stays
// unplaced.
const Written kSameEveryPeriod[] = {
    {"Actual sales were 90, 95, 115, 100, 125 and 140 against a forecast of 100 every month. Does the tracking signal go "
     "outside \u00b14 MAD at any point?",
     "ie_tracking_signal", R"({"actual":[90,95,115,100,125,140],"forecast":[100,100,100,100,100,100],"limit":4})", nullptr},
    {"Demand was 210, 190, 230, 250 and 240 while the forecast was 200 each week. What are the MAD and MAPE?",
     "ie_forecast_errors", R"({"actual":[210,190,230,250,240],"forecast":[200,200,200,200,200]})", nullptr},
    {"We forecast 50 units every week; actual demand was 48, 55, 61, 58. Compute the MAD.",
     "ie_forecast_errors", R"({"actual":[48,55,61,58],"forecast":[50,50,50,50]})", nullptr},
};
const Written kSaidOnce[] = {
    {"Actual sales were 90, 95, 115 and 100 against a forecast of 100. What is the MAD?",
     "ie_forecast_errors", R"({"actual":[90,95,115,100]})", nullptr},
};
// Weights of periods written heaviest first with no words of order: which period bears which weight
// is left open (the heaviest is usually the latest, the input keeps the oldest first), so they stay
// unplaced and named. Written lightest first they read as the input keeps them.
const Written kWeightsWithoutOrder[] = {
    {"Weighted moving average forecast for 12, 15, 14, 18 using weights of 0.6, 0.3 and 0.1?",
     "ie_weighted_moving_average", R"({"data":[12,15,14,18]})", "'0.6, 0.3 and 0.1'"},
    {"Sales were 100, 120, 110 and 130. With weights 0.5, 0.3, 0.2, what is the weighted moving average forecast?",
     "ie_weighted_moving_average", R"({"data":[100,120,110,130]})", "'0.5, 0.3, 0.2'"},
    {"Weighted moving average of demand 40, 42, 45 and 47 with weights of 3, 2 and 1?",
     "ie_weighted_moving_average", R"({"data":[40,42,45,47]})", "'3, 2 and 1'"},
};
const Written kWeightsLightestFirst[] = {
    {"Weighted moving average of 12, 15, 14 and 18 with weights 0.1, 0.3 and 0.6?",
     "ie_weighted_moving_average", R"({"data":[12,15,14,18],"weights":[0.1,0.3,0.6]})", nullptr},
};
// A list named by one factor of what an input multiplies ("annual demand x unit cost") is no value
// of that input: demands alone, or unit costs alone, stay unplaced; the product named reads as before.
const Written kOneFactorOfAProduct[] = {
    {"ABC classification for five items with annual demand of 500, 1200, 300, 80 and 2500 units.",
     "ie_abc_classification", R"({})", "'500, 1200, 300, 80 and 2500 units'"},
    {"Run an ABC analysis on four items whose yearly demand is 40, 900, 150 and 3000 units.",
     "ie_abc_classification", R"({})", "'40, 900, 150 and 3000 units'"},
    {"ABC analysis of items whose unit costs are $5, $12, $3 and $40.",
     "ie_abc_classification", R"({})", nullptr},
    // The factor named after the list, by the thing it counts.
    {"Do an ABC classification of five items: they sell 1,200, 300, 4,500, 80 and 650 units a year.",
     "ie_abc_classification", R"({})", "650 units"},
    {"ABC analysis: our four parts move 40, 900, 150 and 3000 units a year.",
     "ie_abc_classification", R"({})", "3000 units"},
};
const Written kTheProductNamed[] = {
    {"ABC analysis of items with annual usage values of $45,000, $3,200, $18,000 and $900.",
     "ie_abc_classification", R"({"annual_values":[45000,3200,18000,900]})", nullptr},
};
// One actual value beside the forecast made for it is a series of one observation: "we forecast 480
// and actually sold 500" smooths from 500. Without a word that it is what happened, a number left
// over is no observation, nor is an actual value with no forecast beside it.
const Written kOneActualValue[] = {
    {"Last month we forecast 480 units and actually sold 500. With \u03b1 = 0.2, what should we forecast for this month?",
     "ie_exponential_smoothing", R"({"data":[500],"alpha":0.2,"initial_forecast":480})", nullptr},
    {"Exponential smoothing with alpha 0.3: the forecast for May was 1,200 orders and the actual was 1,150. Forecast for "
     "June?",
     "ie_exponential_smoothing", R"({"data":[1150],"alpha":0.3,"initial_forecast":1200})", nullptr},
    {"Using exponential smoothing with a smoothing constant of 0.4, actual demand last week was 82 against a forecast of "
     "75. What is this week's forecast?",
     "ie_exponential_smoothing", R"({"data":[82],"alpha":0.4,"initial_forecast":75})", nullptr},
};
const Written kNoWordOfWhatHappened[] = {
    {"Exponential smoothing with alpha 0.3, a starting forecast of 200 and 17. What is the forecast?",
     "ie_exponential_smoothing", R"({"alpha":0.3,"initial_forecast":200})", "'17'"},
    {"Exponential smoothing with alpha 0.2: actual demand last month was 500. What is the forecast?",
     "ie_exponential_smoothing", R"({"alpha":0.2})", "'500'"},
};
// Mean times between failures listed for components whose failure rates are asked: each rate is
// one over its time, per the time's unit.
const Written kTimesAsRates[] = {
    {"Component MTBFs are 5,000 h, 8,000 h and 20,000 h, all in series. What is the system failure rate?",
     "ie_system_failure_rate", R"({"failure_rates":[0.0002,0.000125,0.00005]})", nullptr},
    {"In series, the MTBFs are 2000 hours, 4000 hours and 5000 hours. What is the system failure rate?",
     "ie_system_failure_rate", R"({"failure_rates":[0.0005,0.00025,0.0002]})", nullptr},
    {"Parts in series with MTTFs of 400, 1,000 and 2,500 hours. What is the failure rate of the system?",
     "ie_system_failure_rate", R"({"failure_rates":[0.0025,0.001,0.0004]})", nullptr},
    {"Component MTBFs are 5,000, 8,000 and 20,000 hours, all in series. What is the system failure rate?",
     "ie_system_failure_rate", R"({"failure_rates":[0.0002,0.000125,0.00005]})", nullptr},
    {"Three components in series have MTBFs of 2000, 4000 and 5000 hours. System failure rate?",
     "ie_system_failure_rate", R"({"failure_rates":[0.0005,0.00025,0.0002]})", nullptr},
};
// clang-format on

// Rows of scores written under a heading that names them ("Scores out of 10: Brookfield 7, 8, 6;
// Lowmoor 9, 6, 7"), each after a name the reader does not know: they are the rows of the scores,
// and none of them is the weights.
// clang-format off
const testing::MeantCase kRowsUnderAHeading[] = {
    {"Scores out of 100: Kent 72, 80, 65; Essex 85, 60, 70. Which county comes out best on factor rating?",
     "ie_factor_rating", R"({"scores": [[72, 80, 65], [85, 60, 70]]})", true},
    {"Shortlisting a plant site by factor rating. Weighting: land cost 45%, access to the port 30%, skilled labour 25%. "
     "Scores out of 10: Brookfield 7, 8, 6; Lowmoor 9, 6, 7; Upper Dale 6, 9, 8. Which site wins?",
     "ie_factor_rating", R"({"weights": [0.45, 0.3, 0.25], "scores": [[7, 8, 6], [9, 6, 7], [6, 9, 8]]})", false},
    // Lists the heading or their own words give to their inputs stay where they are.
    {"Weights: cost 0.5, access 0.3, labour 0.2. Scores: Site A 7, 9, 6; Site B 8, 6, 8. Which site wins?",
     "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[7, 9, 6], [8, 6, 8]]})", true},
    {"Factor weights: 0.5, 0.3, 0.2. Scores: Site A 7, 9, 6; Site B 8, 6, 8. Which site wins?",
     "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[7, 9, 6], [8, 6, 8]]})", true},
    {"Site scores: Oakley 8, 7, 9; Marsh End 6, 9, 7. Weighting of the factors: price 45%, transport 35%, labour 20%. "
     "Which site scores best?",
     "ie_factor_rating", R"({"weights": [0.45, 0.35, 0.2], "scores": [[8, 7, 9], [6, 9, 7]]})", true},
    {"Weighted moving average: demand for the last three months: 120, 130, 125; weights 0.5, 0.3, 0.2. Forecast?",
     "ie_weighted_moving_average", R"({"data": [120, 130, 125], "weights": [0.5, 0.3, 0.2]})", false},
};
// clang-format on

TEST(AskListRoles, ListOfWhatEachPointCarries) {
  testing::written_failures(kListBesidePoints, true, "list beside points");
  testing::written_failures(kListBesidePointsOtherLength, true, "list of another length beside points");
}

TEST(AskListRoles, OneNumberForEveryPeriod) {
  testing::written_failures(kSameEveryPeriod, true, "same every period");
  testing::written_failures(kSaidOnce, true, "said once");
}

TEST(AskListRoles, WeightsOfPeriodsWithoutOrder) {
  testing::written_failures(kWeightsWithoutOrder, true, "weights without order");
  testing::written_failures(kWeightsLightestFirst, true, "weights lightest first");
}

TEST(AskListRoles, OneFactorOfAProductIsNoValueOfIt) {
  testing::written_failures(kOneFactorOfAProduct, true, "one factor of a product");
  testing::written_failures(kTheProductNamed, true, "the product named");
}

TEST(AskListRoles, OneActualValueIsASeriesOfOne) {
  testing::written_failures(kOneActualValue, true, "one actual value");
  testing::written_failures(kNoWordOfWhatHappened, true, "no word of what happened");
}

TEST(AskListRoles, TimesBetweenFailuresAsRates) { testing::written_failures(kTimesAsRates, true, "times as rates"); }

TEST(AskListRoles, RowsUnderAHeadingAreNoWeights) { EXPECT_EQ(testing::failed_meant_cases(kRowsUnderAHeading, false), 0u); }

TEST(AskListRoles, WeightsInBracketsAfterEachFactor) { testing::written_failures(kBracketWeights, true, "bracket weights"); }

TEST(AskListRoles, ListOrderWrittenInWords) { testing::written_failures(kStatedOrder, true, "stated order"); }

TEST(AskListRoles, AdjectiveOfAnInputsQuality) { testing::written_failures(kQualityAdjectives, true, "quality adjectives"); }

// The next period is read; a period further on, which unlabelled data cannot place, stays named.
TEST(AskListRoles, PeriodRightAfterUnlabelledData) {
  testing::written_failures(kNextPeriod, true, "next period");
  for (const Written& w : kNextPeriod) {
    const qz::json::Value answer = ask(w.question);
    const qz::json::Value* message = answer.find("message");
    EXPECT_TRUE(message && message->text().find("placed in no input") == std::string::npos) << w.question;
  }
  const qz::json::Value later = ask("With a four-period moving average, forecast period 9 from 52, 48, 55, 60, 58, 61.");
  const qz::json::Value* message = later.find("message");
  EXPECT_TRUE(message && message->text().find("'period 9'") != std::string::npos) << qz::json::write(later);
}

// The count that is the list's length is read as that; a count the list does not match stays named.
TEST(AskListRoles, CountOfTheListBesideIt) {
  testing::written_failures(kCountedLists, true, "counted lists");
  for (const Written& w : kCountedLists) {
    const qz::json::Value answer = ask(w.question);
    const qz::json::Value* message = answer.find("message");
    EXPECT_TRUE(message && message->text().find("placed in no input") == std::string::npos) << w.question;
  }
  const qz::json::Value other =
      ask("We inspected 5 samples of 100 parts and found 3, 5, 2, 4, 6 and 1 defective. Build a p chart.");
  const qz::json::Value* message = other.find("message");
  EXPECT_TRUE(message && message->text().find("'5'") != std::string::npos) << qz::json::write(other);
}

// A list of weights written newest first is answered with each weight on its own period, never in
// the order it is written.
TEST(AskListRoles, StatedOrderAnswersTheQuestion) {
  const qz::json::Value r = ask(
      "Orders were 40, 44, 47, 45 and 50; weights 0.6, 0.3 and 0.1, newest first. Weighted moving average forecast?");
  ASSERT_TRUE(r.find("answer") && r.find("answer")->find("value")) << qz::json::write(r);
  EXPECT_NEAR(r.find("answer")->find("value")->as_double().value_or(0.0), 48.2, 1e-9);
}

}  // namespace
}  // namespace ask_list_roles_test
}  // namespace ie
