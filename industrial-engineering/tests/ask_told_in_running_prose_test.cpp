// Values told in running prose, the way a buyer or a shop owner writes them: a count of things
// named by two nouns before the period of its rate ("we sell 1,900 brake pads a month"), and a cost
// told as what its items add up to ("materials and labour add up to $14 per unit").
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
// clang-format on

TEST(AskToldInRunningProse, ANounBeforeTheCountedThingsKeepsTheRate) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kNounBeforeCountedThings), false), 0u);
}

TEST(AskToldInRunningProse, WhatItemsAddUpToIsTheirSum) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kSummedUpTo), false), 0u);
}

}  // namespace
}  // namespace ask_told_in_running_prose_test
}  // namespace ie
