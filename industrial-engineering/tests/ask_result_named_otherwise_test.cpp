// A question names the result it asks for in ways other than the words of the result's meaning: by
// the letter the capability's method defines it by, written as the unknown ("A = ?"); by the
// capability's own name written as the heading of its values, with nothing else asked; by a list of
// the results wanted ("find: MSE and bias"); by the verb its meaning's head is the noun of ("what
// does that cost us a year?"). Beside each, near-misses where the words could name something the
// capability does not give, or a value already stated, stay unanswered.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_result_named_otherwise_test {
namespace {

using Row = ie::testing::AskedRow;

// The letter the method defines a result by, written as the unknown.
const Row kMethodLetters[] = {
    {"A = ? with MTBF = 1,200 h and MTTR = 3 h", "ie_availability", "availability"},
    {"MTBF 900 hours, MTTR 45 minutes; A =?", "ie_availability", "availability"},
    {"Work sampling with p = 0.4, accuracy 0.05 and 90% confidence: n = ?", "ie_work_sampling_sample_size", "exact"},
    // Guard rows: a letter naming nothing of the capability, and the letter of a value stated.
    {"B = ? with MTBF = 1,200 h and MTTR = 3 h", "ie_availability", nullptr},
    {"Demand 5,000 a year, $60 per order, $2.50 to hold a unit for a year, $8 a unit, ordering 400 at a time. Q = ?",
     "ie_inventory_total_cost", nullptr},
};

TEST(AskResultNamedOtherwise, TheLetterTheMethodDefinesIsTheResultAsked) { ie::testing::expect_asked(kMethodLetters); }

// The capability's name or keyword heading its values, in a question that asks nothing else.
const Row kNamedHeadings[] = {
    {"Taguchi capability: mean 20.1, sd 0.15, target 20.0, LSL 19.4, USL 20.6.", "ie_cpm_taguchi", "cpm"},
    {"Tabular CUSUM: target 50, k = 0.5, h = 4, readings 50.2, 49.7, 51.1, 51.8, 52.3.", "ie_tabular_cusum",
     "final_c_plus"},
    {"Largest candidate rule. Cycle time 12 min; tasks 1 to 4 take 5, 7, 3 and 6 min; 1 before 2, 2 before 3, 3 "
     "before 4.",
     "ie_largest_candidate_rule", "efficiency"},
    {"Johnson's rule: machine 1 times 5, 2, 6, 3; machine 2 times 4, 6, 2, 7.", "ie_johnson_two_machine", "makespan"},
    // Guard rows: a value missing; a question after the heading that asks for something else; a
    // heading two capabilities share.
    {"Taguchi capability: mean 20.1, sd 0.15, target 20.0, USL 20.6.", "ie_cpm_taguchi", nullptr},
    {"Largest candidate rule, cycle time 12 min: tasks 1 to 4 take 5, 7, 3 and 6 min; 1 before 2, 2 before 3, 3 "
     "before 4. Which task is the slowest?",
     "ie_largest_candidate_rule", nullptr},
    {"Line balancing, cycle time 12 min: tasks 1 to 4 take 5, 7, 3 and 6 min; 1 before 2, 2 before 3, 3 before 4.",
     "ie_largest_candidate_rule", nullptr},
};

TEST(AskResultNamedOtherwise, TheNameHeadingItsValuesAsksForWhatItGives) { ie::testing::expect_asked(kNamedHeadings); }

// Several results asked in a list: the answer leads with the first.
const Row kListedResults[] = {
    {"given: actual 200, 215, 190, 205; forecast 210, 200, 195, 200. find: MSE and bias", "ie_forecast_errors", "mse"},
    {"Two units in series with failure rates 3e-6 and 7e-6 per hour. MTBF and system failure rate?", "ie_system_failure_rate",
     "mtbf"},
    {"Johnson's rule, two machines. given: M1 4, 2, 7, 5; M2 6, 3, 2, 8. find: makespan, sequence",
     "ie_johnson_two_machine", "makespan"},
    // A closing question that is nothing but the list.
    {"Bearings failed at 140, 220, 300, 390 and 510 hours. Weibull by median-rank regression: eta and beta?",
     "ie_weibull_median_rank_regression", "scale"},
    {"Four boards in series have failure rates of 2e-6, 5e-6, 1e-6 and 3e-6 per hour. MTBF, system failure rate and "
     "reliability at 10,000 h?",
     "ie_system_failure_rate", "mtbf"},
    // Guard rows: one item of the list is nothing the capability gives.
    {"Bearings failed at 140, 220, 300, 390 and 510 hours. Weibull by median-rank regression: eta and warranty cost?",
     "ie_weibull_median_rank_regression", nullptr},
    {"Four boards in series have failure rates of 2e-6, 5e-6, 1e-6 and 3e-6 per hour. MTBF, system failure rate and "
     "repair cost at 10,000 h?",
     "ie_system_failure_rate", nullptr},
    {"given: actual 200, 215, 190, 205; forecast 210, 200, 195, 200. find: MSE and the seasonal index",
     "ie_forecast_errors", nullptr},
    {"Two units in series with failure rates 3e-6 and 7e-6 per hour. MTBF and MTTR?", "ie_system_failure_rate", nullptr},
    // A name joining two results with "and", written as the heading of a statement, asks for neither.
    {"Failure rate and MTBF of a series system with failure rates 4e-6, 1e-6 and 2e-6 per hour, time 5,000 h - service "
     "life?",
     "ie_system_failure_rate", nullptr},
};

TEST(AskResultNamedOtherwise, AListOfResultsLeadsWithTheFirst) { ie::testing::expect_asked(kListedResults); }

// The verb of the noun a result's meaning is headed by, asked of the whole policy.
const Row kResultVerbs[] = {
    {"Annual demand 6,000 valves, ordering cost $40, holding cost $1.20 per valve per year, order quantity 500. What "
     "does this cost us a year?",
     "ie_inventory_total_cost", "total_cost"},
    {"Usage is 9,000 filters a year; each order costs $30, a filter costs $0.90 a year to hold and we order 750 at a "
     "time. What will that cost annually?",
     "ie_inventory_total_cost", "total_cost"},
    // Guard row: the verb asked of one part of the cost, which is another result.
    {"Annual demand 6,000 valves, ordering cost $40, holding cost $1.20 per valve per year, order quantity 500. What "
     "does holding cost us a year?",
     "ie_inventory_total_cost", nullptr},
};

TEST(AskResultNamedOtherwise, TheVerbOfTheResultsNounAsksForIt) { ie::testing::expect_asked(kResultVerbs); }

// The asked words after a clause that states a value ("At 2% defective, what's ..."), after a
// question's auxiliary and a subject of several words ("what ... do these points give"), or in a
// question that opens with a number sign ("# of kanbans?") before its values.
const Row kAskedHeads[] = {
    {"Lots of 1,500 bearings arrive; we inspect 60 and accept when 2 or fewer are defective. At 2% defective, what's "
     "the AOQ?",
     "ie_acceptance_sampling", "aoq"},
    {"A lot of 3,000 seals, a sample of 125 and an acceptance number of 3. With lots at 1% defective, what's the "
     "probability of acceptance?",
     "ie_acceptance_sampling", "probability_accept"},
    {"Unit 1 took 100 h, unit 2 took 84 h, unit 4 took 71 h and unit 8 took 60 h. What learning rate do those four "
     "units give?",
     "ie_learning_curve_fit", "learning_rate"},
    {"Our reorder point is 1,200 and lead-time demand averages 1,000 with a standard deviation of 120. What service "
     "level does this reorder point give us?",
     "ie_service_level_from_reorder_point", "cycle_service_level"},
    {"# of kanbans? demand 300 parts/hr, refill lead time 2 hr, bin = 60 parts, safety 5%", "ie_kanban_count",
     "kanbans"},
    // Guard rows: the asked words name nothing the capability gives.
    {"Lots of 1,500 bearings arrive; we inspect 60 and accept when 2 or fewer are defective. At 2% defective, what's "
     "the warranty cost?",
     "ie_acceptance_sampling", nullptr},
    {"Unit 1 took 100 h, unit 2 took 84 h, unit 4 took 71 h and unit 8 took 60 h. What overtime cost do those four "
     "units give?",
     "ie_learning_curve_fit", nullptr},
    {"# of forklifts? demand 300 parts/hr, refill lead time 2 hr, bin = 60 parts, safety 5%", "ie_kanban_count",
     nullptr},
};

TEST(AskResultNamedOtherwise, TheAskedWordsAfterAStatedClauseOrASubject) { ie::testing::expect_asked(kAskedHeads); }

// The period after the last one stated ("this week" after "last week"), asked for by the verb of
// the forecast.
const Row kThisPeriodForecasts[] = {
    {"For last week the forecast was 96 orders and we actually shipped 104. Using alpha = 0.4, what should we forecast "
     "for this week?",
     "ie_exponential_smoothing", "forecast"},
    {"For last month the forecast was 410 bookings and we actually took 436. With a smoothing constant of 0.3, what "
     "should we forecast for this month?",
     "ie_exponential_smoothing", "forecast"},
    // Guard rows: no period stated as the last one; a period that is no step of the series; a verb
    // that is not the forecast's.
    {"The forecast was 96 orders and we actually shipped 104. Using alpha = 0.4, what should we forecast for this "
     "week?",
     "ie_exponential_smoothing", nullptr},
    {"For last week the forecast was 96 orders and we actually shipped 104. Using alpha = 0.4, what should we forecast "
     "for the whole year?",
     "ie_exponential_smoothing", nullptr},
    {"For last week the forecast was 96 orders and we actually shipped 104. Using alpha = 0.4, what should we charge "
     "for this week?",
     "ie_exponential_smoothing", nullptr},
};

TEST(AskResultNamedOtherwise, ThisPeriodAfterTheLastIsTheForecastAsked) { ie::testing::expect_asked(kThisPeriodForecasts); }

}  // namespace
}  // namespace ask_result_named_otherwise_test
}  // namespace ie
