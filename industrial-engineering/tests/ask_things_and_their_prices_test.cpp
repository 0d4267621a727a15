// How practitioners write the things they count and what one of them costs: a container noun the
// question counts at a rate ("35 cartons a day ... we hold 60 cartons"), a holding cost as a share
// of the price of one thing stated in a clause of its own ("the unit cost is $12 ... we carry stock
// at 25% a year"), the cost of one thing written before its sum ("each lamp costs us $9"), and rows
// of a table labelled by the names of the things rated ("Reno 8, 6, 7 and Boise 7, 9, 5").
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_things_and_their_prices_test {
namespace {

using testing::failed_meant_cases;
using testing::MeantCase;

// A noun that can measure ("cartons", "crates", "sacks") counts things where the question counts
// them at a rate; a unit of measure GNU units defines ("litres") keeps its own reading.
const MeantCase kContainers[] = {
    {"The pharmacy goes through 12 cartons of saline a day, the wholesaler needs 3 days to deliver and we hold 20 cartons "
     "as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 12, "lead_time": 3, "safety_stock": 20})"},
    {"We ship 30 crates a day and the supplier takes 5 days to deliver. We hold 45 crates as safety stock. At what stock "
     "level should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 30, "lead_time": 5, "safety_stock": 45})"},
    {"The mill uses 25 sacks a day, the grain comes 4 days after we order it, and we keep 40 sacks in reserve as safety "
     "stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 25, "lead_time": 4, "safety_stock": 40})", false},
    // Guards: counted things and units as before.
    {"We use 50 units a day, the lead time is 4 days and we hold 80 units as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 50, "lead_time": 4, "safety_stock": 80})"},
    {"We use 40 litres a day, the lead time is 6 days and we hold 120 litres as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 40, "lead_time": 6, "safety_stock": 120})", false},
};

TEST(AskThingsAndTheirPrices, AContainerTheQuestionCountsAtARateCountsThings) {
  EXPECT_EQ(failed_meant_cases(kContainers, false), 0u);
}

// A holding cost as a share of the one price of a single thing the question states apart.
const MeantCase kUnitPriceShares[] = {
    {"We sell 6,000 lamps a year, an order costs $75 to place, the unit cost is $20 and we carry stock at 18% per annum. "
     "Economic order quantity?",
     "ie_eoq", R"({"demand": 6000, "order_cost": 75, "holding_cost": 3.6})"},
    {"Each pump costs us $250 and our carrying charge is 20% of item cost per year. We need 1,200 pumps a year and an "
     "order costs $90. Best order size?",
     "ie_eoq", R"({"demand": 1200, "order_cost": 90, "holding_cost": 50})"},
    {"EOQ: annual demand 4,000 units, order cost $60, unit price $15 and holding is 24% per year.", "ie_eoq",
     R"({"demand": 4000, "order_cost": 60, "holding_cost": 3.6})"},
    // Guards: two prices leave the share unformed; a share of a price written after it as before.
    {"EOQ: annual demand 4,000 units, order cost $60, the unit cost is $15 this year and the unit price $18 next year; "
     "holding is 24% per year.",
     "ie_eoq", R"({"demand": 4000, "order_cost": 60})", false},
    {"EOQ: annual demand 4,000 units, order cost $60, holding cost 20% of the $10 unit price per year.", "ie_eoq",
     R"({"demand": 4000, "order_cost": 60, "holding_cost": 2})"},
};

TEST(AskThingsAndTheirPrices, AHoldingShareTakesTheOnePriceOfAThingStatedApart) {
  EXPECT_EQ(failed_meant_cases(kUnitPriceShares, false), 0u);
  // Neither price is a holding cost, nor is the percent one.
  const qz::json::Value r = ask(kUnitPriceShares[3].question);
  const qz::json::Value* inputs = r.find("inputs");
  EXPECT_TRUE(inputs == nullptr || inputs->find("holding_cost") == nullptr) << qz::json::write(r);
}

// The cost of one thing written before its sum ("each lamp costs us $9") is no cost of a period.
const MeantCase kEachThingCosts[] = {
    {"Break-even: each lamp sells for $35, each lamp costs us $9 and the studio rent is $2,600 a month.", "ie_break_even",
     R"({"fixed_cost": 2600, "price": 35, "variable_cost": 9})"},
    {"Our bakery pays $4,100 a month in rent and wages. Each cake costs $6 in flour and butter and sells for $20. "
     "Break-even volume?",
     "ie_break_even", R"({"fixed_cost": 4100, "price": 20, "variable_cost": 6})"},
    // Guard: a sum of its own period stays a cost of the period.
    {"Break-even: price $35 per unit, variable cost $9 per unit, fixed cost $2,600 a month.", "ie_break_even",
     R"({"fixed_cost": 2600, "price": 35, "variable_cost": 9})"},
};

TEST(AskThingsAndTheirPrices, TheCostOfEachThingWrittenBeforeItsSumIsAVariableCost) {
  EXPECT_EQ(failed_meant_cases(kEachThingCosts, false), 0u);
}

// Lists each after the capitalised name of a thing rated are rows of the scores, never the weights.
const MeantCase kLabelledRows[] = {
    {"We rated both towns on rent, labour and roads: Leeds 7, 5, 8 and York 6, 9, 4. Which town wins on factor rating?",
     "ie_factor_rating", R"({"scores": [[7, 5, 8], [6, 9, 4]]})", false},
    {"Factor rating for two sites scored on cost, access and power: Aston 9, 6, 5, Brook 7, 8, 6.", "ie_factor_rating",
     R"({"scores": [[9, 6, 5], [7, 8, 6]]})", false},
    // Guard: weights named, each row named by its own words.
    {"Factor rating with weights 0.5, 0.3, 0.2. Leeds scores 7, 5, 8 and York scores 6, 9, 4.", "ie_factor_rating",
     R"({"weights": [0.5, 0.3, 0.2], "scores": [[7, 5, 8], [6, 9, 4]]})"},
};

TEST(AskThingsAndTheirPrices, ListsAfterTheNamesOfThingsRatedAreNoWeights) {
  EXPECT_EQ(failed_meant_cases(kLabelledRows, false), 0u);
}

}  // namespace
}  // namespace ask_things_and_their_prices_test
}  // namespace ie
