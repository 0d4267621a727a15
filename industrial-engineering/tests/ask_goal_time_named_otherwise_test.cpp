// The time a goal of service is bounded by ("80% answered within 20 seconds") is read from the goal,
// or from the time's own name ("target answer time 30 s"). A time the question names as another
// ("talk time 4 min", "handle time 3 minutes": the time one service takes) is never that bound,
// however near the goal's share it stands: the bound is left empty and the reading says why.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_goal_time_named_otherwise_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"Chats come in at 60 an hour, talk time 4 min, service level 80%. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 60, "service_rate": 15, "target_level": 0.8})", false},
    {"Contacts arrive at 80 an hour, handle time 4 min, 75% service level. How many agents?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 80, "service_rate": 15, "target_level": 0.75})", false},
    // The goal's own time is placed.
    {"Tickets arrive at 30 an hour, average handling time 12 minutes, and 90% must be picked up within 5 minutes. How many agents?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 30, "service_rate": 5, "target_time": 0.08333333333333333, "target_level": 0.9})", true},
    {"Our desk gets 40 emails an hour and the processing time is 6 minutes per email; we aim at 80% answered within 10 minutes. Staff needed?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 40, "service_rate": 10, "target_time": 0.16666666666666666, "target_level": 0.8})", true},
};
// clang-format on

TEST(AskGoalTimeNamedOtherwise, ATimeNamedAsAnotherIsNoGoalsBound) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_goal_time_named_otherwise_test
}  // namespace ie
