// A service level written as the chance of not running out ("a 97% chance of not running out", "a
// 99% probability we never stock out") is that share; the chance of running out is its complement.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_chance_of_not_running_out_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kChanceOfNotRunningOut[] = {
    {"We check the kiosk every 5 days and the lead time is 2 days. We sell 70 sandwiches a day with a standard deviation of 15 and want a 97% chance of not running out. What is the order-up-to level?",
     "ie_order_up_to_level", R"({"mean_demand":70,"sd_demand":15,"review_period":5,"lead_time":2,"service_level":0.97})"},
    {"We use 120 filters a day with a standard deviation of 30 and the supplier takes 6 days to deliver. How much safety stock for a 99% chance that we do not stock out in a cycle?",
     "ie_safety_stock", R"({"mean_demand":120,"sd_demand":30,"lead_time":6,"service_level":0.99})"},
    {"We use 120 filters a day with a standard deviation of 30 and the supplier takes 6 days to deliver. We accept a 4% chance of running out in a cycle. How much safety stock?",
     "ie_safety_stock", R"({"mean_demand":120,"sd_demand":30,"lead_time":6,"service_level":0.96})"},
    // Guard: a share of something else beside the words of running out is no service level.
    {"We use 120 filters a day with a standard deviation of 30 and the supplier takes 6 days to deliver; 20% of orders run late and we must not run out more than once a year. How much safety stock at 95% service?",
     "ie_safety_stock", R"({"mean_demand":120,"sd_demand":30,"lead_time":6,"service_level":0.95})", false},
};
// clang-format on

TEST(AskChanceOfNotRunningOut, TheChanceOfNotRunningOutIsTheServiceLevel) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kChanceOfNotRunningOut), false), 0u);
}

}  // namespace
}  // namespace ask_chance_of_not_running_out_test
}  // namespace ie
