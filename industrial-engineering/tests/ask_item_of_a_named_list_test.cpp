// A value whose words name a list input above every input of one number ("variable costs 5 and 7"
// beside a fixed cost, in a break-even over a mix of products) is an item of that list, whether or
// not the list is read: it never fills the one-number input whose words it shares ("cost"). The
// input is left empty; a value its own words name ("fixed costs are $20,000") is placed as before.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_item_of_a_named_list_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"Two products sell for 8 and 12 with variable costs 5 and 7 and bring 40% and 60% of sales. What's the break-even revenue for the mix?",
     "ie_multiproduct_break_even", R"({"prices": [8, 12], "variable_costs": [5, 7], "sales_mix": [0.4, 0.6]})", false},
    {"Products A and B sell at $15 and $25; variable costs are 9 and 14; mix 70% and 30%. Break-even sales?",
     "ie_multiproduct_break_even", R"({"prices": [15, 25], "variable_costs": [9, 14], "sales_mix": [0.7, 0.3]})", false},
    {"Two products priced 10 and 16 have variable costs 6 and 9 and make up 50% and 50% of sales. Break-even revenue for the mix?",
     "ie_multiproduct_break_even", R"({"prices": [10, 16], "variable_costs": [6, 9], "sales_mix": [0.5, 0.5]})", false},
    // The fixed cost by its own words.
    {"Two products sell for 8 and 12 with variable costs 5 and 7 and bring 40% and 60% of sales; fixed costs are $20,000. What's the break-even revenue for the mix?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 20000, "prices": [8, 12], "variable_costs": [5, 7], "sales_mix": [0.4, 0.6]})", false},
    {"Three products sell at $20, $30 and $25 with variable costs $12, $18 and $15 and a mix of 50%, 30% and 20%. Fixed costs $60,000. Break-even revenue?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 60000, "prices": [20, 30, 25], "variable_costs": [12, 18, 15], "sales_mix": [0.5, 0.3, 0.2]})", true},
};
// clang-format on

TEST(AskItemOfANamedList, AValueNamedByAListIsNoOneNumberInput) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_item_of_a_named_list_test
}  // namespace ie
