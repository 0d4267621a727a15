// Breaks written beside shifts ("2 shifts of 8 hours with two 15-minute breaks per shift") come off
// the time available for work where it is plain which shifts they belong to: "per shift", "each",
// "each shift" after the breaks as before them, and "less" or "minus" as "with". Where it is not
// plain (breaks of several shifts written once), neither the shifts nor the breaks fill an input:
// the length of a break is never the time available, nor any other time. A lunch is a break, and
// the lunch and breaks of one shift ("with a 30-minute lunch and two 15-minute breaks") all come off
// it, into the time available for work as into the planned production time of an OEE.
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
const Written kLunchAndBreaksOfAShift[] = {
    {"One 8-hour shift minus a 30-minute lunch; the line stopped 45 minutes for jams; ideal cycle 0.75 min; 500 units made, 480 good. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":0.75,"total_count":500,"good_count":480})", nullptr},
    {"We run one 9-hour shift with a 30-minute lunch and two 15-minute breaks; demand is 400 units a day. Takt time?",
     "ie_takt_time", R"({"available_time":480,"demand":400})", nullptr},
    {"A 10-hour shift less a 40 minute lunch break and two 10-minute breaks; the press stopped 60 minutes for a die change, ideal cycle 0.5 min, 900 parts made, 870 good. OEE?",
     "ie_oee", R"({"planned_time":540,"downtime":60,"ideal_cycle_time":0.5,"total_count":900,"good_count":870})", nullptr},
    // The planned time worked out again is no time of its own.
    {"The cell runs an 8-hour shift with a 30-minute lunch, so 450 minutes are planned; it stopped 40 minutes for jams; ideal cycle 0.6 min; 600 units made, 570 good. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":40,"ideal_cycle_time":0.6,"total_count":600,"good_count":570})", nullptr},
    // A planned time stated beside the shift is the planned time; the shift and its lunch are none.
    {"OEE: an 8-hour shift with a 30-minute lunch, planned production time 420 minutes, downtime 30 minutes, ideal cycle 0.5 min, 700 made, 680 good.",
     "ie_oee", R"({"planned_time":420,"downtime":30,"ideal_cycle_time":0.5,"total_count":700,"good_count":680})", "30-minute lunch"},
    // A lunch written once beside two shifts: all of it, or each shift's, is not said.
    {"Two 8-hour shifts with a 30-minute lunch; the line stopped 45 minutes for jams; ideal cycle 0.75 min; 500 units made, 480 good. OEE?",
     "ie_oee", R"({"downtime":45,"ideal_cycle_time":0.75,"total_count":500,"good_count":480})", "30-minute lunch"},
};
// clang-format on

TEST(AskShiftBreaks, BreaksComeOffTheShiftsTheyBelongToAndAreNeverATimeOfTheirOwn) {
  testing::written_failures(std::span<const Written>(kBreaksBesideShifts), true, "breaks beside shifts");
}

TEST(AskShiftBreaks, ALunchAndTheBreaksOfOneShiftAllComeOffItsPlannedTime) {
  testing::written_failures(std::span<const Written>(kLunchAndBreaksOfAShift), true, "lunch and breaks of a shift");
}

}  // namespace
}  // namespace ask_shift_breaks_test
}  // namespace ie
