// An ideal rate written as things per unit of time ("120 parts per hour") where the capability
// takes the ideal time of one thing: the time is the rate's reciprocal, in the unit the question's
// other times take. A count with no period says no rate and stays unplaced.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_rate_as_cycle_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRateAsCycle[] = {
    {"Planned time 470 minutes, 30 minutes of breakdowns, ideal rate 120 parts per hour, 800 parts made, 780 good. OEE?",
     "ie_oee", R"({"planned_time":470,"downtime":30,"ideal_cycle_time":0.5,"total_count":800,"good_count":780})", nullptr},
    {"Planned time 440 minutes, 20 minutes of breakdowns, ideal speed 2 parts per minute, 760 parts made, 742 good. What's the OEE?",
     "ie_oee", R"({"planned_time":440,"downtime":20,"ideal_cycle_time":0.5,"total_count":760,"good_count":742})", nullptr},
};

// Guard row: a count with no period is no rate.
const Written kNoPeriodNoRate[] = {
    {"Planned time 470 minutes, 30 minutes of breakdowns, ideal rate 120 parts, 800 parts made, 780 good. OEE?",
     "ie_oee", R"({"planned_time":470,"downtime":30,"total_count":800,"good_count":780})", "'120 parts'"},
};
// clang-format on

TEST(AskRateAsCycle, AnIdealRateGivesTheIdealCycle) {
  testing::written_failures(std::span<const Written>(kRateAsCycle), true, "rate as cycle");
}

TEST(AskRateAsCycle, ACountWithNoPeriodStaysOut) {
  testing::written_failures(std::span<const Written>(kNoPeriodNoRate), true, "no period");
}

}  // namespace
}  // namespace ask_rate_as_cycle_test
}  // namespace ie
