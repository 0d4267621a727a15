// A word English writes first as a verb ("run", "turn", "set"), standing as the verb of its clause
// ("the jobs run in this order", "the press can turn out 900 a day", "the oven was set up to bake
// 500"), says what a thing does, not a quantity, period or unit the question asks about: it
// withholds no answer though a lesser sense of it names a period ("a run of luck", "a turn at the
// wheel"). The same word where it stands as a noun ("units per run", "a production run") names a
// period the capability may not hold, and keeps its doubt. Nor is such a verb another period beside
// the one a count is asked per ("rent runs $3,000 a month ... how many a month?").
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_verbs_in_their_place_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Efficiency: 810 / 900 = 0.9; 405 / 450 = 0.9.
// Takt time: 480 / 960 = 0.5 minutes a piece.
// Flow shop, jobs (3, 2), (4, 1), (2, 5) in that order: machine 1 ends at 3, 7, 9; machine 2 at
// 5, 8, 14.
// Cpk: min(51 - 50.2, 50.2 - 49) / (3 x 0.2) = 0.8 / 0.6 = 1.3333...
// Break-even: 4,800 / (40 - 16) = 200 lamps; 3,000 / (25 - 10) = 200 prints; 2,700 / (15 - 6) = 300
// stools.
const AnsweredRow kAnswered[] = {
    {"Our packing cell can turn out 1,000 cartons a day by design, 900 effective, and it packed 810 yesterday. "
     "Efficiency?",
     "ie_capacity_utilization", "efficiency", 0.9},
    {"The bakery was set up to bake 500 loaves a day by design, 450 effective, and yesterday it baked 405. Efficiency?",
     "ie_capacity_utilization", "efficiency", 0.9},
    {"Demand is 960 pieces a day and the available time is 480 minutes a day. What takt time should the cell run at?",
     "ie_takt_time", "cycle_time", 0.5},
    // A line is a unit of length too; as the subject of "run" it is the production line.
    {"Demand is 960 pieces a day and the available time is 480 minutes a day. What takt time should the line run at?",
     "ie_takt_time", "cycle_time", 0.5},
    {"Three jobs run in order through two machines. Job 1: 3, 2; job 2: 4, 1; job 3: 2, 5 hours. Makespan?",
     "ie_flow_shop_makespan", "makespan", 14.0},
    {"The spec is 49 to 51 and the process runs at a mean of 50.2 with a standard deviation of 0.2. Cpk?",
     "ie_process_capability", "cpk", 0.8 / 0.6},
    // A cost that "runs" to an amount: the verb names no period beside the month both are per.
    {"Rent and wages run $4,800 a month, each lamp sells for $40 and costs $16 to make. How many lamps a month to "
     "break even?",
     "ie_break_even", "break_even_units", 200.0},
    {"The studio runs to $3,000 a month; a print sells for $25 and costs $10 to make. How many prints a month to break "
     "even?",
     "ie_break_even", "break_even_units", 200.0},
    // The month the count is asked per is the one a cost written with its scale ("$2.7k") is per.
    {"The workshop lease is $2.7k a month; a stool sells for $15 and costs $6 to make. How many stools a month to break "
     "even?",
     "ie_break_even", "break_even_units", 300.0},
};

// Guard rows: the word stands as a noun naming a period no value here is per, and the question
// stays unanswered.
const char* const kUnanswered[] = {
    "Fixed costs are $4,000 a month, we sell at $20 and each unit costs $12 to make. How many units a run to break even?",
    "Fixed costs are $4,000 a month, we sell at $20 and each unit costs $12 to make. How many units each run to break "
    "even?",
    // The count is asked a month, the cost is a year's: no value here is per the month asked.
    "Rent and wages run $4,800 a year, each lamp sells for $40 and costs $16 to make. How many lamps a month to break "
    "even?",
    "The workshop lease is $2.7k a year; a stool sells for $15 and costs $6 to make. How many stools a month to break "
    "even?",
};

TEST(AskVerbsInTheirPlace, AVerbInItsPlaceWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskVerbsInTheirPlace, TheSameWordAsANounNamingAPeriodKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_verbs_in_their_place_test
}  // namespace ie
