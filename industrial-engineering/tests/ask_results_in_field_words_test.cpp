// A result asked for in the words a planner, a quality engineer or a shop floor uses for it rather
// than its textbook name: the "economic run size" of a production lot, "how many bins" of a kanban
// loop, "how many times does stock turn", "when is everything finished".
// A question putting another word where the result's name goes asks for something the capability
// does not give, and stays unanswered.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_results_in_field_words_test {

using Row = ie::testing::AskedRow;

// Lot sizes: the economic lot of a purchase, the economic run of a production line.
const Row kLotSizes[] = {
    {"We use 4,800 valves a year, each order costs $60 to place and a valve costs $3 a year to hold. Economic lot "
     "size?",
     "ie_eoq", "Q"},
    {"Our press could make 30,000 brackets a year and assembly needs 9,000 a year. Each setup costs $180 and "
     "holding a bracket costs $0.80 a year. Economic run size?",
     "ie_epq", "Q"},
    {"Our press could make 30,000 brackets a year and assembly needs 9,000 a year. Each setup costs $180 and "
     "holding a bracket costs $0.80 a year. Economic production lot?",
     "ie_epq", "Q"},
    // A run length asked in another unit than the lot is no lot size.
    {"Our press could make 30,000 brackets a year and assembly needs 9,000 a year. Each setup costs $180 and "
     "holding a bracket costs $0.80 a year. Economic run speed?",
     "ie_epq", nullptr},
};

// The containers of a kanban loop, counted as bins.
const Row kBins[] = {
    {"The cell draws 90 housings an hour, a replenishment loop takes 3 hours, a bin carries 45 housings and we allow "
     "10% for safety. How many bins?",
     "ie_kanban_count", "kanbans"},
    {"The cell draws 90 housings an hour, a replenishment loop takes 3 hours, a bin carries 45 housings and we allow "
     "10% for safety. How many bins do we need?",
     "ie_kanban_count", "kanbans"},
    {"The cell draws 90 housings an hour, a replenishment loop takes 3 hours, a bin carries 45 housings and we allow "
     "10% for safety. How many bins are damaged?",
     "ie_kanban_count", nullptr},
};

// How many times a year stock turns over.
const Row kTurns[] = {
    {"Cost of goods sold came to $8.4M and we carried $1.4M of stock on average. How many times does our stock turn "
     "over?",
     "ie_inventory_turnover", "turnover"},
    {"Cost of goods sold came to $8.4M and we carried $1.4M of stock on average. How many times does our stock get "
     "damaged?",
     "ie_inventory_turnover", nullptr},
};

// The learning rate two units put a job on, asked as its percentage.
const Row kCurveOn[] = {
    {"Unit 10 took 48 hours and unit 40 took 33.6 hours. What learning rate is that?",
     "ie_learning_rate_from_two_units", "learning_rate"},
    {"Unit 10 took 48 hours and unit 40 took 33.6 hours. What learning percentage is that?",
     "ie_learning_rate_from_two_units", "learning_rate"},
    {"Unit 10 took 48 hours and unit 40 took 33.6 hours. What will unit 80 take?", "ie_learning_rate_from_two_units",
     nullptr},
};

// When the last job of a flow shop leaves the last machine.
const Row kAllFinished[] = {
    {"Four jobs go through sawing then sanding then staining in that order: job 1 takes 4, 3, 2; job 2 takes 3, 5, 4; "
     "job 3 takes 2, 2, 6; job 4 takes 5, 4, 3 hours. When does the last job finish?",
     "ie_flow_shop_makespan", "makespan"},
    {"Four jobs go through sawing then sanding then staining in that order: job 1 takes 4, 3, 2; job 2 takes 3, 5, 4; "
     "job 3 takes 2, 2, 6; job 4 takes 5, 4, 3 hours. When does the first job start?",
     "ie_flow_shop_makespan", nullptr},
};

// The fewest late jobs, and a process sigma written with its hat.
const Row kFewestLateAndSigmaHat[] = {
    {"With Moore's rule, jobs of 3, 5, 2 and 6 days due on days 5, 8, 9 and 12: how few of them can be late?",
     "ie_moore_hodgson", "number_late"},
    {"With Moore's rule, jobs of 3, 5, 2 and 6 days due on days 5, 8, 9 and 12: how few of them can be cheap?",
     "ie_moore_hodgson", nullptr},
    {"Subgroups of 4 readings, R-bar = 2.3. What is sigma-hat?", "ie_sigma_from_range", "sigma"},
};

// The customers waiting in line, counted: the mean number in the queue.
const Row kWaiting[] = {
    {"A single pump gets Poisson arrivals of 10 cars an hour; a fill takes 4 minutes on average with a standard "
     "deviation of 2 minutes. How many are waiting on average?",
     "ie_mg1_queue", "Lq"},
    {"A single pump gets Poisson arrivals of 10 cars an hour; a fill takes 4 minutes on average with a standard "
     "deviation of 2 minutes. How many are smiling on average?",
     "ie_mg1_queue", nullptr},
};

TEST(AskResultsInFieldWords, AnEconomicLotOrRunIsTheLotSize) { ie::testing::expect_asked(kLotSizes); }
TEST(AskResultsInFieldWords, TheBinsOfALoopAreItsKanbans) { ie::testing::expect_asked(kBins); }
TEST(AskResultsInFieldWords, HowManyTimesStockTurnsIsTheTurnover) { ie::testing::expect_asked(kTurns); }
TEST(AskResultsInFieldWords, ALearningPercentageIsTheLearningRate) { ie::testing::expect_asked(kCurveOn); }
TEST(AskResultsInFieldWords, WhenEverythingIsFinishedIsTheMakespan) { ie::testing::expect_asked(kAllFinished); }
TEST(AskResultsInFieldWords, FewestLateJobsAndSigmaHat) { ie::testing::expect_asked(kFewestLateAndSigmaHat); }
TEST(AskResultsInFieldWords, HowManyAreWaitingIsTheQueueLength) { ie::testing::expect_asked(kWaiting); }

}  // namespace ask_results_in_field_words_test
}  // namespace ie
