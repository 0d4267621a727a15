// The share of time a machine is up and the share it is down are two results: a question asking
// how much of the time it is down is not answered with its availability.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_up_or_down_test {

using Row = ie::testing::AskedRow;

const Row kUpOrDown[] = {
    {"MTBF is 400 hours and MTTR is 8 hours. What fraction of time is the machine down?", "ie_availability", nullptr},
    {"Our filler runs 400 hours between failures on average and a repair takes 8 hours. What share of the time is "
     "it down?",
     "ie_availability", nullptr},
    {"MTBF = 650 h, MTTR = 12 h. Fraction of time the line is down?", "ie_availability", nullptr},
    // The other state in other words: broken, idle, offline, failed, unavailable, stopped.
    {"A press runs 500 hours between failures on average and takes 20 hours to repair. What share of the time is it "
     "broken?",
     "ie_availability", nullptr},
    {"MTBF is 400 hours and MTTR is 8 hours. What fraction of time is the machine idle?", "ie_availability", nullptr},
    {"MTBF = 650 h, MTTR = 12 h. What share of time is the server offline?", "ie_availability", nullptr},
    {"MTBF is 400 hours and MTTR is 8 hours. What fraction of the time is it unavailable?", "ie_availability", nullptr},
    {"MTBF is 400 hours and MTTR is 8 hours. How much of the time is the line stopped or failed?", "ie_availability",
     nullptr},
    // A state of keeping time, neither up nor down: late, early, overdue, delayed, tardy.
    {"MTBF is 400 hours and MTTR is 8 hours. What share of the time is it late?", "ie_availability", nullptr},
    {"MTBF = 650 h, MTTR = 12 h. What fraction of the time is the line running late?", "ie_availability", nullptr},
    {"Our filler runs 400 hours between failures on average and a repair takes 8 hours. How much of the time is it "
     "overdue or delayed?",
     "ie_availability", nullptr},
    {"MTBF is 400 hours and MTTR is 8 hours. What share of the time is the press early?", "ie_availability", nullptr},
    // The state the result is of, asked as such, or no state asked at all.
    {"MTBF is 400 hours and MTTR is 8 hours. What fraction of time is the machine up?", "ie_availability",
     "availability"},
    {"MTBF is 400 hours and MTTR is 8 hours. What is the availability?", "ie_availability", "availability"},
    {"MTBF = 650 h, MTTR = 12 h. What is the uptime?", "ie_availability", "availability"},
    // "Late" beside the state the result is of, or said in a statement, asks no other state.
    {"MTBF is 400 hours and MTTR is 8 hours. What share of the time is the press up, early or late?",
     "ie_availability", "availability"},
    {"The late shift's press runs 500 hours between failures on average and takes 20 hours to repair. What is its "
     "availability?",
     "ie_availability", "availability"},
    // "Down" as the particle of a verb, or in a statement, asks no state.
    {"The compressor runs 800 hours on average before it breaks down and the crew takes 10 hours to bring it back. "
     "What is its availability?",
     "ie_availability", "availability"},
    {"A pump runs 1,200 hours between failures on average and takes 8 hours to repair. What is its availability and "
     "downtime per year?",
     "ie_availability", "availability"},
};

TEST(AskUpOrDown, TheShareOfTimeDownIsNoAvailability) { ie::testing::expect_asked(kUpOrDown); }

}  // namespace ask_up_or_down_test
}  // namespace ie
