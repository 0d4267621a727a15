// Breaks written beside shifts ("2 shifts of 8 hours with two 15-minute breaks per shift") come off
// the time available for work where it is plain which shifts they belong to: "per shift", "each",
// "each shift" after the breaks as before them, and "less" or "minus" as "with". Where it is not
// plain (breaks of several shifts written once), neither the shifts nor the breaks fill an input:
// the length of a break is never the time available, nor any other time.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_shift_breaks_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kBreaksBesideShifts[] = {
    {"Takt time: the plant works 2 shifts of 8 hours with two 15-minute breaks per shift, demand 900 units per day.",
     "ie_takt_time", R"({"available_time":900,"demand":900})", nullptr},
    {"Takt time: the plant works 2 shifts of 8 hours a day with two 15-minute breaks per shift, demand 900 units per day.",
     "ie_takt_time", R"({"available_time":900,"demand":900})", nullptr},
    {"Takt time with 2 shifts of 8 hours less 30 minutes of breaks each, demand 900 units per day.",
     "ie_takt_time", R"({"available_time":900,"demand":900})", nullptr},
    {"Takt time with 2 shifts of 8 hours minus 30 minutes of breaks per shift and a demand of 450 units per day.",
     "ie_takt_time", R"({"available_time":900,"demand":450})", nullptr},
    {"Takt time: one 8-hour shift less two 15-minute breaks, demand 450 units per day.",
     "ie_takt_time", R"({"available_time":450,"demand":450})", nullptr},
    // Breaks of two shifts written once: all of them, or each shift's, is not said.
    {"Takt time with 2 shifts of 8 hours with 30 minutes of breaks, demand 900 units per day.",
     "ie_takt_time", R"({"demand":900})", "30 minutes of breaks"},
    {"Takt time: 2 shifts of 8 hours with two 15-minute breaks, demand 900 units per day.",
     "ie_takt_time", R"({"demand":900})", "15-minute breaks"},
    // "each day" is no shift: the breaks may be the day's.
    {"Takt time: 2 shifts of 8 hours with two 15-minute breaks each day, demand 900 units per day.",
     "ie_takt_time", R"({"demand":900})", "15-minute breaks"},
};
// clang-format on

TEST(AskShiftBreaks, BreaksComeOffTheShiftsTheyBelongToAndAreNeverATimeOfTheirOwn) {
  testing::written_failures(std::span<const Written>(kBreaksBesideShifts), true, "breaks beside shifts");
}

}  // namespace
}  // namespace ask_shift_breaks_test
}  // namespace ie
