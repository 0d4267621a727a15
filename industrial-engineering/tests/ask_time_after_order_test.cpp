// A length of time after an order ("the supplier delivers 4 days after we order") is the lead time:
// "order" names the stock on order as well, but a length of time counts no stock.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_time_after_order_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kTimeAfterOrder[] = {
    {"We count the shelves every 10 days and the supplier delivers 4 days after we order. Daily use averages 40 boxes with a standard deviation of 9. What order-up-to level gives 97% service?",
     "ie_order_up_to_level", R"({"mean_demand":40,"sd_demand":9,"review_period":10,"lead_time":4,"service_level":0.97})"},
    {"Stock is reviewed every 2 weeks and goods arrive 1 week after we order them. We sell 300 lamps a week with a standard deviation of 60. Order-up-to level at 95% service?",
     "ie_order_up_to_level", R"({"mean_demand":300,"sd_demand":60,"review_period":2,"lead_time":1,"service_level":0.95})"},
    // Guards: a stock on order stays the inventory position; a stock is never a lead time.
    {"We review every 7 days and deliveries take 2 days. Demand is 30 units a day with a standard deviation of 8, we want 95% service, and we have 120 units on order. What is the order-up-to level?",
     "ie_order_up_to_level", R"({"mean_demand":30,"sd_demand":8,"review_period":7,"lead_time":2,"service_level":0.95,"inventory_position":120})"},
    {"We review every 7 days and have 150 units on hand and on order. Demand is 30 units a day with a standard deviation of 8 and we want 95% service. What do we order up to?",
     "ie_order_up_to_level", R"({"mean_demand":30,"sd_demand":8,"review_period":7,"service_level":0.95,"inventory_position":150})", false},
};
// clang-format on

TEST(AskTimeAfterOrder, ALengthOfTimeAfterAnOrderIsTheLeadTime) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kTimeAfterOrder), false), 0u);
}

}  // namespace
}  // namespace ask_time_after_order_test
}  // namespace ie
