// Deterministic inventory questions (ABC classes, EOQ and its variants, EPQ, the cost of a given
// order quantity, turnover and kanban counts) as buyers, planners, students and managers write
// them, written before the reader was run on them. Same format and conventions as
// practitioner_questions.h: `inputs` in the input's own unit, percentages as decimals, a holding
// cost given as a share of a stated price formed as that share times the price.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshInv9aQuestions[] = {
    {"Could you run an ABC on our 9 stock lines? Yearly consumption value: 88k, 2.4k, 15k, 600, 41k, 7.5k, 1.9k, 23k and 350.",
     "ie_abc_classification", R"({"annual_values": [88000, 2400, 15000, 600, 41000, 7500, 1900, 23000, 350]})", true, ""},
    {"Our warehouse has six parts with annual spend of $5,400, $72,000, $1,150, $19,800, $310 and $8,900. Put them into classes A, B and C with A up to 80% of the spend and B up to 95%.",
     "ie_abc_classification", R"({"annual_values": [5400, 72000, 1150, 19800, 310, 8900], "a_share": 0.8, "b_share": 0.95})", true, ""},
    {"classify them ABC: dollar volumes 14,000, 3,100, 52,000, 780 and 9,400 (A to 70%, B to 90%)",
     "ie_abc_classification", R"({"annual_values": [14000, 3100, 52000, 780, 9400], "a_share": 0.7, "b_share": 0.9})", true, ""},
    {"Which of these items are class A? Their unit costs are $4, $12, $0.50 and $30.",
     "ie_abc_classification", R"({})", false, "unit costs without the annual usage of each item"},
    {"Our cafe goes through 5,200 bags of coffee beans a year. Each delivery costs us $45 in fees and paperwork and a bag costs $2.60 a year to keep. How many bags should we order each time?",
     "ie_eoq", R"({"demand": 5200, "order_cost": 45, "holding_cost": 2.6})", true, ""},
    {"Student here: annual demand 12,000 units, ordering cost $80 per order, carrying cost 20% of the $25 unit cost per year. What is the EOQ and how many orders per year?",
     "ie_eoq", R"({"demand": 12000, "order_cost": 80, "holding_cost": 5})", true, ""},
    {"order size? we use 350 a week, 52 weeks a year, $60/order, $3 per unit per year to hold",
     "ie_eoq", R"({"demand": 18200, "order_cost": 60, "holding_cost": 3})", true, ""},
    {"Most economical order quantity for a part with 48k annual usage, $150 per order and $0.90 holding per part per year?",
     "ie_eoq", R"({"demand": 48000, "order_cost": 150, "holding_cost": 0.9})", true, ""},
    {"What's the best order size if we need 9,000 units a year and carrying costs $1.80 per unit per year?",
     "ie_eoq", R"({"demand": 9000, "holding_cost": 1.8})", false, "an input missing: order_cost"},
    {"We let customers backorder. Yearly demand is 7,200, each order runs $90, holding is $3 a unit per year and a backordered unit costs us $12 per year. Give me the optimal policy: order size and max backlog.",
     "ie_eoq_backorders", R"({"demand": 7200, "order_cost": 90, "holding_cost": 3, "backorder_cost": 12})", true, ""},
    {"Planned shortage model: D = 20,000/yr, S = $250, H = $4/unit/yr, shortage cost $16/unit/yr. Find Q* and the maximum shortage.",
     "ie_eoq_backorders", R"({"demand": 20000, "order_cost": 250, "holding_cost": 4, "backorder_cost": 16})", true, ""},
    {"Shortages are allowed and backordered. Demand 3,000 a year, ordering cost $50 and holding $2 per unit a year. Optimal order quantity?",
     "ie_eoq_backorders", R"({"demand": 3000, "order_cost": 50, "holding_cost": 2})", false, "an input missing: backorder_cost"},
    {"The vendor quotes $10 a unit below 200, $9.50 from 200 to 599 and $9.10 from 600 up. We use 5,000 a year, an order costs $40 and holding runs 20% of the price per year. What order size keeps total cost lowest?",
     "ie_eoq_quantity_discount", R"({"demand": 5000, "order_cost": 40, "holding_rate": 0.2, "break_quantities": [0, 200, 600], "unit_prices": [10, 9.5, 9.1]})", true, ""},
    {"All-units discount: annual need 2,400 units, $60 per order, carrying 24% a year of the unit price. Prices are $50 each under 100 units, $48 each for 100 to 249 and $46 each for 250 or more. Best order quantity and total annual cost incl. purchase?",
     "ie_eoq_quantity_discount", R"({"demand": 2400, "order_cost": 60, "holding_rate": 0.24, "break_quantities": [0, 100, 250], "unit_prices": [50, 48, 46]})", true, ""},
    {"Price breaks: $6 under 1,000 and $5.70 from 1,000 up. Demand 15,000 a year and $100 per order. How much to order at a time?",
     "ie_eoq_quantity_discount", R"({"demand": 15000, "order_cost": 100, "break_quantities": [0, 1000], "unit_prices": [6, 5.7]})", false, "an input missing: holding_rate"},
    {"We bottle 36,000 cases of juice a year on a line that could produce 90,000 a year. Each changeover costs $500 and holding a case for a year costs $1.50. How many cases should each run be?",
     "ie_epq", R"({"demand": 36000, "production_rate": 90000, "order_cost": 500, "holding_cost": 1.5})", true, ""},
    {"EPQ problem: daily demand 60 units, daily production 150 units, 300 working days per year, setup $400, holding $2/unit/year. Find the optimal run size and the maximum inventory.",
     "ie_epq", R"({"demand": 18000, "production_rate": 45000, "order_cost": 400, "holding_cost": 2})", true, ""},
    {"Our press stamps 1,000 brackets a day when it runs and assembly uses 250 a day, 240 days a year. Setup is $180 and a bracket costs $0.75 a year to hold. Best batch size?",
     "ie_epq", R"({"demand": 60000, "production_rate": 240000, "order_cost": 180, "holding_cost": 0.75})", true, ""},
    {"The machine makes 400 a day and we use 150 a day. Setup costs $90 and holding is $0.50 per unit per year. Economic production quantity?",
     "ie_epq", R"({"order_cost": 90, "holding_cost": 0.5})", false, "rates per day beside a holding cost per year, with no working days per year"},
    {"If we keep ordering 500 at a time, what is our yearly ordering plus holding cost? We use 6,000 a year, an order costs $75 and holding a unit for a year costs $2.",
     "ie_inventory_total_cost", R"({"demand": 6000, "order_cost": 75, "holding_cost": 2, "order_quantity": 500})", true, ""},
    {"TC for Q = 800 with D = 10,000 per year, S = $120, H = $1.50 and a purchase price of $4 per unit?",
     "ie_inventory_total_cost", R"({"demand": 10000, "order_cost": 120, "holding_cost": 1.5, "order_quantity": 800, "unit_cost": 4})", true, ""},
    {"Our buyer orders 1,200 filters at once. We need 14,400 a year, each order costs $55, holding is $0.80 per filter a year and we pay $3 a filter. What does this policy cost us per year including the purchases?",
     "ie_inventory_total_cost", R"({"demand": 14400, "order_cost": 55, "holding_cost": 0.8, "order_quantity": 1200, "unit_cost": 3})", true, ""},
    {"COGS last year was $2.4M and average inventory $300k. How many turns is that and how many days of supply?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2400000, "average_inventory": 300000})", true, ""},
    {"Cost of goods sold 850,000 and average stock value 170,000: what is the inventory turnover ratio? Use 360 days a year.",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 850000, "average_inventory": 170000, "days_per_year": 360})", true, ""},
    {"Our average inventory is $120k. What's our turnover?",
     "ie_inventory_turnover", R"({"average_inventory": 120000})", false, "an input missing: cost_of_goods_sold"},
    {"A cell uses 150 housings an hour and it takes 4 hours to get a bin refilled. Each bin holds 40 housings. How many bins, no safety factor?",
     "ie_kanban_count", R"({"demand_rate": 150, "lead_time": 4, "container_size": 40, "safety_factor": 0})", true, ""},
    {"Demand at the workstation is 1,200 parts per day, totes hold 50 parts, replenishment lead time 0.25 days, safety factor 10%. How many kanban cards?",
     "ie_kanban_count", R"({"demand_rate": 1200, "lead_time": 0.25, "container_size": 50, "safety_factor": 0.1})", true, ""},
    {"How many containers do we need in the loop? Usage 90 per hour, lead time 45 minutes, 20 parts per container, 15% safety.",
     "ie_kanban_count", R"({"demand_rate": 90, "lead_time": 0.75, "container_size": 20, "safety_factor": 0.15})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
