// The asked result is found whatever everyday words ask for it: "how long will the 16th take" asks
// for the time of that unit, a verb of necessity ("do we have to sell", "must we sell") asks for
// the same result as "we need to sell", a phrasal verb that sets a chart up ("Set up an EWMA chart")
// is no word the capability should know, and a question ending in a fragment that opens with a
// stated value ("95% confidence interval for the MTBF?") asks for what the fragment names. An
// operation word that writes how a value is formed ("one operating unit plus one spare") asks about
// nothing, and an imperative written as a keyword with the noun it names ("Fit a Weibull
// distribution.") asks for the capability's main result.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_asked_result_words_test {
namespace {

using Row = ie::testing::AskedRow;

TEST(AskAskedResultWords, HowLongANumberedUnitTakesAsksForItsTime) {
  const Row rows[] = {
      {"The first plane took 100,000 labour hours. On an 85% learning curve, how long will the 16th take?",
       "ie_learning_curve_unit", "unit_time"},
      {"The first unit took 40 hours and the learning rate is 80%. How long will the 8th unit take?",
       "ie_learning_curve_unit", "unit_time"},
      {"On a 75% learning curve the first boat took 1,200 hours. How long will the 4th take?", "ie_learning_curve_unit",
       "unit_time"},
      {"With a 90% learning curve and 30 minutes for the first unit, how long does the 10th unit take?",
       "ie_learning_curve_unit", "unit_time"},
  };
  ie::testing::expect_asked(rows);
}

// On Wright's curve the average time per unit asks for the cumulative average, in its own words.
TEST(AskAskedResultWords, TheAverageTimePerUnitOnWrightsCurve) {
  const Row rows[] = {
      {"Under Wright's cumulative average curve, T1 = 48 min and learning is 90%. Average time per unit after 25 units?",
       "ie_learning_curve_cumulative_average", "cumulative_average_time"},
      {"Cumulative average learning curve: first unit 200 hours, 85% learning rate, 16 units. What is the average time "
       "per unit?",
       "ie_learning_curve_cumulative_average", "cumulative_average_time"},
      {"Cumulative average learning curve: first unit 200 hours, 85% learning rate. What is the average time per unit?",
       "ie_learning_curve_cumulative_average", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, VerbsOfNecessityAskForTheSameResult) {
  const Row rows[] = {
      {"Fixed costs are 300k per year, the unit sells at 120 and costs us 80 to make. How many units do we have to sell "
       "to make a profit of $100,000?",
       "ie_break_even", "units_for_target_profit"},
      {"Fixed costs are $50,000 a year; each unit sells for $8 and costs $3 to make. How many units must we sell to "
       "make a profit of $20,000?",
       "ie_break_even", "units_for_target_profit"},
      {"Fixed costs are $50,000 a year; each unit sells for $8 and costs $3 to make. How many units are required to "
       "break even?",
       "ie_break_even", "break_even_units"},
      {"Fixed costs are $50,000 a year; each unit sells for $8 and costs $3 to make. How many units do we have to sell "
       "to break even?",
       "ie_break_even", "break_even_units"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, APhrasalVerbSettingAChartUpIsNoWordOfTheResult) {
  const Row rows[] = {
      {"Set up an x-bar chart for samples of 4: the grand mean is 20.5 and the average range is 1.2. Control limits?",
       "ie_xbar_r_limits", "xbar_ucl"},
      {"Set up a p chart for samples of 100 with an average fraction defective of 0.04. Control limits?",
       "ie_p_chart_limits", "ucl"},
      {"Set up a u chart with 2.5 defects per unit on average and samples of 4 units. Limits?", "ie_u_chart_limits",
       "ucl"},
      {"Draw up a c chart for an average of 6 defects per unit. Control limits?", "ie_c_chart_limits", "ucl"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, AFragmentOpeningWithAStatedValueAsksForWhatItNames) {
  const Row rows[] = {
      {"The test ran until the 5th failure, accumulating 12,400 unit-hours. 95% confidence interval for the MTBF?",
       "ie_mtbf_confidence", "lower_two_sided"},
      {"Testing ran for 8,000 unit-hours with 3 failures. 90% confidence interval for the MTBF?", "ie_mtbf_confidence",
       "lower_two_sided"},
      {"Testing ran for 8,000 unit-hours with 3 failures. 90% lower confidence bound on the MTBF?",
       "ie_mtbf_confidence", "lower_one_sided"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, AnOperationWordThatFormsAValueIsNoWordOfTheResult) {
  const Row rows[] = {
      {"Cold standby: one operating unit plus one spare, failure rate 0.002 per hour, mission 500 hours. Reliability?",
       "ie_standby_redundancy", "reliability"},
      {"Cold standby: one operating unit plus two spares, failure rate 0.001 per hour, mission 1000 hours. Reliability?",
       "ie_standby_redundancy", "reliability"},
      {"One operating unit plus 3 spares in cold standby, lambda = 0.004 per hour, mission time 250 hours. Reliability "
       "of the system?",
       "ie_standby_redundancy", "reliability"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, AnImperativeOfAKeywordAndTheNounItNamesAsksForTheMainResult) {
  const Row rows[] = {
      {"Failure times in hours: 120, 190, 260, 310, 380, 450, 520. Fit a Weibull distribution.",
       "ie_weibull_median_rank_regression", "shape"},
      {"Bearings failed at 1,200, 1,900, 2,600, 3,400 and 4,500 hours. Fit a Weibull model.",
       "ie_weibull_median_rank_regression", "shape"},
      {"Fit a Weibull model to failure times of 300, 450, 700 and 1,100 hours.", "ie_weibull_median_rank_regression",
       "shape"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, AnAbbreviationOfAnInputIsAWordOfItsCapability) {
  const Row rows[] = {
      {"Our ROP is 900 and lead-time demand averages 800 with a standard deviation of 60. What cycle service level "
       "does it give?",
       "ie_service_level_from_reorder_point", "cycle_service_level"},
      {"With an ROP of 330 and lead-time demand of mean 300 and sd 25, what CSL do we get?",
       "ie_service_level_from_reorder_point", "cycle_service_level"},
      {"ROP of 1,250; demand during the lead time averages 1,100 with an sd of 90. Cycle service level?",
       "ie_service_level_from_reorder_point", "cycle_service_level"},
      // Without the spread of lead-time demand there is nothing to answer.
      {"Our ROP is 900 and lead-time demand averages 800. What cycle service level does it give?",
       "ie_service_level_from_reorder_point", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, ANegationInTheNameOfTheAskedResultIsPartOfThatName) {
  const Row rows[] = {
      {"Lead-time demand averages 800 with a standard deviation of 60 and the reorder point is 900. What is the "
       "chance of not stocking out in a cycle?",
       "ie_service_level_from_reorder_point", "cycle_service_level"},
      {"We reorder at 480 units; demand over the lead time is normal with mean 400 and standard deviation 50. "
       "What's the probability of no stockout?",
       "ie_service_level_from_reorder_point", "cycle_service_level"},
      {"The reorder point is 180 and lead-time demand has mean 150 and sd 20. Probability of not running out "
       "during a cycle?",
       "ie_service_level_from_reorder_point", "cycle_service_level"},
      // The same words without the negation ask for the opposite chance, which this capability
      // does not give; and a negation no name of the asked result holds still refuses.
      {"The reorder point is 180 and lead-time demand has mean 150 and sd 20. What's the chance of running out "
       "in a cycle?",
       "ie_service_level_from_reorder_point", nullptr},
      {"Poisson demand with mean 12, selling price 20, unit cost 9. What is the chance of not running out?",
       "ie_newsvendor_poisson", nullptr},
      {"Poisson demand with mean 12, selling price 20 and unit cost 9, no salvage. What is the probability of no "
       "stockout?",
       "ie_newsvendor_poisson", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, TheOrderQuantityOfANewsvendorIsItsBestOne) {
  const Row rows[] = {
      {"Demand ~ N(300, 60^2); p = 25, c = 10, s = 5. Order quantity?", "ie_newsvendor_normal", "Q"},
      {"Newsvendor with price 12, cost 7, salvage 3 and demand uniform between 100 and 300. What is the order "
       "quantity?",
       "ie_newsvendor_uniform", "Q"},
      {"Poisson demand with a mean of 6; we sell at 50, buy at 20 and salvage leftovers at 5. Order quantity?",
       "ie_newsvendor_poisson", "Q"},
      {"Selling price 10, unit cost 4; demand is 20, 30, 40 or 50 with probabilities 0.2, 0.3, 0.3 and 0.2. What "
       "order quantity?",
       "ie_newsvendor_discrete", "Q"},
      // Without the spread of demand there is no order quantity to give.
      {"Demand is normal with a mean of 300; p = 25, c = 10, s = 5. Order quantity?", "ie_newsvendor_normal", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, AFragmentAskingForAResultForAStatedValueAsksForWhatItNamesFirst) {
  const Row rows[] = {
      {"Weekly demand has a mean of 500 and a standard deviation of 80; the lead time averages 3 weeks with a "
       "standard deviation of 0.5 weeks. Safety stock for a 95% service level?",
       "ie_safety_stock_variable_lead_time", "safety_stock"},
      {"Demand is 40 a day with a standard deviation of 8 and the lead time is a fixed 5 days. Safety stock for 97% "
       "service?",
       "ie_safety_stock", "safety_stock"},
      {"Usage averages 120 a week with an sd of 30; the supplier takes 2 weeks. Reorder point for a 90% cycle "
       "service level?",
       "ie_safety_stock", "reorder_point"},
      // Without the lead time there is no safety stock to give.
      {"Demand is 40 a day with a standard deviation of 8. Safety stock for 97% service?", "ie_safety_stock", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, TheLetterAResultIsWrittenByAfterItsNameNamesIt) {
  const Row rows[] = {
      {"Order quantity 400; lead-time demand has mean 200 and sd 40; we want a 98% fill rate. What reorder point R "
       "should we use?",
       "ie_rq_fill_rate", "reorder_point"},
      {"Lead-time demand mean 90, sd 15, Q = 300, fill rate 99%. Reorder point R?", "ie_rq_fill_rate", "reorder_point"},
      // Without the spread of lead-time demand there is no reorder point to give.
      {"Lead-time demand mean 90, Q = 300, fill rate 99%. Reorder point R?", "ie_rq_fill_rate", nullptr},
  };
  ie::testing::expect_asked(rows);
}

}  // namespace
}  // namespace ask_asked_result_words_test
}  // namespace ie
