// "Sell", the verb a shop writes its demand with ("we sell about 1,500 a week"), names the mean
// demand of a safety stock and of an order-up-to level as it names an EOQ's.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_verbs_of_stock_demand_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kVerbsOfStockDemand[] = {
    {"We sell about 1,500 units a week with a standard deviation of 250 a week, and the lead time is 2 weeks. What safety stock gives 95% service?",
     "ie_safety_stock", R"({"mean_demand":1500,"sd_demand":250,"lead_time":2,"service_level":0.95})"},
    {"We review the filter cage every 3 weeks and the supplier needs 1 week to deliver. We sell about 200 filters a week with a standard deviation of 45, and want 97% service. What level do we order up to?",
     "ie_order_up_to_level", R"({"mean_demand":200,"sd_demand":45,"review_period":3,"lead_time":1,"service_level":0.97})"},
    // Guards: a price beside the demand is no demand, though "sell" is written by it; a kanban loop's
    // use per day beside a time in hours, with no working hours per day, stays unread.
    {"We sell them at $40 each. Weekly demand averages 300 with a standard deviation of 60, and the supplier needs 2 weeks to deliver. Safety stock for 95% service?",
     "ie_safety_stock", R"({"mean_demand":300,"sd_demand":60,"lead_time":2,"service_level":0.95})", false},
    {"We use 600 clips per day, a bin holds 40 clips and a bin takes 3 hours to come back full. How many kanbans?",
     "ie_kanban_count", R"({"container_size":40})", false},
};
// clang-format on

TEST(AskVerbsOfStockDemand, AVerbOfUseNamesTheDemand) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kVerbsOfStockDemand), false), 0u);
}

}  // namespace
}  // namespace ask_verbs_of_stock_demand_test
}  // namespace ie
