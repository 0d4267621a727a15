// Call-centre staffing as supervisors write it: the handle time by its initials ("AHT 4 min") is
// the time one agent spends on a call, so the service rate is its reciprocal; the calls "come in"
// at the arrival rate; "answer 80% within 20 s" is the service level and its target time. A handle
// time with no unit says no rate (guard row); written in full it was read before and stays so.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_staffing_words_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kHandleTimeByItsInitials[] = {
    {"The support queue gets 200 calls an hour, AHT 4 min, and we want 80% answered within 20 seconds. How many agents?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":200,"service_rate":15,"target_time":0.005555555555555556,"target_level":0.8})", nullptr},
    {"Calls come in at 300 an hour, aht 2.5 min, answer 85% within 10 s. Agents needed?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":300,"service_rate":24,"target_time":0.002777777777777778,"target_level":0.85})", nullptr},
};

// Guard rows: a handle time with no unit, and the handle time written in full.
const Written kHandleTimeHeld[] = {
    {"Calls come in at 300 an hour, aht 2.5, answer 85% within 10 s. Agents needed?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":300,"target_time":0.002777777777777778,"target_level":0.85})", "'2.5'"},
    {"Average handle time 3 minutes, 120 calls per hour, goal: 90% of calls answered within 15 seconds. How many agents do we need?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":120,"service_rate":20,"target_time":0.004166666666666667,"target_level":0.9})", nullptr},
};
// clang-format on

TEST(AskStaffingWords, TheHandleTimeByItsInitialsGivesTheServiceRate) {
  testing::written_failures(std::span<const Written>(kHandleTimeByItsInitials), true, "handle time initials");
}

TEST(AskStaffingWords, AHandleTimeWithNoUnitOrInFullHolds) {
  testing::written_failures(std::span<const Written>(kHandleTimeHeld), true, "handle time held");
}

}  // namespace
}  // namespace ask_staffing_words_test
}  // namespace ie
