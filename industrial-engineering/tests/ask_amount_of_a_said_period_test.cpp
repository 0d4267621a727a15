// An amount said of one period after its value ("made 3,000 bricks last month", "packed 5,200 cartons
// this week") is the amount of that period, as it is where the clause opens with the period ("last
// month we made 3,000"). Beside rates of the same period it is set against them as it stands; beside
// rates of another period it is no amount of theirs, and how many of its period make one of theirs
// is not said: it is left unplaced, and the reading says why.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"

namespace ie {
namespace ask_amount_of_a_said_period_test {
namespace {

using testing::AnsweredRow;

// Amounts of one period beside rates of another: neither a month's bricks against a week's capacity
// nor a week's cartons against a day's are a utilisation.
const char* const kOtherPeriod[] = {
    "A kiln made 3,000 bricks last month; its design capacity is 900 bricks a week and its effective capacity 800 "
    "bricks a week. What is its capacity utilisation?",
    "The kiln made 3,000 bricks last week; its design capacity is 700 bricks a day and its effective capacity 600 "
    "bricks a day. What is its capacity utilisation?",
    "The packing line packed 5,200 cartons this week, though it is built for 20,000 cartons a month and realistically "
    "manages 18,000 a month. Utilisation and efficiency?",
};

// Guard rows: the same period on both sides is set against itself as written.
// 3,000 / 3,600; 3,000 / 4,000; 4,500 / 5,000.
const AnsweredRow kSamePeriod[] = {
    {"The kiln made 3,000 bricks last week; its design capacity is 3,600 bricks a week and its effective capacity 3,200 "
     "bricks a week. What is its capacity utilisation?",
     "ie_capacity_utilization", "utilization", 3000.0 / 3600.0},
    {"The kiln made 3,000 bricks last month; its design capacity is 4,000 bricks a month and its effective capacity "
     "3,750 bricks a month. What is its capacity utilisation?",
     "ie_capacity_utilization", "utilization", 0.75},
    {"The packing line packed 4,500 cartons this week; it is built for 5,000 cartons a week and realistically manages "
     "4,800 a week. Utilisation?",
     "ie_capacity_utilization", "utilization", 0.9},
};

TEST(AskAmountOfASaidPeriod, AnAmountOfAnotherPeriodThanTheRatesIsNotPlaced) { testing::expect_unanswered(kOtherPeriod); }

TEST(AskAmountOfASaidPeriod, AnAmountOfTheRatesOwnPeriodIsPlaced) {
  size_t failed = 0;
  for (const AnsweredRow& row : kSamePeriod) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_amount_of_a_said_period_test
}  // namespace ie
