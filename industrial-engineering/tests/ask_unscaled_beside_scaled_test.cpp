// A total of money written bare beside one written with a scale ("$450k of stock ... goods costing
// 3.6"): an amount under a thousand beside thousands or millions is in a scale the question does not
// say, and the turns computed from it would be off by that scale. It is not placed, and the reading
// says why. Totals written in full, or each with its scale, are placed as before.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_unscaled_beside_scaled_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"We hold $450k of stock on average and sold goods costing 3.6 last year. Turns?",
     "ie_inventory_turnover", R"({"average_inventory": 450000})", false},
    {"Average inventory was $2.5M and cost of goods sold 12. Inventory turns?",
     "ie_inventory_turnover", R"({"average_inventory": 2500000})", false},
    {"COGS $8.4M, average inventory 600. How many turns?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 8400000})", false},
    // Each total with its scale, or written in full; amounts per unit beside a total.
    {"COGS came to $8.4M and our average inventory was $600k. How many inventory turns a year?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 8400000, "average_inventory": 600000})", true},
    {"Cost of goods sold 1,200,000 and average inventory 150,000. Turnover?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 1200000, "average_inventory": 150000})", true},
    {"Fixed costs $450k a year, price 25 and variable cost 15 per unit. Break-even quantity?",
     "ie_break_even", R"({"fixed_cost": 450000, "price": 25, "variable_cost": 15})", true},
};
// clang-format on

TEST(AskUnscaledBesideScaled, ABareTotalBesideAScaledOneIsNotPlaced) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_unscaled_beside_scaled_test
}  // namespace ie
