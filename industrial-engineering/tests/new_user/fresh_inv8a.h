// Deterministic inventory questions (ABC classes, EOQ and its variants, EPQ, the cost of a given
// order quantity, turnover and kanban counts) as buyers, planners, students and managers write
// them, written before the reader was run on them. Same format and conventions as
// practitioner_questions.h: `inputs` in the input's own unit, percentages as decimals, a holding
// cost given as a share of a stated price formed as that share times the price.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshInv8aQuestions[] = {
    {"ABC analysis please. Annual usage values of our 7 SKUs: $62,000, $4,100, $21,500, $800, $9,700, $1,300 and $35,000.",
     "ie_abc_classification", R"({"annual_values": [62000, 4100, 21500, 800, 9700, 1300, 35000]})", true, ""},
    {"We want to sort our spare parts into A, B and C. Yearly spend per part is 12k, 3.5k, 48k, 0.9k, 7.2k and 1.1k. A up to 70% and B up to 90% of the value. Which parts are A?",
     "ie_abc_classification", R"({"annual_values": [12000, 3500, 48000, 900, 7200, 1100], "a_share": 0.7, "b_share": 0.9})", true, ""},
    {"Rank these items for ABC classification with class A at the first 75% of annual dollar volume and class B to 95%: 15 000, 2 300, 8 800, 600, 31 000.",
     "ie_abc_classification", R"({"annual_values": [15000, 2300, 8800, 600, 31000], "a_share": 0.75, "b_share": 0.95})", true, ""},
    {"Do an ABC classification of five items: they sell 1,200, 300, 4,500, 80 and 650 units a year.",
     "ie_abc_classification", R"({})", false, "annual quantities without a unit cost for each item"},
    {"Hi team, we go through 18,000 filters a year. Placing an order costs us $65 and keeping one filter in stock for a year costs $1.30. How many filters should each order be?",
     "ie_eoq", R"({"demand": 18000, "order_cost": 65, "holding_cost": 1.3})", true, ""},
    {"Textbook problem: D = 2,500 units/year, S = $20 per order, H = 22% of the $15 price per year. Find the economic order quantity.",
     "ie_eoq", R"({"demand": 2500, "order_cost": 20, "holding_cost": 3.3})", true, ""},
    {"Monthly demand is 800 cases; ordering costs 90 dollars per order and carrying costs $4 per case per year. How big should each order be?",
     "ie_eoq", R"({"demand": 9600, "order_cost": 90, "holding_cost": 4})", true, ""},
    {"eoq? annual usage 40k, setup $250, carrying 0.5/unit/yr",
     "ie_eoq", R"({"demand": 40000, "order_cost": 250, "holding_cost": 0.5})", true, ""},
    {"How much should we order at a time? We need about 250 motors per month, it costs $120 to place an order, and it costs $10 a year to store a motor.",
     "ie_eoq", R"({"demand": 3000, "order_cost": 120, "holding_cost": 10})", true, ""},
    {"We sell 1,500 units a month and an order costs $30; holding is 25% of the item's value per year. What's the optimal order size?",
     "ie_eoq", R"({"demand": 18000, "order_cost": 30})", false, "the holding cost is a share of a unit price that is not given"},
    {"Customers are willing to wait, so we plan shortages. Annual demand 5,000 units, order cost $60, holding $2.50 per unit per year, and each unit backordered costs $10 a year. What's the optimal order size and maximum backorder?",
     "ie_eoq_backorders", R"({"demand": 5000, "order_cost": 60, "holding_cost": 2.5, "backorder_cost": 10})", true, ""},
    {"Backorders are allowed. We sell 900 a month, ordering costs 150 per order, a unit held for a year costs 6 and a unit short for a year costs 24. How many should we order and how large a shortage should we let build up?",
     "ie_eoq_backorders", R"({"demand": 10800, "order_cost": 150, "holding_cost": 6, "backorder_cost": 24})", true, ""},
    {"EOQ with planned shortages: D=30k/yr, S=$400, H=$1.20, B=$4.80 per unit per year. Minimum total cost?",
     "ie_eoq_backorders", R"({"demand": 30000, "order_cost": 400, "holding_cost": 1.2, "backorder_cost": 4.8})", true, ""},
    {"Shortages are backordered at a cost of $15 per unit per year. Order cost is $80 and holding $5 per unit per year. Find the order quantity and the largest backorder.",
     "ie_eoq_backorders", R"({"order_cost": 80, "holding_cost": 5, "backorder_cost": 15})", false, "an input missing: demand"},
    {"Our supplier charges $12 a unit below 500, $11.40 from 500 to 999 and $11 from 1,000 up. We use 8,000 units a year, each order costs $75 and holding is 20% of the price per year. How many should we order at a time?",
     "ie_eoq_quantity_discount", R"({"demand": 8000, "order_cost": 75, "holding_rate": 0.2, "break_quantities": [0, 500, 1000], "unit_prices": [12, 11.4, 11]})", true, ""},
    {"Quantity discount problem: D = 4,000/year, S = $50, I = 18%. Price breaks: 0-199 units $20, 200-499 $19, 500+ $18.50. What order quantity minimizes total annual cost?",
     "ie_eoq_quantity_discount", R"({"demand": 4000, "order_cost": 50, "holding_rate": 0.18, "break_quantities": [0, 200, 500], "unit_prices": [20, 19, 18.5]})", true, ""},
    {"Buying in bulk gets us a lower price: $8.00 each for orders under 1,000, $7.60 each for 1,000 or more, and $7.40 each for 2,500 or more. Annual need 24 000 units, $120 per order, carrying cost 25% per year. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 24000, "order_cost": 120, "holding_rate": 0.25, "break_quantities": [0, 1000, 2500], "unit_prices": [8, 7.6, 7.4]})", true, ""},
    {"Exercise: annual demand 10,000 units, ordering cost $100, holding cost rate 30% of unit price; prices are $5 (up to 999), $4.75 (1000-4999) and $4.50 (5000 and above). Find the optimal order quantity and total cost.",
     "ie_eoq_quantity_discount", R"({"demand": 10000, "order_cost": 100, "holding_rate": 0.3, "break_quantities": [0, 1000, 5000], "unit_prices": [5, 4.75, 4.5]})", true, ""},
    {"The vendor offers $25 a unit under 100 and $23 at 100 or more. Holding is 20% a year and an order costs $35. How much should we order?",
     "ie_eoq_quantity_discount", R"({"order_cost": 35, "holding_rate": 0.2, "break_quantities": [0, 100], "unit_prices": [25, 23]})", false, "an input missing: demand"},
    {"We use 60,000 bottles a year and the filling line could fill 240,000 a year. Changeover costs $900 and holding a bottle for a year costs $0.40. How many bottles per run?",
     "ie_epq", R"({"demand": 60000, "production_rate": 240000, "order_cost": 900, "holding_cost": 0.4})", true, ""},
    {"Our plant uses 20,000 housings a year and the press could turn out 100,000 a year. Set-up costs $320 per run and holding costs $2 per housing per year. What's the economic production run?",
     "ie_epq", R"({"demand": 20000, "production_rate": 100000, "order_cost": 320, "holding_cost": 2})", true, ""},
    {"Production rate 500 units/day, demand 200 units/day, 250 working days a year. Setup $150, holding $0.60/unit/year. Optimal production lot size and max inventory?",
     "ie_epq", R"({"demand": 50000, "production_rate": 125000, "order_cost": 150, "holding_cost": 0.6})", true, ""},
    {"A machine produces gaskets at 8,000 per month while assembly consumes 3,000 per month. Each setup costs $75, and carrying a gasket costs $0.25 per year. How many gaskets should be produced in each batch?",
     "ie_epq", R"({"demand": 36000, "production_rate": 96000, "order_cost": 75, "holding_cost": 0.25})", true, ""},
    {"EPQ: we produce 400 a day and sell 150 a day. Setup $100, holding $1 per unit per year. Lot size?",
     "ie_epq", R"({"order_cost": 100, "holding_cost": 1})", false, "rates per day beside a holding cost per year, with no working days per year"},
    {"We're ordering 1,200 at a time. Annual demand 15,000, $80 per order, $2.40 holding per unit per year. What's the annual ordering plus holding cost with that policy?",
     "ie_inventory_total_cost", R"({"demand": 15000, "order_cost": 80, "holding_cost": 2.4, "order_quantity": 1200})", true, ""},
    {"Annual cost incl. purchase if we buy in orders of 250: we sell 3,000 units a year at a purchase price of $18, each order costs $40 and holding is $3.60 per unit per year.",
     "ie_inventory_total_cost", R"({"demand": 3000, "order_cost": 40, "holding_cost": 3.6, "order_quantity": 250, "unit_cost": 18})", true, ""},
    {"Our buyer places orders of 800 units. Demand runs 2,000 a month, an order costs 55 dollars and storing a unit costs $1.50 a year. What's the total yearly inventory cost?",
     "ie_inventory_total_cost", R"({"demand": 24000, "order_cost": 55, "holding_cost": 1.5, "order_quantity": 800})", true, ""},
    {"What is the total annual inventory cost if we order 400 units each time, demand is 10,000 a year and holding is $2 per unit per year?",
     "ie_inventory_total_cost", R"({"demand": 10000, "holding_cost": 2, "order_quantity": 400})", false, "an input missing: order_cost"},
    {"COGS was $8.4M last year and average inventory $1.2M. How many turns is that, and how many days of supply?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 8400000, "average_inventory": 1200000})", true, ""},
    {"Inventory turnover: cost of goods sold 2,750,000, average inventory value 550,000, using a 360-day year.",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2750000, "average_inventory": 550000, "days_per_year": 360})", true, ""},
    {"Our stock at cost averaged 45k over the year while cost of sales was 540k. How many times did inventory turn over?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 540000, "average_inventory": 45000})", true, ""},
    {"Sales revenue was $3M and average inventory $400k; what are our inventory turns?",
     "ie_inventory_turnover", R"({"average_inventory": 400000})", false, "sales revenue, not the cost of goods sold"},
    {"The line uses 150 brackets an hour, replenishment takes 3 hours and each bin holds 50 brackets. How many kanban cards do we need, no safety factor?",
     "ie_kanban_count", R"({"demand_rate": 150, "lead_time": 3, "container_size": 50, "safety_factor": 0})", true, ""},
    {"Each tote holds 24 parts. Daily usage is 480 parts, lead time is 0.5 days, and we keep a 15% safety margin. Number of kanbans?",
     "ie_kanban_count", R"({"demand_rate": 480, "lead_time": 0.5, "container_size": 24, "safety_factor": 0.15})", true, ""},
    {"How many containers should circulate? Demand 75 per hour, lead time 90 minutes, container capacity 30, safety factor 10%.",
     "ie_kanban_count", R"({"demand_rate": 75, "lead_time": 1.5, "container_size": 30, "safety_factor": 0.1})", true, ""},
    {"We consume 300 parts a day and each container holds 25. Safety factor 0.2. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 300, "container_size": 25, "safety_factor": 0.2})", false, "an input missing: lead_time"},
};
// clang-format on

}  // namespace ie::new_user
