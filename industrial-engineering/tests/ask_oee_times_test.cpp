// An effectiveness is a ratio of lengths of time: it comes out the same in any one unit. Where the
// question writes its lengths of time no unit twice ("planned 5 hours, stopped 48 minutes, an ideal
// cycle of 18 seconds"), they are brought into the unit of the downtime, each conversion named. An
// ideal rate ("75 pieces an hour") is the ideal time of one piece, its reciprocal, wherever it is
// written. A unit written twice keeps the first one stated (guard rows elsewhere), and a rate with
// no period is no rate (guard row).
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_oee_times_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kEachUnitOnce[] = {
    {"The press was planned for 5 hours, stopped for 48 minutes, has an ideal cycle time of 18 seconds and made "
     "820 parts, 790 of them good. What is the OEE?",
     "ie_oee", R"({"planned_time":300,"downtime":48,"ideal_cycle_time":0.3,"total_count":820,"good_count":790})",
     "1 hour = 60 minutes"},
    {"Planned time 540 minutes, downtime 1.5 hours, ideal cycle time 36 seconds, 640 parts made, 600 good. OEE?",
     "ie_oee", R"({"planned_time":9,"downtime":1.5,"ideal_cycle_time":0.01,"total_count":640,"good_count":600})",
     "1 hour = 3600 seconds"},
};

const Written kRateWherever[] = {
    {"Planned time 6.5 hours, 30 minutes lost to stops, ideal rate 75 pieces an hour, 380 made of which 362 good. OEE?",
     "ie_oee", R"({"planned_time":390,"downtime":30,"ideal_cycle_time":0.8,"total_count":380,"good_count":362})",
     "1 hour = 60 minutes"},
    {"Planned production time 8 hours, 55 minutes of breakdowns, ideal rate 4 parts per minute, 1,500 parts made, "
     "1,440 good. What is the OEE?",
     "ie_oee", R"({"planned_time":480,"downtime":55,"ideal_cycle_time":0.25,"total_count":1500,"good_count":1440})",
     nullptr},
};

// Guard rows: a rate with no period, and a time without a unit beside times in two units.
const Written kStaysOut[] = {
    {"Planned time 6.5 hours, 30 minutes lost to stops, ideal rate 75 pieces, 380 made of which 362 good. OEE?",
     "ie_oee", R"({"total_count":380,"good_count":362})", "'75 pieces'"},
    {"OEE with planned time 6 hours, downtime 35 minutes, ideal cycle time 0.4, total count 700, good count 680",
     "ie_oee", R"({"planned_time":6,"downtime":0.5833333333333334,"total_count":700,"good_count":680})",
     "'0.4' writes no unit of time"},
};
// clang-format on

TEST(AskOeeTimes, LengthsInUnitsEachOnceGoIntoTheDowntimes) {
  testing::written_failures(std::span<const Written>(kEachUnitOnce), true, "each unit once");
}

TEST(AskOeeTimes, AnIdealRateIsTheCycleWhereverWritten) {
  testing::written_failures(std::span<const Written>(kRateWherever), true, "rate wherever");
}

TEST(AskOeeTimes, ARateWithNoPeriodOrATimeWithNoUnitStaysOut) {
  testing::written_failures(std::span<const Written>(kStaysOut), true, "stays out");
}

}  // namespace
}  // namespace ask_oee_times_test
}  // namespace ie
