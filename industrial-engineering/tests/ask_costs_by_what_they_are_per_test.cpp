// Where a capability splits its costs into a cost of a period and a cost of one unit, a sum of money
// is told by what it is per: "$5,600 a month" to keep the shop open is the cost of the period, "$9 a
// kite" in nylon and thread the cost of one unit, whatever the words that say what it pays for.
// Two sums of the same kind, or a sum named as another input's, leave the input to its words.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_costs_by_what_they_are_per_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kCostsByWhatTheyArePer[] = {
    // A sum of a period, its words naming no input.
    {"Keeping the bakery open costs us $5,600 a month. A loaf sells for $4 and its variable cost is $1.50. How many loaves a month to break even?",
     "ie_break_even", R"({"fixed_cost":5600,"price":4,"variable_cost":1.5})"},
    {"The studio sets us back $3,100 a month. Each mug sells for $16 and its variable cost is $6. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":3100,"price":16,"variable_cost":6})"},
    {"We pay out $72,000 a year for the workshop and the van. Each bench sells for $380 and its variable cost is $230. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":72000,"price":380,"variable_cost":230})"},
    // A sum of one thing, its words naming no input, beside a price told by its verb.
    {"Each kite sells for $28; nylon and thread run $9 a kite and our fixed overhead is $4,500 a month. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":4500,"price":28,"variable_cost":9})"},
    {"Our soap bars sell for $7 each, oils and lye come to $2.40 a bar, and the fixed costs are $3,000 a month. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":3000,"price":7,"variable_cost":2.4})"},
    {"Lamps sell at $45, every lamp takes $14 of brass and glass, and fixed costs are $6,200 a month. How many lamps to break even?",
     "ie_break_even", R"({"fixed_cost":6200,"price":45,"variable_cost":14})"},
    // Guards. Named sums stay where their names put them.
    {"Fixed costs are $8,000 a month, the price is $50 and the variable cost is $30 a unit. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":8000,"price":50,"variable_cost":30})"},
    // Two sums of a period: neither is the fixed cost alone.
    {"The workshop costs $2,000 a month and the van $900 a month. Each chair sells for $120 and its variable cost is $70. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":2900,"price":120,"variable_cost":70})", false},
    // A profit of a period is no fixed cost.
    {"Each chair sells for $120 and its variable cost is $70. We want to clear a profit of $4,000 a month. How many chairs?",
     "ie_break_even", R"({"price":120,"variable_cost":70,"target_profit":4000})", false},
    // Two sums of one thing with no price told: neither is read as the cost.
    {"Kites are $28 a kite and nylon is $9 a kite; the fixed overhead is $4,500 a month. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":4500,"price":28,"variable_cost":9})", false},
};
// clang-format on

TEST(AskCostsByWhatTheyArePer, ASumOfAPeriodOrOfOneUnitIsThatCost) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kCostsByWhatTheyArePer), false), 0u);
}

}  // namespace
}  // namespace ask_costs_by_what_they_are_per_test
}  // namespace ie
