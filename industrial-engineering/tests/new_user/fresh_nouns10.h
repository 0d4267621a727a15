// Questions where the words right beside a number carry the meaning, written before the reader ran
// on them: the counted thing an input counts (tyres, syringes, welded frames, patients), business
// numbers ("$3.5k", "$1.2M", "14.5k", "(millions)", "45 000"), a zero written in words ("no safety
// stock", leftovers "scrapped" or "with no value"), an area of opportunity ("per 50 m roll"), a limit
// in a named unit ("beyond 4 MADs") and what a cost is made of ("timber and screws"), as owners,
// planners, students and managers type them. Same format and conventions as practitioner_questions.h.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshNouns10Questions[] = {
    {"Each birdhouse sells for $42; timber and screws run $17 a birdhouse and the workshop lease plus insurance is $3.5k a month. How many birdhouses a month to break even?",
     "ie_break_even", R"({"fixed_cost": 3500, "price": 42, "variable_cost": 17})", true, ""},
    {"Overheads are $1.2M a year, we charge $300 per bike and parts plus assembly labour come to $180 per bike. Break-even volume?",
     "ie_break_even", R"({"fixed_cost": 1200000, "price": 300, "variable_cost": 180})", true, ""},
    {"We sell mugs at $12 each and our rent is $2k a month. How many mugs to break even?",
     "ie_break_even", R"({"price": 12, "fixed_cost": 2000})", false, "an input missing: variable_cost"},
    {"Our garage fits 1,800 tyres a year. Each purchase order costs $60 in admin and freight, and keeping a tyre in the racks costs $4.50 a year. EOQ in tyres?",
     "ie_eoq", R"({"demand": 1800, "order_cost": 60, "holding_cost": 4.5})", true, ""},
    {"We buy 14.5k pallets of bottles a year, placing an order costs $95 and carrying one pallet costs $6 a year. Best order size?",
     "ie_eoq", R"({"demand": 14500, "order_cost": 95, "holding_cost": 6})", true, ""},
    {"We use 9k cartons, each order costs $30 and holding is $0.50 per carton per year. EOQ?",
     "ie_eoq", R"({"order_cost": 30, "holding_cost": 0.5})", false, "a demand with no period"},
    {"The ward goes through 35 boxes of gloves a day, the supplier needs 5 days, and we hold 60 boxes as safety stock. When do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 35, "lead_time": 5, "safety_stock": 60})", true, ""},
    {"We use 120 filters a week, lead time is 3 weeks and we keep no safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 120, "lead_time": 3, "safety_stock": 0})", true, ""},
    {"The cell consumes 90 brackets an hour, a bin of 30 brackets takes 2 hours to come back full, no safety factor. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 90, "lead_time": 2, "container_size": 30, "safety_factor": 0})", true, ""},
    {"Cost of goods sold was $6.3M last year and we carried $700k of inventory on average. Inventory turns?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 6300000, "average_inventory": 700000})", true, ""},
    {"COGS (millions): 4.8; average stock (millions): 0.6. Turns and days of supply?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 4800000, "average_inventory": 600000})", true, ""},
    {"Our average inventory is $250k. How many days of supply do we carry?",
     "ie_inventory_turnover", R"({"average_inventory": 250000})", false, "an input missing: cost_of_goods_sold"},
    {"Christmas trees: demand is normal with mean 800 trees and sd 150 trees; a tree costs us $25 and sells for $70; leftover trees are chipped with no value. How many trees to order?",
     "ie_newsvendor_normal", R"({"price": 70, "cost": 25, "mean_demand": 800, "sd_demand": 150, "salvage": 0})", true, ""},
    {"Daily demand for bagels is uniform between 200 and 500 bagels. Each bagel costs $0.40 to make and sells for $1.25; day-old bagels are scrapped. How many to bake?",
     "ie_newsvendor_uniform", R"({"low": 200, "high": 500, "cost": 0.4, "price": 1.25, "salvage": 0})", true, ""},
    {"Replacement motors: demand is Poisson with mean 4 for the season. A motor costs $9k, we sell it for $15k, and any left over goes back to the supplier for $5k. How many to hold?",
     "ie_newsvendor_poisson", R"({"cost": 9000, "price": 15000, "salvage": 5000, "mean_demand": 4})", true, ""},
    {"We sell 2.5k units a week with a std dev of 400 units a week; lead time is 2 weeks and we want a 95% service level. Safety stock?",
     "ie_safety_stock", R"({"mean_demand": 2500, "sd_demand": 400, "lead_time": 2, "service_level": 0.95})", true, ""},
    {"We checked 4,000 purchase orders; each has 6 fields that can be wrong and we found 150 errors. DPMO?",
     "ie_dpmo_sigma_level", R"({"units": 4000, "opportunities": 6, "defects": 150})", true, ""},
    {"Across 1.5k welded frames, each with 20 welds that can crack, inspectors found 45 cracked welds. Sigma level?",
     "ie_dpmo_sigma_level", R"({"units": 1500, "opportunities": 20, "defects": 45})", true, ""},
    {"Our pharmacy filled 25k prescriptions and found 40 errors. What is the sigma level?",
     "ie_dpmo_sigma_level", R"({"units": 25000, "defects": 40})", false, "an input missing: opportunities"},
    {"Scratches per 10 square metres of sheet have averaged 5.5. c chart limits?",
     "ie_c_chart_limits", R"({"c_bar": 5.5})", true, ""},
    {"Flaws per 50 m roll of fabric average 2.8. What are the c-chart control limits?",
     "ie_c_chart_limits", R"({"c_bar": 2.8})", true, ""},
    {"We pull 80 pieces from lots of 2k and accept with no more than 2 bad pieces; incoming quality runs 1% defective. Probability of acceptance?",
     "ie_acceptance_sampling", R"({"sample_size": 80, "acceptance_number": 2, "lot_size": 2000, "fraction_defective": 0.01})", true, ""},
    {"Actual 210 195 230 240 250 vs forecast 200 200 210 215 220; alarm beyond 4 MADs. Tracking signal each period?",
     "ie_tracking_signal", R"({"actual": [210, 195, 230, 240, 250], "forecast": [200, 200, 210, 215, 220], "limit": 4})", true, ""},
    {"The first custom yacht hull took 900 labour hours. At an 85% learning rate, how many hours for 8 hulls in total?",
     "ie_learning_curve_total", R"({"first_unit_time": 900, "learning_rate": 0.85, "units": 8})", true, ""},
    {"Our first turbine blade took 50 hours; with an 80% curve, how long will the 16th blade take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 50, "learning_rate": 0.8, "unit": 16})", true, ""},
    {"A call centre answers 120 calls an hour and each call stays in the system 6 minutes on average. How many calls are in the system at once?",
     "ie_littles_law", R"({"arrival_rate": 120, "time_in_system": 0.1})", true, ""},
    {"Trucks arrive at the single loading dock at 4 trucks an hour and the crew loads 5 trucks an hour. Average wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 4, "service_rate": 5})", true, ""},
    {"The pharmacy has 3 pharmacists; 24 patients an hour arrive and each pharmacist serves 10 patients an hour. Average time in queue?",
     "ie_mmc_queue", R"({"arrival_rate": 24, "servers": 3, "service_rate": 10})", true, ""},
    {"Each compressor runs 600 hours between breakdowns and needs 12 hours in the workshop to fix. Availability?",
     "ie_availability", R"({"mtbf": 600, "mttr": 12})", true, ""},
    {"The bottling hall was designed for 60k bottles a week, effective capacity is 52k bottles and we filled 47.5k bottles last week. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 60000, "effective_capacity": 52000, "actual_output": 47500})", true, ""},
    {"Option A: $450k a year fixed plus $14 per unit; option B: $320k plus $19 per unit. Expected volume is 30k units a year. Which is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [450000, 320000], "variable_costs": [14, 19], "volume": 30000})", true, ""},
    {"Customers order 2,100 units a week; we run 450 minutes per shift. Takt time?",
     "ie_takt_time", R"({})", false, "demand per week beside minutes per shift, with no shifts or days per week"},
};
// clang-format on

}  // namespace ie::new_user
