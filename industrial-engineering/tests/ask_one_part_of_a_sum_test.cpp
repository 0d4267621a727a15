// An input the field writes as a sum of parts (an inventory position: on hand + on order -
// backorders) is not the value of one part where the question states another part too: "120 on
// hand and 40 on order" is no inventory position of 120. The input is left empty and the reading
// says which parts were stated. A value named by one part alone, or by the input's own name, is
// placed as before.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_one_part_of_a_sum_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"Periodic review: R = 7 days, L = 4 days, d = 30/day, σ = 6/day, CSL 90%. We have 120 on hand and 40 on order. What is the target level and how much should we order?",
     "ie_order_up_to_level", R"({"review_period": 7, "lead_time": 4, "mean_demand": 30, "sd_demand": 6, "service_level": 0.9, "inventory_position": 160})", false},
    {"Periodic review every 2 weeks, lead time 1 week, weekly demand 300 with standard deviation 50, service level 98%. On hand 420, on order 200. Order quantity?",
     "ie_order_up_to_level", R"({"review_period": 2, "lead_time": 1, "mean_demand": 300, "sd_demand": 50, "service_level": 0.98, "inventory_position": 620})", false},
    {"Periodic review every 2 weeks, lead time 1 week, weekly demand 300 with standard deviation 50, service level 98%. 420 on hand, 30 backordered. Order quantity?",
     "ie_order_up_to_level", R"({"review_period": 2, "lead_time": 1, "mean_demand": 300, "sd_demand": 50, "service_level": 0.98, "inventory_position": 390})", false},
    // One part alone, or the input by its own name.
    {"Periodic review every 2 weeks, lead time 1 week, weekly demand 300 with standard deviation 50, service level 98%. We have 420 on hand. Order quantity?",
     "ie_order_up_to_level", R"({"review_period": 2, "lead_time": 1, "mean_demand": 300, "sd_demand": 50, "service_level": 0.98, "inventory_position": 420})", true},
    {"Periodic review every 2 weeks, lead time 1 week, weekly demand 300 with standard deviation 50, service level 98%. Inventory position 620. Order quantity?",
     "ie_order_up_to_level", R"({"review_period": 2, "lead_time": 1, "mean_demand": 300, "sd_demand": 50, "service_level": 0.98, "inventory_position": 620})", true},
};
// clang-format on

TEST(AskOnePartOfASum, OnePartStatedBesideAnotherIsNotTheSum) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_one_part_of_a_sum_test
}  // namespace ie
