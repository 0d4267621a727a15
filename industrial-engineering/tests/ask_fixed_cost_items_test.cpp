// The fixed costs of a period are written by what they pay for: "rent and wages come to $6,000 a
// month", "our salaries and lease run to $96,000 a year", "$2,500 a month in rent and insurance".
// Beside a selling price and a variable cost per unit, such a cost is the fixed cost.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_fixed_cost_items_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kFixedCostItems[] = {
    {"Rent and wages come to $6,000 a month, each lamp sells for $40 and its variable cost is $22. How many lamps a month to break even?",
     "ie_break_even", R"({"fixed_cost":6000,"price":40,"variable_cost":22})", nullptr},
    {"Our salaries and lease run to $96,000 a year. We charge $120 a unit and the variable cost is $70 a unit. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":96000,"price":120,"variable_cost":70})", nullptr},
    {"The shop pays $2,500 a month in rent and insurance. Shirts sell for $25 and cost $10 each to make. Break-even volume per month?",
     "ie_break_even", R"({"fixed_cost":2500,"price":25,"variable_cost":10})", nullptr},
    {"The variable cost is $9 a unit, the price is $15 and the rent is $1,800 a month. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":1800,"price":15,"variable_cost":9})", nullptr},
};
// clang-format on

TEST(AskFixedCostItems, WhatAPeriodsFixedCostsPayForNamesThem) {
  testing::written_failures(std::span<const Written>(kFixedCostItems), true, "fixed cost items");
}

}  // namespace
}  // namespace ask_fixed_cost_items_test
}  // namespace ie
