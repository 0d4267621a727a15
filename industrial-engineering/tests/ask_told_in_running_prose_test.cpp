// Values told in running prose, the way a buyer or a shop owner writes them: a count of things
// named by two nouns before the period of its rate ("we sell 1,900 brake pads a month"), and a cost
// told as what its items add up to ("materials and labour add up to $14 per unit") or by a list of
// them before the verb, and a share of a price written with whose price it is ("the valve's $30"), and a
// word written with hyphens as one word.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_told_in_running_prose_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kNounBeforeCountedThings[] = {
    // A noun before the counted plural says which things are counted, as the plural alone does.
    {"We go through 640 toner cartridges a year; placing an order costs $30 and keeping a cartridge for a year costs $4. Economic order quantity?",
     "ie_eoq", R"({"demand":640,"order_cost":30,"holding_cost":4})"},
    {"Our shop sells 1,900 brake pads a year. Each order costs $55 to raise and holding a pad costs $2.40 a year. How many should we order at a time?",
     "ie_eoq", R"({"demand":1900,"order_cost":55,"holding_cost":2.4})"},
    {"The ward uses 45 saline bags a day, the wholesaler takes 3 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":45,"lead_time":3,"safety_stock":0})"},
    // Guards. The plural alone reads as it did.
    {"Our shop sells 1,900 pads a year. Each order costs $55 to raise and holding a pad costs $2.40 a year. How many should we order at a time?",
     "ie_eoq", R"({"demand":1900,"order_cost":55,"holding_cost":2.4})"},
    // A unit or a word of how many before the plural says how much, not which things: left unplaced.
    {"The site uses 30 kg bags a day, the supplier needs 5 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"lead_time":5,"safety_stock":0})", false},
    {"The site uses 30 more bags a day, the supplier needs 5 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"lead_time":5,"safety_stock":0})", false},
};

const MeantCase kSummedUpTo[] = {
    // "add up to" says what the items sum to, no bound on the value.
    {"Fixed costs run to $50,000 a year; materials and labour add up to $14 per unit and each unit sells for $30. What is the break-even quantity?",
     "ie_break_even", R"({"fixed_cost":50000,"variable_cost":14,"price":30})"},
    {"Each pot sells for $18 and costs $5 to make. Rent and insurance add up to $4,000 a month. How many pots a month to break even?",
     "ie_break_even", R"({"fixed_cost":4000,"variable_cost":5,"price":18})"},
    {"A mug costs us $3 to make and we sell it for $12. The lease, the insurance and the accountant add up to $7,500 a month. What is our break-even volume?",
     "ie_break_even", R"({"fixed_cost":7500,"variable_cost":3,"price":12})"},
    {"We sell 5,200 lamps a year. The paperwork and freight for one order add up to $70, and a lamp costs $3 a year to keep in stock. How many lamps per order?",
     "ie_eoq", R"({"demand":5200,"order_cost":70,"holding_cost":3})"},
    // Guards. The same items joined to their sum by another verb read as they did.
    {"Rent, insurance and the bookkeeper come to $9,000 a month. Each lamp costs $14 to make and we sell it for $40. How many lamps a month must we sell to break even?",
     "ie_break_even", R"({"fixed_cost":9000,"variable_cost":14,"price":40})"},
    // "up to" with no verb of summing still bounds the value: left unplaced.
    {"Demand is up to 2,000 units a year, an order costs $40 and holding costs $2 per unit per year. What is the economic order quantity?",
     "ie_eoq", R"({"order_cost":40,"holding_cost":2})", false},
};

const MeantCase kShareOfWhosePrice[] = {
    // Whose price it is, written before the amount, leaves the share of that price as it is.
    {"We use 4,800 valves a year, an order costs $65 and holding is 20% of the valve's $30 price per year. Economic order quantity?",
     "ie_eoq", R"({"demand":4800,"order_cost":65,"holding_cost":6})"},
    {"Annual demand is 9,000 bottles; each order costs $40 and carrying stock runs 25% of a bottle's $2 cost a year. How many bottles per order?",
     "ie_eoq", R"({"demand":9000,"order_cost":40,"holding_cost":0.5})"},
    // "a keg costs $120" where the question counts kegs: the price of one of the things counted.
    {"We use 900 kegs a year. Each PO costs us $70 to raise, a keg costs $120, and carrying stock runs 20% per annum. How many kegs per order?",
     "ie_eoq", R"({"demand":900,"order_cost":70,"holding_cost":24})"},
    {"Annual usage is 2,400 drums; an order costs $55 and a drum costs $80, with holding at 25% a year. What is the economic order quantity?",
     "ie_eoq", R"({"demand":2400,"order_cost":55,"holding_cost":20})"},
    // Guards. A thing the question does not count is no thing bought: no share is taken of its cost.
    {"We use 900 kegs a year. A delivery costs $80 and carrying stock runs 20% per annum. What is the economic order quantity?",
     "ie_eoq", R"({"demand":900,"order_cost":80})", false},
    // The price with no owner written reads as it did; a share of no amount of money is none.
    {"We use 4,800 valves a year, an order costs $65 and holding is 20% of the $30 unit price per year. Economic order quantity?",
     "ie_eoq", R"({"demand":4800,"order_cost":65,"holding_cost":6})"},
    {"We use 4,800 valves a year, an order costs $65 and holding is 20% of the valve's 30 kg weight per year. Economic order quantity?",
     "ie_eoq", R"({"demand":4800,"order_cost":65})", false},
};

const MeantCase kListBeforeTheVerb[] = {
    // The items listed before the value's verb name the cost, not the last item alone.
    {"Fixed costs run to 900k a year. We charge 60 a unit; materials, packaging and direct labour come to 35 per unit. How many units for a profit of 100k?",
     "ie_break_even", R"({"fixed_cost":900000,"price":60,"variable_cost":35,"target_profit":100000})"},
    {"Overheads run to 900k a year and we charge 60 a unit. Ingredients, boxes and direct labour come to 35 a unit. How many units to break even?",
     "ie_break_even", R"({"fixed_cost":900000,"price":60,"variable_cost":35})"},
    // Guard. No item names the cost: it stays unplaced.
    {"Fixed costs run to 900k a year. We charge 60 a unit; packaging, power and direct labour come to 35 per unit. How many units for a profit of 100k?",
     "ie_break_even", R"({"fixed_cost":900000,"price":60,"target_profit":100000})", false},
};

const MeantCase kStockThatSits[] = {
    // What a thing sitting in stock costs a year is its holding cost; the admin of an order is the
    // order's cost.
    {"We go through 520 cartons of wipes a month, every order I raise costs $35 in admin, and a carton sitting in our store costs us $2 a year. How many cartons per order?",
     "ie_eoq", R"({"demand":6240,"order_cost":35,"holding_cost":2})"},
    {"Each PO we raise costs $45 in admin. We sell 3,000 lamps a year and a lamp that sits in the warehouse costs $4 a year. What is the economic order quantity?",
     "ie_eoq", R"({"demand":3000,"order_cost":45,"holding_cost":4})"},
    // Guard. Written plainly, it reads as it did.
    {"We sell 3,000 lamps a year; each order costs $45 and holding a lamp costs $4 a year. What is the economic order quantity?",
     "ie_eoq", R"({"demand":3000,"order_cost":45,"holding_cost":4})"},
};

const MeantCase kOneWordWithHyphens[] = {
    // "part-timer" is one word: a person, no parts.
    {"Rent, utilities and my part-timer come to $2,800 a month. Each candle costs me $4.50 in wax and I sell them for $15. How many candles a month to break even?",
     "ie_break_even", R"({"fixed_cost":2800,"variable_cost":4.5,"price":15})"},
    {"The lease and a part-timer cost us $5k a month; each print costs $3 in ink and sells for $12. What is the break-even volume?",
     "ie_break_even", R"({"fixed_cost":5000,"variable_cost":3,"price":12})"},
    {"Rent, utilities and my part-time helper come to $2,800 a month. Each candle costs me $4.50 in wax and I sell them for $15. How many candles a month to break even?",
     "ie_break_even", R"({"fixed_cost":2800,"variable_cost":4.5,"price":15})"},
    // Guards. Parts written as parts, or joined by a hyphen into no word of its own, still name the
    // cost per unit.
    {"Rent is $2,800 a month. Parts and packaging come to $4.50 a candle and I sell them for $15. What is the break-even volume?",
     "ie_break_even", R"({"fixed_cost":2800,"variable_cost":4.5,"price":15})"},
    {"Rent is $2,800 a month; spare-parts and packaging come to $4.50 a candle and I sell them for $15. What is the break-even volume?",
     "ie_break_even", R"({"fixed_cost":2800,"variable_cost":4.5,"price":15})"},
};

// clang-format on

TEST(AskToldInRunningProse, ANounBeforeTheCountedThingsKeepsTheRate) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kNounBeforeCountedThings), false), 0u);
}

TEST(AskToldInRunningProse, WhatItemsAddUpToIsTheirSum) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kSummedUpTo), false), 0u);
}

TEST(AskToldInRunningProse, AShareOfWhosePriceIsOfThatPrice) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kShareOfWhosePrice), false), 0u);
}

TEST(AskToldInRunningProse, TheItemsListedBeforeTheVerbNameTheCost) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kListBeforeTheVerb), false), 0u);
}

TEST(AskToldInRunningProse, WhatStockSittingCostsIsItsHolding) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kStockThatSits), false), 0u);
}

TEST(AskToldInRunningProse, AWordWithHyphensIsOneWord) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kOneWordWithHyphens), false), 0u);
}

}  // namespace
}  // namespace ask_told_in_running_prose_test
}  // namespace ie
