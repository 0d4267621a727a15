// What one unit costs to make is written by what goes into it: "it costs $32 in parts and labour",
// "materials come to $20 a kit", "wax and wicks run $4.50 a candle". Beside a selling
// price and the fixed costs of a period, such a cost is the variable cost of a unit; rent, wages
// and overheads of a period stay the fixed cost. A cost of one of the things sold ("$15 in wood and
// screws per birdhouse", "clay and glaze cost $6 a pot") is no cost of a period, whatever it is
// spent on: it is the variable cost.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_unit_cost_parts_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCostsOfWhatGoesIntoAUnit[] = {
    {"We sell a toaster for $40, it costs $25 in parts and labour, and fixed overhead is $60,000 a year. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":60000,"price":40,"variable_cost":25})", nullptr},
    {"Each lamp sells for $30 and costs $12 in materials; fixed costs are $9,000 a month. How many lamps to break even?",
     "ie_break_even", R"({"fixed_cost":9000,"price":30,"variable_cost":12})", nullptr},
    {"Break-even point: a mug sells for $9, materials come to $4 a mug, and fixed costs are $2,500 a month.",
     "ie_break_even", R"({"fixed_cost":2500,"price":9,"variable_cost":4})", nullptr},
    {"A meal sells at $15 and costs $6 in ingredients. Fixed costs are $8,000 a month. Break-even meals per month?",
     "ie_break_even", R"({"fixed_cost":8000,"price":15,"variable_cost":6})", nullptr},
    {"Break-even quantity: price $20 a unit, direct labor and materials $11 a unit, fixed costs $45,000.",
     "ie_break_even", R"({"fixed_cost":45000,"price":20,"variable_cost":11})", nullptr},
    {"Each chair sells for $120; parts cost $70 a chair and our overhead is $10,000 a month. Break-even chairs a month?",
     "ie_break_even", R"({"fixed_cost":10000,"price":120,"variable_cost":70})", nullptr},
};
const Written kCostsPerThingSold[] = {
    {"We sell each birdhouse for $36 and it costs us $15 in wood and screws per birdhouse. The workshop rent runs $1,800 a month. Break-even birdhouses a month?",
     "ie_break_even", R"({"fixed_cost":1800,"price":36,"variable_cost":15})", nullptr},
    {"Pots sell at $28 apiece; clay and glaze cost $6 a pot and the studio rent is $2,200 a month. How many pots a month to break even?",
     "ie_break_even", R"({"fixed_cost":2200,"price":28,"variable_cost":6})", nullptr},
    {"Each stool sells for $60 and costs us $24 in timber and labour per unit; rent and salaries are $7,000 a month. Break-even volume?",
     "ie_break_even", R"({"fixed_cost":7000,"price":60,"variable_cost":24})", nullptr},
    {"Each kettle sells for $40, materials and labour come to $22 a kettle, and overhead is $8,000 a month. Break-even kettles?",
     "ie_break_even", R"({"fixed_cost":8000,"price":40,"variable_cost":22})", nullptr},
    // Two costs of a period: neither is a cost of one thing.
    {"We sell each birdhouse for $36; the workshop rent is $1,800 a month and the owner's wage $2,000 a month. Break-even?",
     "ie_break_even", R"({"price":36})", "1,800 a month"},
};
// clang-format on

TEST(AskUnitCostParts, TheCostOfWhatGoesIntoAUnitIsItsVariableCost) {
  testing::written_failures(std::span<const Written>(kCostsOfWhatGoesIntoAUnit), true, "costs of what goes into a unit");
}

TEST(AskUnitCostParts, ACostOfOneThingSoldIsNoCostOfAPeriod) {
  testing::written_failures(std::span<const Written>(kCostsPerThingSold), true, "costs per thing sold");
}

}  // namespace
}  // namespace ask_unit_cost_parts_test
}  // namespace ie
