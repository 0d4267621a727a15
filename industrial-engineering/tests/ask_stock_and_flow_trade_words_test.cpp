// Values said in a practitioner's words: the stock used up a day ("we burn through 40 bags a day",
// "the clinic uses 35 boxes a day") is a reorder point's demand, and the orders "open in the system"
// at a time are the number in a system of Little's law. Guard rows keep a year's demand with the
// order quantity, a reorder count told as kanbans and a rate said alone unplaced elsewhere.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_stock_and_flow_trade_words_test {
namespace {

using ie::testing::MeantCase;

const MeantCase kPlacedByTradeWords[] = {
    {"We burn through 40 bags of grout a day and the yard needs 6 days to deliver. At what count do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 40, "lead_time": 6})"},
    {"we burn 1.2k labels a day, the printer takes 4 days to deliver and we keep back 500 just in case. when do "
     "we reorder?",
     "ie_reorder_point", R"({"demand_rate": 1200, "lead_time": 4, "safety_stock": 500})"},
    {"The clinic uses 35 boxes of swabs a day and the supplier takes 3 days to deliver. What is the reorder "
     "point?",
     "ie_reorder_point", R"({"demand_rate": 35, "lead_time": 3})"},
    {"There are usually 250 open orders in the system and we ship 50 orders a day. How many days does an order "
     "take from start to finish?",
     "ie_littles_law", R"({"arrival_rate": 50, "number_in_system": 250})"},
};

const MeantCase kKeptElsewhere[] = {
    {"We use 12,000 cartons a year, each order costs $80 to place and holding a carton costs $1.50 a year. What "
     "order size keeps total cost lowest?",
     "ie_eoq", R"({"demand": 12000, "order_cost": 80, "holding_cost": 1.5})"},
    {"Kanban sizing: we use 300 parts a day, the loop takes 2 days, each bin holds 50 and we add 10% safety. How "
     "many kanban cards?",
     "ie_kanban_count", R"({"demand_rate": 300, "lead_time": 2, "container_size": 50, "safety_factor": 0.1})",
     false},
    // Tickets opened a day are a rate, though open ones at a time are the number in the system.
    {"We open about 30 tickets a day and each stays open 3 days on average. How many tickets are open at a time?",
     "ie_littles_law", R"({"arrival_rate": 30, "time_in_system": 3})", false},
    {"About 40 orders sit in the pick area and 10 orders an hour come in. How long does an order sit?",
     "", R"({"arrival_rate": 10, "number_in_system": 40})", false},
};

TEST(AskStockAndFlowTradeWords, ValuesSaidInTradeWordsArePlaced) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kPlacedByTradeWords, false), 0u);
}

TEST(AskStockAndFlowTradeWords, TheirRivalsKeepTheirValues) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kKeptElsewhere, false), 0u);
}

}  // namespace
}  // namespace ask_stock_and_flow_trade_words_test
}  // namespace ie
