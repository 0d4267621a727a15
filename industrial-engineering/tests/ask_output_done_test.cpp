// The actual output of a capacity is often told by the plainest verb of doing: "we did 480",
// "this morning it averaged 4,100 an hour", "last week we fired 420 bricks". The verb says what
// the plant got done, so the value is the actual output; a design or a realistic figure keeps its
// own words ("built for", "realistically", "can do") and stays where it is.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_output_done_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kOutputDone[] = {
    {"The roaster is built for 600 kilos a day, realistically 540, and we did 480. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":600,"effective_capacity":540,"actual_output":480})", nullptr},
    {"The filler is rated at 5,000 jars an hour by design and 4,400 an hour effectively, and this morning it "
     "averaged 4,100 an hour. Utilisation and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":5000,"effective_capacity":4400,"actual_output":4100})", nullptr},
};

// Not read yet: a verb of one trade's making ("fired") as the actual output. Taken as such, it also
// placed an output made on one day against capacities of a week.
const Written kOutputOfATrade[] = {
    {"The kiln's design capacity is 500 bricks a week and its effective capacity 450, and last week we fired 420. "
     "What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":500,"effective_capacity":450,"actual_output":420})", nullptr},
};

// Guard rows: the actual output named or told by a making verb, and a realistic figure the plant
// "can do", which is its effective capacity, not its output.
const Written kOutputNamed[] = {
    {"Design capacity is 800 crates a day, effective capacity 700 crates, actual output 650 crates. "
     "Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":800,"effective_capacity":700,"actual_output":650})", nullptr},
    {"Design capacity is 800 crates a day, effective capacity 700 crates, and we turned out 640. "
     "Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":800,"effective_capacity":700,"actual_output":640})", nullptr},
    {"The press line is designed for 900 panels a day and can realistically do 810; yesterday it made 760. "
     "Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":900,"effective_capacity":810,"actual_output":760})", nullptr},
};
// clang-format on

TEST(AskOutputDone, WhatThePlantDidIsItsActualOutput) {
  testing::written_failures(std::span<const Written>(kOutputDone), true, "output done");
}

TEST(AskOutputDone, OutputsOfATradeNotReadYet) {
  testing::written_failures(std::span<const Written>(kOutputOfATrade), false, "outputs of a trade");
}

TEST(AskOutputDone, NamedOutputsAndRealisticFiguresHold) {
  testing::written_failures(std::span<const Written>(kOutputNamed), true, "named outputs");
}

}  // namespace
}  // namespace ask_output_done_test
}  // namespace ie
