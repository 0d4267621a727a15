// Questions that join each value to its name by a verb, the way people say what happens on the floor:
// "we ship 1,200 a month", "it takes 12 minutes to unload", "the press runs 2 shifts", "scrap came to
// 3%", "yesterday it filled 2,430", with the number habits of business ("1.2k", "$3.6k", "12 000",
// "7 1/2 hours", "40%"). Written before the reader was asked any of them, as shop owners, planners,
// supervisors, quality and reliability engineers and students write. Same format and conventions as
// practitioner_questions.h (a time in the one unit the question states its times in, in minutes where
// it mixes hours and minutes; queue rates per hour where the question speaks of hours or minutes;
// percentages as decimals; `inputs` of an incomplete question hold only the values exact in the
// input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshVerbs16Questions[] = {
    // Line pace and capacity: shifts, output told in the past
    {"The line runs 2 shifts of 7 1/2 hours each and we ship 1,800 units a day. What takt time should we set?",
     "ie_takt_time", R"({"available_time": 15, "demand": 1800})", true, ""},
    {"We ship 1,200 a month. What's the takt time?",
     "ie_takt_time", R"({"demand": 1200})", false, "an input missing: available_time"},
    {"The plant was built to make 1,500 cases a week, realistically it manages 1,300, and last week it turned out 1,170. What were utilisation and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 1500, "effective_capacity": 1300, "actual_output": 1170})", true, ""},
    {"The press runs one 8-hour shift with a 30-minute lunch break. It sat down 45 minutes for a die change, the ideal cycle is 0.5 minutes, and it stamped 720 parts of which 700 were good. What's the OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 45, "ideal_cycle_time": 0.5, "total_count": 720, "good_count": 700})", true, ""},
    {"Yesterday the filler was planned for 7 hours, stopped for 50 minutes, filled 2,430 bottles and 2,380 of them passed inspection. Its ideal cycle time is 9 seconds. OEE?",
     "ie_oee", R"({"planned_time": 420, "downtime": 50, "ideal_cycle_time": 0.15, "total_count": 2430, "good_count": 2380})", true, ""},
    // Inventory: usage told by a verb, costs in business habits
    {"We go through 1.2k filters a month, each order costs us $45 to place, and it costs $2.40 a year to hold one filter. How many should we order at a time?",
     "ie_eoq", R"({"demand": 14400, "order_cost": 45, "holding_cost": 2.4})", true, ""},
    {"Annual usage runs to 36 000 bolts, setting up an order costs $75 and holding comes to 20% of the $1.50 unit cost a year. Economic order quantity?",
     "ie_eoq", R"({"demand": 36000, "order_cost": 75, "holding_cost": 0.3})", true, ""},
    {"We go through 6,000 cartons a year and it costs $1.20 a year to keep one on the shelf. How many should we order at a time?",
     "ie_eoq", R"({"demand": 6000, "holding_cost": 1.2})", false, "an input missing: order_cost"},
    {"The bakery uses 150 kg of flour a day, the mill takes 3 days to deliver and we keep 100 kg as safety stock. At what level do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 150, "lead_time": 3, "safety_stock": 100})", true, ""},
    {"We sell about 250 units a day with a standard deviation of 40, the supplier takes 4 days to deliver and we aim for a 95% service level. How much safety stock?",
     "ie_safety_stock", R"({"mean_demand": 250, "sd_demand": 40, "lead_time": 4, "service_level": 0.95})", true, ""},
    {"We sell 24,000 jars a year and the line can make 100,000 a year. A changeover costs $150 and holding a jar for a year costs $0.60. What run size keeps cost lowest?",
     "ie_epq", R"({"demand": 24000, "production_rate": 100000, "order_cost": 150, "holding_cost": 0.6})", true, ""},
    {"Last year we sold $2.4M of goods at cost and carried $300k of stock on average. How many times did the inventory turn?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2400000, "average_inventory": 300000})", true, ""},
    {"The cell uses 120 brackets an hour, the replenishment loop takes 2 1/2 hours, each tote holds 25 and we add a 10% safety margin. How many totes do we need?",
     "ie_kanban_count", R"({"demand_rate": 120, "lead_time": 2.5, "container_size": 25, "safety_factor": 0.1})", true, ""},
    {"The kiosk sells 300 papers a day on average with a standard deviation of 50. Papers cost us $0.60 and sell for $1.50, and leftovers are recycled for nothing. How many should we stock?",
     "ie_newsvendor_normal", R"({"price": 1.5, "cost": 0.6, "mean_demand": 300, "sd_demand": 50, "salvage": 0})", true, ""},
    // Costs
    {"We sell the mugs at $12 apiece, each one costs us $4.50 in clay and glaze, and the studio runs $3.6k a month in rent and wages. How many mugs a month to break even?",
     "ie_break_even", R"({"fixed_cost": 3600, "price": 12, "variable_cost": 4.5})", true, ""},
    {"Overhead comes to $120k a year, the kits sell for $80 and cost $50 to put together. How many kits do we need to sell to make $30k profit?",
     "ie_break_even", R"({"fixed_cost": 120000, "price": 80, "variable_cost": 50, "target_profit": 30000})", true, ""},
    {"We sell the candles at $15 and they cost $6 each to make. How many do we need to sell to break even?",
     "ie_break_even", R"({"price": 15, "variable_cost": 6})", false, "an input missing: fixed_cost"},
    // Learning
    {"Our welders follow an 80% curve. The first frame took 120 hours. How long will the 16th frame take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "learning_rate": 0.8, "unit": 16})", true, ""},
    {"The first unit took 40 hours and we learn at an 85% rate. How long will the whole batch take?",
     "ie_learning_curve_total", R"({"first_unit_time": 40, "learning_rate": 0.85})", false, "an input missing: units"},
    // Quality
    {"The spec is 10.00 ± 0.05 mm, the process averages 10.01 mm and varies with a standard deviation of 0.012 mm. What is the Cpk?",
     "ie_process_capability", R"({"usl": 10.05, "lsl": 9.95, "mean": 10.01, "sd": 0.012})", true, ""},
    {"Bags must weigh at least 500 g. The filler puts in 505 g on average with a standard deviation of 2 g. What share of bags come out underweight?",
     "ie_fraction_nonconforming", R"({"lsl": 500, "mean": 505, "sd": 2})", true, ""},
    {"We check 200 invoices a day and on average 3% come back with errors. Where do the p-chart limits go?",
     "ie_p_chart_limits", R"({"sample_size": 200, "p_bar": 0.03})", true, ""},
    {"We shipped 12 000 invoices last quarter, each has 8 fields that can go wrong, and the audit found 96 errors. What's the DPMO?",
     "ie_dpmo_sigma_level", R"({"units": 12000, "opportunities": 8, "defects": 96})", true, ""},
    // Work measurement
    {"We timed the packer five times: 2.1, 2.4, 2.2, 2.3 and 2.0 minutes. She works at a 110% pace and we allow 15% of the normal time for personal needs and fatigue. Standard time?",
     "ie_standard_time", R"({"observed_times": [2.1, 2.4, 2.2, 2.3, 2.0], "rating": 1.1, "allowance": 0.15, "basis": "job"})", true, ""},
    {"The forklifts look idle about 20% of the time. How many observations do we need to pin that down within ±4% at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    // Queues
    {"Customers walk in at 12 an hour and the one clerk serves 15 an hour. How long does a customer wait in line on average?",
     "ie_mm1_queue", R"({"arrival_rate": 12, "service_rate": 15})", true, ""},
    {"Trucks pull in at 4 an hour and it takes 12 minutes to unload one at our single dock. How long does a truck sit in the queue on average?",
     "ie_mm1_queue", R"({"arrival_rate": 4, "service_rate": 5})", true, ""},
    {"Calls come in at 90 an hour, each agent handles 20 an hour, and we staff 5 agents. What's the average wait?",
     "ie_mmc_queue", R"({"arrival_rate": 90, "service_rate": 20, "servers": 5})", true, ""},
    {"We finish about 50 orders a day and each order spends 3 days in the shop. How much work in process do we carry?",
     "ie_littles_law", R"({"arrival_rate": 50, "time_in_system": 3})", true, ""},
    // Reliability: mission times
    {"The pump runs 1,200 hours between failures on average and takes 8 hours to fix. What's its availability?",
     "ie_availability", R"({"mtbf": 1200, "mttr": 8})", true, ""},
    {"The compressor runs about 900 hours between breakdowns. What availability can we expect?",
     "ie_availability", R"({"mtbf": 900})", false, "an input missing: mttr"},
    {"The controller fails at a rate of 0.0001 per hour. What is the chance it survives a 5,000-hour mission?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0001, "time": 5000})", true, ""},
    {"Seals wear out as a Weibull with shape 2.2 and a characteristic life of 8k hours. What is their reliability over 3,000 hours of running?",
     "ie_weibull_reliability", R"({"shape": 2.2, "scale": 8000, "time": 3000})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
