// Takt questions as a plant says them: the customer pulls so many a day or a shift, and that is the
// demand. Guard rows: "work" names the work content as often as the hours worked, so a cell that
// "works 8 hours a day" gives no time available by that word, and inputs written by their own words
// hold.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_takt_words_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kPulled[] = {
    {"Customers pull 360 valves a day and the line runs 420 minutes a day. What is the takt time?",
     "ie_takt_time", R"({"available_time":420,"demand":360})", nullptr},
    {"Our customer pulls 75 gearboxes a shift and the cell runs 450 minutes a shift. What takt time should we "
     "work to?",
     "ie_takt_time", R"({"available_time":450,"demand":75})", nullptr},
};

// Guard rows: hours a cell "works" stay unplaced, as does what a customer "takes" (a verb of time
// as often: "the crew takes a 30-minute lunch"); own words hold.
const Written kWorkedAndOwnWords[] = {
    {"The assembly cell is staffed 450 minutes a shift and the customer takes 150 pumps a shift. Takt time?",
     "ie_takt_time", R"({"available_time":450})", "150 pumps"},
    {"The customer pulls 640 hinges a day and the cell works 8 hours a day. What takt time do we need?",
     "ie_takt_time", R"({"demand":640})", "8 hours a day"},
    {"The work elements sum to 16 minutes, the line runs 420 minutes a day and we need 105 units a day. What "
     "is the takt time and the minimum number of stations?",
     "ie_takt_time", R"({"available_time":420,"demand":105,"total_task_time":16})", nullptr},
    {"The line runs 480 minutes a day, we need 120 units a day and the tasks total 20 minutes. What is the "
     "minimum number of stations?",
     "ie_takt_time", R"({"available_time":480,"demand":120,"total_task_time":20})", nullptr},
};
// clang-format on

TEST(AskTaktWords, ThePulledAmountIsTheDemand) {
  testing::written_failures(std::span<const Written>(kPulled), true, "pulled");
}

TEST(AskTaktWords, WorkedHoursAndOwnWordsHold) {
  testing::written_failures(std::span<const Written>(kWorkedAndOwnWords), true, "worked hours and own words");
}

}  // namespace
}  // namespace ask_takt_words_test
}  // namespace ie
