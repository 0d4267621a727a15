// Two inputs whose words overlap are told apart by the words that differ: the downtime is "stop time
// within the planned time", where "planned" only points at the planned time. A time said to be planned
// is the planned time; a stop is the downtime; a planned break or lunch is the time of that break, no
// input's (guard rows). An effectiveness is a ratio of its lengths of time, the same in any one unit:
// stated in more than one unit, they are brought into the unit written most, or where each unit is
// written once into the unit of the downtime, each conversion named.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_words_naming_another_input_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kPlannedAndStopped[] = {
    {"The lathe was planned for 470 minutes and stopped for 25 minutes; its ideal cycle is 1.5 minutes and it "
     "made 280 parts, 270 of them good. What is the OEE?",
     "ie_oee", R"({"planned_time":470,"downtime":25,"ideal_cycle_time":1.5,"total_count":280,"good_count":270})", nullptr},
    {"Oven planned at 500 minutes with 45 minutes of stops; ideal cycle time 2 minutes; 210 trays made, 200 "
     "good. OEE?",
     "ie_oee", R"({"planned_time":500,"downtime":45,"ideal_cycle_time":2,"total_count":210,"good_count":200})", nullptr},
    {"So 430 minutes were planned for the filler and it lost 30 minutes to jams; the ideal cycle time is 0.4 "
     "minutes, and it made 900 parts, 870 of them good. What was the OEE?",
     "ie_oee", R"({"planned_time":430,"downtime":30,"ideal_cycle_time":0.4,"total_count":900,"good_count":870})", nullptr},
};

// Guard rows: a planned break is no planned time, and inputs written by their own names.
const Written kBreaksAndOwnNames[] = {
    {"The shift is 600 minutes with a 40-minute planned lunch; the press was down 25 minutes, its ideal cycle "
     "time is 1.5 minutes and it made 340 parts, 330 of them good. What is the OEE?",
     "ie_oee", R"({"ideal_cycle_time":1.5,"total_count":340,"good_count":330})", nullptr},
    {"The day runs 510 minutes with a 25-minute planned break; the saw stopped for 35 minutes, its ideal cycle "
     "is 2 minutes and it made 200 boards, 190 of them good. OEE?",
     "ie_oee", R"({"downtime":35,"ideal_cycle_time":2,"total_count":200,"good_count":190})", nullptr},
    {"Planned time 460 min, downtime 25 min, ideal cycle time 0.6 min, 650 pieces made and 630 good. OEE?",
     "ie_oee", R"({"planned_time":460,"downtime":25,"ideal_cycle_time":0.6,"total_count":650,"good_count":630})", nullptr},
};

const Written kThreeUnitsOnceEach[] = {
    {"Planned time 6 hours, downtime 40 minutes, ideal cycle time 12 seconds, 1500 parts made, 1450 good. OEE?",
     "ie_oee", R"({"planned_time":360,"downtime":40,"ideal_cycle_time":0.2,"total_count":1500,"good_count":1450})",
     "1 minute = 60 seconds"},
};

// A unit written twice beside another: the lengths go into it, the first stated or not.
const Written kUnitWrittenMost[] = {
    {"Planned time 8 hours, downtime 45 minutes, ideal cycle time 0.5 minutes, 800 parts made, 770 good. OEE?",
     "ie_oee", R"({"planned_time":480,"downtime":45,"ideal_cycle_time":0.5,"total_count":800,"good_count":770})",
     "1 hour = 60 minutes"},
    {"Planned time 480 minutes, downtime 1.5 hours, ideal cycle time 0.6 minutes, 600 parts made, 580 good. OEE?",
     "ie_oee", R"({"planned_time":480,"downtime":90,"ideal_cycle_time":0.6,"total_count":600,"good_count":580})",
     "1 hour = 60 minutes"},
};

// Guard rows: the unit written twice is also the first one stated and the downtime's.
const Written kUnitWrittenTwice[] = {
    {"Planned time 420 minutes, downtime 35 minutes, ideal cycle time 30 seconds, 700 parts made, 680 good. OEE?",
     "ie_oee", R"({"planned_time":420,"downtime":35,"ideal_cycle_time":0.5,"total_count":700,"good_count":680})", nullptr},
    {"Planned time 7 hours, downtime 0.5 hours, ideal cycle time 45 seconds, 500 parts made, 480 good. OEE?",
     "ie_oee", R"({"planned_time":7,"downtime":0.5,"ideal_cycle_time":0.0125,"total_count":500,"good_count":480})", nullptr},
};
// clang-format on

TEST(AskWordsNamingAnotherInput, PlannedNamesThePlannedTimeAndAStopTheDowntime) {
  testing::written_failures(std::span<const Written>(kPlannedAndStopped), true, "planned and stopped");
}

TEST(AskWordsNamingAnotherInput, PlannedBreaksAndOwnNamesHold) {
  testing::written_failures(std::span<const Written>(kBreaksAndOwnNames), true, "breaks and own names");
}

TEST(AskWordsNamingAnotherInput, ThreeUnitsOfTimeEachOnceGoIntoTheDowntimes) {
  testing::written_failures(std::span<const Written>(kThreeUnitsOnceEach), true, "three units once each");
}

TEST(AskWordsNamingAnotherInput, TheUnitWrittenMostGivesTheUnit) {
  testing::written_failures(std::span<const Written>(kUnitWrittenMost), true, "the unit written most");
}

TEST(AskWordsNamingAnotherInput, AUnitWrittenTwiceOrTwoUnitsConvert) {
  testing::written_failures(std::span<const Written>(kUnitWrittenTwice), true, "a unit written twice or two units");
}

}  // namespace
}  // namespace ask_words_naming_another_input_test
}  // namespace ie
