// A count of units in a period whose words name no input ("At 18,000 units a year, which site costs
// less?", "We expect to ship 11,000 units a year") is the one amount of that period the capability
// still needs. Not where the count is of another input's things, is what a machine can do, or is of
// another period than the input's.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_rate_left_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kRateLeft[] = {
    {"Site North: fixed $180k a year and $7 a unit; site South: fixed $120k a year and $11 a unit. At 18,000 units a year, which site costs less?",
     "ie_location_cost_volume", R"({"fixed_costs":[180000,120000],"variable_costs":[7,11],"volume":18000})"},
    {"Site Derby: fixed $90k a year and $16 a unit; site Crewe: fixed $140k a year and $12 a unit. We hope to ship 11,000 units a year. Which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[90000,140000],"variable_costs":[16,12],"volume":11000})"},
    {"Site East: fixed $75k a year and $20 a unit; site West: fixed $95k a year and $17 a unit; site Mid: fixed $60k a year and $24 a unit. We are looking at 9k units a year. Which site is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs":[75000,95000,60000],"variable_costs":[20,17,24],"volume":9000})"},
    // Guards. A volume named as such reads as before.
    {"Site North: fixed $180k a year and $7 a unit; site South: fixed $120k a year and $11 a unit. Expected volume is 18,000 units a year. Which site costs less?",
     "ie_location_cost_volume", R"({"fixed_costs":[180000,120000],"variable_costs":[7,11],"volume":18000})"},
    // A count per month is no annual volume: the reader would need to say how many months.
    {"Site North: fixed $180k a year and $7 a unit; site South: fixed $120k a year and $11 a unit. At 1,500 units a month, which site costs less?",
     "ie_location_cost_volume", R"({"fixed_costs":[180000,120000],"variable_costs":[7,11],"volume":18000})", false},
    // A count of orders is no demand.
    {"We place 12 orders a year; each order costs $60 and holding a unit costs $3 a year. What is the economic order quantity?",
     "ie_eoq", R"({"order_cost":60,"holding_cost":3})", false},
};
// clang-format on

TEST(AskRateLeft, ACountOfUnitsInAPeriodIsTheOneAmountLeft) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kRateLeft), false), 0u);
}

}  // namespace
}  // namespace ask_rate_left_test
}  // namespace ie
