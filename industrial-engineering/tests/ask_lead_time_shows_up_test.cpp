// What is ordered "shows up" after the lead time ("an order takes 6 days to show up", "the truck
// shows up 3 days after we place it"), as it arrives or is delivered after it.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_lead_time_shows_up_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kLeadTimeShowsUp[] = {
    {"We go through 25 cases a day and an order takes 6 days to show up. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":6})"},
    {"We check the stockroom every 2 weeks and the supplier's truck takes 1 week to show up. We sell 300 filters a week with a standard deviation of 70, and want 95% service. What level do we order up to?",
     "ie_order_up_to_level", R"({"mean_demand":300,"sd_demand":70,"review_period":2,"lead_time":1,"service_level":0.95})"},
    {"We use 50 kits a day with a standard deviation of 12, and an order shows up 3 days after we place it. Safety stock for 99% service?",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":12,"lead_time":3,"service_level":0.99})"},
    // Guard: a truck that shows up every few weeks gives the time between reviews, not the lead time.
    {"We use 200 filters a week with a standard deviation of 40 and the supplier needs 1 week to deliver; the truck shows up every 3 weeks and we order then. Order-up-to level for 95% service?",
     "ie_order_up_to_level", R"({"mean_demand":200,"sd_demand":40,"review_period":3,"lead_time":1,"service_level":0.95})", false},
};
// clang-format on

TEST(AskLeadTimeShowsUp, WhatShowsUpAfterTheLeadTimeNamesIt) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kLeadTimeShowsUp), false), 0u);
}

}  // namespace
}  // namespace ask_lead_time_shows_up_test
}  // namespace ie
