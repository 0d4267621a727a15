// A capability that takes any two of its quantities and gives the third (Little's law: the number
// in the system, the arrival rate and the time spent) is asked for the one the question leaves
// unstated, where the asked words name nothing else: "how many are in the branch" with an arrival
// rate and a time spent, "how long does a pallet stay" with an arrival rate and a number inside.
// Words that name another quantity ("waiting in line"), a count of something other than what
// arrives ("how many tellers") or a question stating too little keep it withheld.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_unstated_result_test {
namespace {

using Row = ie::testing::AskedRow;

// clang-format off
const Row kRows[] = {
    {"A bank branch sees 45 customers an hour and each customer spends 10 minutes inside. How many are in the branch at a time?",
     "ie_littles_law", "number_in_system"},
    {"A clinic sees 24 patients an hour and each one spends 30 minutes inside. How many patients are in the clinic on average?",
     "ie_littles_law", "number_in_system"},
    {"The museum sees 300 visitors an hour and the average number inside is 450. How long does a visitor stay?",
     "ie_littles_law", "time_in_system"},
    // Another quantity of the queue, or a count of who serves: not the number inside.
    {"A bank branch sees 45 customers an hour and each customer spends 10 minutes inside. How many are waiting in line?",
     "ie_littles_law", nullptr},
    {"A bank branch sees 45 customers an hour and each customer spends 10 minutes inside. How many tellers do we need?",
     "ie_littles_law", nullptr},
    {"A bank branch sees 45 customers an hour and each customer spends 10 minutes inside. How many customers are served?",
     "ie_littles_law", nullptr},
    {"The museum sees 300 visitors an hour and the average number inside is 450. How long does a visitor queue?",
     "ie_littles_law", nullptr},
    // One quantity stated: nothing is left to give.
    {"Each guest spends 40 minutes in the cafe. How many guests are inside on average?", "ie_littles_law", nullptr},
};
// clang-format on

TEST(AskUnstatedResult, TheQuantityLeftUnstatedIsAsked) { ie::testing::expect_asked(kRows); }

}  // namespace
}  // namespace ask_unstated_result_test
}  // namespace ie
