// Two capabilities that take values of the same kinds, told apart by the words a practitioner uses
// for what sets one apart: "need at least 3 of them running" is a system that works while enough of
// its units do, not one unit's life; a machine that runs "a fixed cycle" for everyone serves in a
// constant time; tickets "open" beside those closed a day are the stock of Little's law, not an
// inventory's turns; "the hub", "the cross dock" is a site placed among weighted points; customers
// who "backorder" cost a shortage, not a price break; the count at which to "put the next order in"
// is a reorder point, not a kanban count. Guard rows keep one unit's chance of lasting, units side by
// side or in a row, a single server with times on average (at "the wash bay" too), an inventory's
// turns, a street-grid site, price breaks, kanbans, safety stock and a single product's break-even
// with their own capabilities.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_rivals_by_trade_words_test {
namespace {

using ie::testing::MeantCase;

// Questions worded by what sets their capability apart from its rival, each read as that capability.
const MeantCase kToldApartByTradeWords[] = {
    // Enough of several identical units must work.
    {"The mine has 5 ventilation fans and we need at least 3 of them running; each fan is 0.95 reliable over a "
     "shift. What is the chance the mine stays ventilated?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 3, "n": 5})", false},
    {"the lab has 4 freezers and needs 2 of them running to keep the samples; each one is 0.97 reliable for the "
     "month. odds the samples are safe?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.97, "k": 2, "n": 4})", false},
    // A server that takes the same time for everyone.
    {"The ticket kiosk takes exactly 2 minutes per customer and about 20 customers an hour walk up at random. How "
     "long is the line on average?",
     "ie_md1_queue", R"({"arrival_rate": 20, "service_rate": 30})", false},
    {"A robot welder runs a fixed 3 minute cycle per frame; frames arrive at random, 15 an hour. How long does a "
     "frame wait?",
     "ie_md1_queue", R"({"arrival_rate": 15, "service_rate": 20})", false},
    // What is open at any time beside what is finished a day.
    {"We close about 50 tickets a day and about 300 tickets are open at any time. How long does a ticket take "
     "from open to close?",
     "ie_littles_law", R"({"arrival_rate": 50, "number_in_system": 300})", false},
    {"We have about 280 open work orders at any time and close roughly 40 a day. How many days does a work order "
     "take from start to finish?",
     "ie_littles_law", R"({"arrival_rate": 40, "number_in_system": 280})", false},
    // Where to put one site among weighted points.
    {"Where should we put the hub? Clinics sit at (3,4), (8,1) and (6,9) and take 90, 150 and 60 deliveries a "
     "month.",
     "ie_center_of_gravity", R"({"x": [3, 8, 6], "y": [4, 1, 9], "weights": [90, 150, 60]})", false},
    {"Where do we put the cross dock? Our four stores are at (1,5), (4,8), (7,2) and (9,6) and take 40, 25, 60 "
     "and 35 loads a week.",
     "ie_center_of_gravity", R"({"x": [1, 4, 7, 9], "y": [5, 8, 2, 6], "weights": [40, 25, 60, 35]})", false},
    // Customers left waiting for a cost, not a price that drops with the size of the order.
    {"When the sanders run out we let customers backorder them; they wait, and we give about $9 per unit per year "
     "in discounts to keep them happy. Demand is 4,800 a year, an order costs $70 to place and holding one costs "
     "$2.50 a year. Best order size?",
     "ie_eoq_backorders", R"({"demand": 4800, "order_cost": 70, "holding_cost": 2.5, "backorder_cost": 9})", false},
    // The stock count at which to order, the cushion given.
    {"We burn through 30 drums of coolant a day, delivery takes 5 days and we keep 60 drums extra as a cushion. At "
     "what count should we put the next order in?",
     "ie_reorder_point", R"({"demand_rate": 30, "lead_time": 5, "safety_stock": 60})", false},
};

// Guard rows: the rival asked in its own words stays the rival.
const MeantCase kRivalsKept[] = {
    {"The compressor fails at random about once every 8,000 hours. What is the chance it lasts a 500-hour season "
     "without failing?",
     "ie_exponential_reliability", R"({"time": 500})", false},
    {"Motors fail at random, mtbf around 20k hours. What's the chance one survives a 3k hour run?",
     "ie_exponential_reliability", R"({"failure_rate": 0.00005, "time": 3000})", false},
    {"Two pumps sit side by side and the line keeps going if either one works; each is 0.9 reliable. How "
     "reliable is the line?",
     "ie_parallel_reliability", R"({})", false},
    {"A conveyor has three drives in series rated 0.98, 0.97 and 0.99, and it stops if any one of them stops. How "
     "reliable is the conveyor?",
     "ie_series_reliability", R"({"reliabilities": [0.98, 0.97, 0.99]})", false},
    {"One clerk serves the counter; customers arrive at 10 an hour and a sale takes 5 minutes on average. How "
     "long does a customer wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 10, "service_rate": 12})", false},
    {"Our cost of goods sold was $2.4M last year and we held $400k of inventory on average. How many times did "
     "the inventory turn over?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2400000, "average_inventory": 400000})", false},
    {"We go through about 45 cartons of labels a day, the printer shop needs 8 days to deliver, and we hold 120 "
     "cartons extra as a cushion. At what count do we place the next order?",
     "ie_reorder_point", R"({"demand_rate": 45, "lead_time": 8})", false},
    {"Customers can backorder the drills when we're out; they wait, and each one short costs us about $12 a year "
     "in goodwill. We sell 7,200 a year, each order costs $90 to place and holding a drill costs $3 a year. What "
     "is the best order size?",
     "ie_eoq_backorders", R"({"demand": 7200, "order_cost": 90, "holding_cost": 3})", false},
    {"Every order is printed then laminated. Orders 1-4 printing 5 2 6 3 hrs, laminating 4 6 2 5 hrs. What order "
     "finishes the batch soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 2, 6, 3], "machine2_times": [4, 6, 2, 5]})", false},
    {"Our depot sits on a street grid, so trucks travel along the streets at right angles. Shops are at (2,3), "
     "(6,1) and (5,7) and take 30, 50 and 20 loads a week. Where should the depot go?",
     "ie_rectilinear_location", R"({"x": [2, 6, 5], "y": [3, 1, 7], "weights": [30, 50, 20]})", false},
    {"Rivets fail at random at 0.0002 per hour. What is the chance one makes it through 1,000 hours?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 1000})", false},
    {"Each pump is 0.9 reliable. How many do we need running side by side for the station to be 0.999 reliable?",
     "ie_redundancy_needed", R"({"target_reliability": 0.999, "component_reliability": 0.9})", false},
    {"We keep four tills open; shoppers arrive at 60 an hour and each till serves 20 an hour. How long does a "
     "shopper wait?",
     "ie_mmc_queue", R"({"arrival_rate": 60, "service_rate": 20, "servers": 4})", false},
    {"Rent and salaries come to $18k a month. We sell one kind of lamp at $45 and it costs $27 to make. What "
     "revenue do we need to cover the fixed costs?",
     "ie_break_even", R"({"fixed_cost": 18000, "price": 45, "variable_cost": 27})", false},
    {"The supplier charges $3 each under 500 and $2.70 from 500 up. We use 6,000 a year, an order costs $50 and "
     "holding is 20% of price a year. How many per order?",
     "ie_eoq_quantity_discount",
     R"({"demand": 6000, "order_cost": 50, "holding_rate": 0.2, "break_quantities": [0, 500], "unit_prices": [3, 2.7]})",
     false},
    {"A kanban loop: demand 200 a day, replenishment takes 2 days, containers hold 25, and we allow 10% extra. How "
     "many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 200, "lead_time": 2, "container_size": 25, "safety_factor": 0.1})",
     false},
    {"How much safety stock do we need as a cushion? Daily demand averages 80 with a standard deviation of 12, lead "
     "time is 4 days and we want 95% service.",
     "ie_safety_stock", R"({"mean_demand": 80, "sd_demand": 12, "lead_time": 4, "service_level": 0.95})", false},
    {"Vans reach the wash bay at 6 an hour and the one washer does 8 an hour. How long does a van wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 6, "service_rate": 8})", false},
};

TEST(AskRivalsByTradeWords, WordsThatSetACapabilityApartReadItOverItsRival) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kToldApartByTradeWords, false), 0u);
}

TEST(AskRivalsByTradeWords, ARivalAskedInItsOwnWordsStaysTheRival) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kRivalsKept, false), 0u);
}

}  // namespace
}  // namespace ask_rivals_by_trade_words_test
}  // namespace ie
