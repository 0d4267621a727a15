// A result asked for in the words a shop floor, a planner or a reliability engineer uses for it:
// "total labour for 16 units", "buffer stock", "headcount", "confidence limits for the MTBF". A
// request with another word in the result's place ("total profit", "buffer space") asks for
// something the capability does not give, and stays refused.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_everyday_asked_results_test {

using Row = ie::testing::AskedRow;

// The whole of a learning curve's first units, in hours or in money.
const Row kLearningTotals[] = {
    {"The first unit took 250 hours and the learning rate is 80%. What is the total labour for 16 units?",
     "ie_learning_curve_total", "total_time"},
    {"First unit cost $5,000, learning rate 90%. What is the total cost of 10 units?", "ie_learning_curve_total",
     "total_time"},
    {"The first unit took 250 hours and the learning rate is 80%. What is the total profit for 16 units?",
     "ie_learning_curve_total", nullptr},
};

// A stock held against uncertain demand, by its everyday names.
const Row kBufferStock[] = {
    {"Daily demand averages 60 with a standard deviation of 12 and the lead time is 9 days. How much buffer stock "
     "for a 95% service level?",
     "ie_safety_stock", "safety_stock"},
    {"Daily demand averages 60 with a standard deviation of 12 and the lead time is 9 days, 95% service level. How "
     "much buffer stock do we need?",
     "ie_safety_stock", "safety_stock"},
    {"Weekly demand 300, std dev 50, lead time 2 weeks, 99% service. What buffer stock do we need?", "ie_safety_stock",
     "safety_stock"},
    {"Daily demand averages 60 with a standard deviation of 12 and the lead time is 9 days. How much buffer space "
     "for a 95% service level?",
     "ie_safety_stock", nullptr},
};

// Confidence limits with no side named are the two-sided interval's.
const Row kMtbfBounds[] = {
    {"Failure-terminated test: 6,000 unit-hours, 3 failures. 90% confidence limits for the MTBF?",
     "ie_mtbf_confidence", "lower_two_sided"},
    {"We stopped the test at 10,000 unit-hours with 2 failures. Give the 95% confidence limits on MTBF.",
     "ie_mtbf_confidence", "lower_two_sided"},
    {"We stopped the test at 10,000 unit-hours with 2 failures. Give the 95% tolerance bounds on MTBF.",
     "ie_mtbf_confidence", nullptr},
};

// The staff a queue needs, as a headcount.
const Row kHeadcount[] = {
    {"Erlang C with lambda = 100, mu = 12, target time = 0.0333 and target level = 0.8. What headcount do we need?",
     "ie_erlang_c_staffing", "servers"},
    {"Erlang C with lambda = 100, mu = 12, target time = 0.0333 and target level = 0.8. Headcount?",
     "ie_erlang_c_staffing", "servers"},
    {"Erlang C with lambda = 100, mu = 12, target time = 0.0333 and target level = 0.8. What budget do we need?",
     "ie_erlang_c_staffing", nullptr},
};

// The kanbans of a loop, asked as the containers that circulate in it.
const Row kContainers[] = {
    {"Demand is 120 parts per hour, it takes 90 minutes to replenish a container, each container holds 25 parts "
     "and we add a 10% safety factor. How many containers should circulate?",
     "ie_kanban_count", "kanbans"},
    {"Demand is 120 parts per hour, it takes 90 minutes to replenish a container, each container holds 25 parts "
     "and we add a 10% safety factor. What number of containers do we need?",
     "ie_kanban_count", "kanbans"},
    {"Demand is 120 parts per hour, it takes 90 minutes to replenish a container, each container holds 25 parts "
     "and we add a 10% safety factor. How many containers should we scrap?",
     "ie_kanban_count", nullptr},
};

// The theoretical minimum of a line's stations, asked as the fewest or smallest number of stations
// or as how many stations at least; the most stations is no result of it.
const Row kFewestStations[] = {
    {"Available time is 450 minutes, demand is 90 units and the total task time is 54 minutes. Fewest workstations?",
     "ie_takt_time", "minimum_stations"},
    {"Available time is 480 minutes, demand is 120 units and the total task time is 38 minutes. What is the smallest "
     "number of stations?",
     "ie_takt_time", "minimum_stations"},
    {"Available time is 420 minutes, demand is 60 units and the total task time is 42 minutes. How many stations at "
     "least?",
     "ie_takt_time", "minimum_stations"},
    {"Available time is 450 minutes, demand is 90 units and the total task time is 54 minutes. Minimum number of "
     "workstations?",
     "ie_takt_time", "minimum_stations"},
    {"Available time is 450 minutes, demand is 90 units and the total task time is 54 minutes. Most workstations?",
     "ie_takt_time", nullptr},
};

// A system's reliability asked as its overall reliability or by its symbol; an overall cost is no
// result of it.
const Row kOverallReliability[] = {
    {"Four components in series with reliabilities 0.99, 0.98, 0.97 and 0.995. Overall reliability?",
     "ie_series_reliability", "reliability"},
    {"Three pumps in parallel with reliabilities 0.8, 0.85 and 0.9. What is the overall reliability?",
     "ie_parallel_reliability", "reliability"},
    {"Four components in series with reliabilities 0.99, 0.98, 0.97 and 0.995. R_sys?", "ie_series_reliability",
     "reliability"},
    {"Four components in series with reliabilities 0.99, 0.98, 0.97 and 0.995. Overall cost?", "ie_series_reliability",
     nullptr},
};

// A price a cost is formed as a share of ("H = 22% of the $15 unit price") is read into that cost:
// its words ask about nothing else, whatever closes the question.
const Row kPriceReadIntoACost[] = {
    {"D = 9000 units per year, S = $50, H = 22% of the $15 unit price per year. EOQ?", "ie_eoq", "Q"},
    {"Annual demand 6,000 units, order cost $75, holding cost 20% of the $14 unit price per year. EOQ?", "ie_eoq", "Q"},
    {"D = 9000 units per year, S = $50, H = 22% of the $15 unit price per year. EOQ at the new price?", "ie_eoq",
     nullptr},
};

// A statement that opens with a parameter's assignment ("n=4 moving avg forecast on ...") asks for
// what the words after the value name; the parameter's symbol is no asked word.
const Row kAssignmentOpensTheStatement[] = {
    {"n=4 moving average forecast on 14 17 15 19 22 20", "ie_moving_average_forecast", "forecasts"},
    {"n = 3 moving average forecast for 120, 130, 125, 140", "ie_moving_average_forecast", "forecasts"},
    {"alpha=0.3, exponential smoothing on 50 52 55 53 with a first forecast of 50. Next forecast?",
     "ie_exponential_smoothing", "forecast"},
    {"alpha=0.3 exponential smoothing forecast on 50 52 55 53, first forecast 50", "ie_exponential_smoothing",
     nullptr},
    {"n=4, 14 17 15 19 22 20", "ie_moving_average_forecast", nullptr},
};

// The observations a work sample needs, asked as how many observations to be within a half-width
// written "+/-" or "±"; observers are no result of it.
const Row kObservationsWithin[] = {
    {"A pilot study shows the forklifts idle about 20% of the time. How many observations to be within +/-4 "
     "percentage points at 95% confidence?",
     "ie_work_sampling_sample_size", "sample_size"},
    {"The clerks were idle about 30% of the time in a first count. How many observations to be within ±5 percentage "
     "points with 90% confidence?",
     "ie_work_sampling_sample_size", "sample_size"},
    {"A pilot study shows the forklifts idle about 20% of the time. How many observers to be within +/-4 percentage "
     "points at 95% confidence?",
     "ie_work_sampling_sample_size", nullptr},
};

TEST(AskEverydayAskedResults, TheTotalOfALearningCurveIsAskedAsTotalLabourOrCost) {
  ie::testing::expect_asked(kLearningTotals);
}
TEST(AskEverydayAskedResults, BufferStockIsTheSafetyStock) { ie::testing::expect_asked(kBufferStock); }
TEST(AskEverydayAskedResults, ConfidenceLimitsWithNoSideAreTwoSided) { ie::testing::expect_asked(kMtbfBounds); }
TEST(AskEverydayAskedResults, TheContainersOfALoopAreItsKanbans) { ie::testing::expect_asked(kContainers); }
TEST(AskEverydayAskedResults, AHeadcountIsTheNumberOfServers) { ie::testing::expect_asked(kHeadcount); }

TEST(AskEverydayAskedResults, TheFewestStationsAreTheTheoreticalMinimum) { ie::testing::expect_asked(kFewestStations); }
TEST(AskEverydayAskedResults, AnOverallReliabilityIsTheSystems) { ie::testing::expect_asked(kOverallReliability); }
TEST(AskEverydayAskedResults, APriceReadIntoACostAsksAboutNothingElse) { ie::testing::expect_asked(kPriceReadIntoACost); }
TEST(AskEverydayAskedResults, AnOpeningAssignmentIsNoAskedWord) { ie::testing::expect_asked(kAssignmentOpensTheStatement); }
TEST(AskEverydayAskedResults, ObservationsToBeWithinAHalfWidth) { ie::testing::expect_asked(kObservationsWithin); }

}  // namespace ask_everyday_asked_results_test
}  // namespace ie
