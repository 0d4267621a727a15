// Questions whose values are stated by a verb or a clause, with no input name and no '=' beside the
// number: what each piece costs us in materials and labour and what we sell it at, what a cell can
// box by design, realistically and actually, what we make beside what a line could make, how long each
// visitor spends inside, what a crew costs an hour, tasks spread over stations, minutes planned and
// minutes lost, what inspectors counted, what defects have averaged per length of cable. Written before
// the reader was asked any of them, as shop owners, planners, students and forum posters write.
// Same format and conventions as practitioner_questions.h (available time in minutes, queue rates per
// hour, percentages as decimals; `inputs` of an incomplete question hold only the values exact in the
// input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshVerbs12Questions[] = {
    // Break-even
    {"Each stool costs us $22 in timber and labour per unit and we sell it at $55. Rent and salaries run to $6,600 a month. How many stools a month before we break even?",
     "ie_break_even", R"({"fixed_cost": 6600, "price": 55, "variable_cost": 22})", true, ""},
    {"Our print shop sells posters at $14 apiece and every poster takes $5 of paper and ink. The shop's overhead is $2,700 per month. Break-even volume?",
     "ie_break_even", R"({"fixed_cost": 2700, "price": 14, "variable_cost": 5})", true, ""},
    {"We sell mugs at $12 each and each mug costs us $4.50 in clay and glaze. How many must we sell to break even?",
     "ie_break_even", R"({"price": 12, "variable_cost": 4.5})", false, "an input missing: fixed_cost"},
    // Capacity
    {"Our bottling line can turn out 12,000 bottles a day by design, realistically 10,800 given cleaning stops, and yesterday it filled 9,720. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 12000, "effective_capacity": 10800, "actual_output": 9720})", true, ""},
    {"The packing cell was built to box 900 cartons a day; it can realistically manage 810 once breaks are allowed for, and today it actually packed 765. How efficient was it?",
     "ie_capacity_utilization", R"({"design_capacity": 900, "effective_capacity": 810, "actual_output": 765})", true, ""},
    {"The mill can roll 400 tonnes a day by design and realistically 360 given roll changes. What's its efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 400, "effective_capacity": 360})", false, "an input missing: actual_output"},
    // Production and order quantities
    {"We sell 18,000 valves a year off a line that could machine 72,000 a year. A setup runs $250 and holding a valve costs $2 a year. How many per run?",
     "ie_epq", R"({"demand": 18000, "production_rate": 72000, "order_cost": 250, "holding_cost": 2})", true, ""},
    {"Customers take 40 drums a day from us and the blending tank can fill 160 a day. Each changeover costs $90 and a drum costs $0.20 a day to hold. Economic batch?",
     "ie_epq", R"({"demand": 40, "production_rate": 160, "order_cost": 90, "holding_cost": 0.2})", true, ""},
    {"Demand is 6,000 cartridges a year. Ordering costs us $40 per order and a cartridge costs $1.20 a year to hold. What does ordering 500 at a time cost us annually?",
     "ie_inventory_total_cost", R"({"demand": 6000, "order_cost": 40, "holding_cost": 1.2, "order_quantity": 500})", true, ""},
    {"Our garage sells 2,400 tyres a year. Placing an order costs $50 and keeping a tyre in stock costs $4 a year. How many should we order each time?",
     "ie_eoq", R"({"demand": 2400, "order_cost": 50, "holding_cost": 4})", true, ""},
    {"We use 80 kits a day and the supplier needs 5 days to deliver; we keep 100 kits aside as a buffer. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 80, "lead_time": 5, "safety_stock": 100})", true, ""},
    {"COGS last year was $4.8M and we carried $600k of stock on average. How many inventory turns is that?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 4800000, "average_inventory": 600000})", true, ""},
    // Queues
    {"A bank branch sees 30 customers an hour and each spends 12 minutes inside. How many are in the branch at a time?",
     "ie_littles_law", R"({"arrival_rate": 30, "time_in_system": 0.2})", true, ""},
    {"Each guest spends 40 minutes in the museum cafe. How many guests are inside on average?",
     "ie_littles_law", R"({"time_in_system": 0.6666666666666666})", false, "an input missing: arrival_rate"},
    {"Calls come in at 20 an hour and one technician handles 6 an hour. A technician costs $45 an hour and a caller kept waiting costs us $80 an hour. How many technicians keep total cost lowest?",
     "ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 45, "waiting_cost_rate": 80})", true, ""},
    {"Jobs arrive at 10 an hour and one clerk clears 4 an hour; a clerk costs $30 an hour. How many clerks minimise total cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 10, "service_rate": 4, "server_cost_rate": 30})", false, "an input missing: waiting_cost_rate"},
    {"Forklifts come to the charging bay at 3 an hour and the bay recharges 4 an hour. How long does a forklift wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 3, "service_rate": 4})", true, ""},
    // Line balancing, OEE and work measurement
    {"Six tasks of 4, 6, 3, 5, 7 and 2 minutes are spread over 4 stations and the line cycles every 8 minutes. What is the balance efficiency?",
     "ie_line_efficiency", R"({"task_times": [4, 6, 3, 5, 7, 2], "cycle_time": 8, "stations": 4})", true, ""},
    {"We work 420 minutes a day and customers buy 210 units a day. What's the takt time?",
     "ie_takt_time", R"({"available_time": 420, "demand": 210})", true, ""},
    {"The press runs an 8-hour shift with a 30-minute lunch, so 450 minutes are planned; we lost 45 minutes to a die change. Each part should take 0.5 minutes, we pressed 700 and 680 were good. OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 45, "ideal_cycle_time": 0.5, "total_count": 700, "good_count": 680})", true, ""},
    {"We planned 480 minutes and lost 60 to breakdowns; 900 parts came off and 870 were good. What was the OEE?",
     "ie_oee", R"({"planned_time": 480, "downtime": 60, "total_count": 900, "good_count": 870})", false, "an input missing: ideal_cycle_time"},
    {"Our pilot study found a mean cycle of 2.4 min with an sd of 0.3 min. How many observations do we need for 5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 2.4, "sd": 0.3, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    // Quality
    {"1,200 circuit boards inspected, 8 defect opportunities each, 36 defects. DPMO and sigma level?",
     "ie_dpmo_sigma_level", R"({"defects": 36, "units": 1200, "opportunities": 8})", true, ""},
    {"Auditors counted 15 defects across 500 forms, each with 6 fields that can be wrong. What's the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects": 15, "units": 500, "opportunities": 6})", true, ""},
    {"Per 100 metres of cable, flaws have averaged 2.5. What are the c chart limits?",
     "ie_c_chart_limits", R"({"c_bar": 2.5})", true, ""},
    {"Our shafts come out at 25.02 mm on average and vary with a standard deviation of 0.01 mm; the drawing allows 24.98 to 25.06 mm. What's the Cpk?",
     "ie_process_capability", R"({"lsl": 24.98, "usl": 25.06, "mean": 25.02, "sd": 0.01})", true, ""},
    // Reliability and learning
    {"The conveyor keeps running 450 hours between breakdowns on average and it takes 6 hours to fix. What is its availability?",
     "ie_availability", R"({"mtbf": 450, "mttr": 6})", true, ""},
    {"A sensor fails 0.0002 times an hour on average. How likely is it to last 2,000 hours?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 2000})", true, ""},
    {"It took us 200 hours to build the first boat. With an 85% learning curve, how many hours will the 8th take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 200, "learning_rate": 0.85, "unit": 8})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
