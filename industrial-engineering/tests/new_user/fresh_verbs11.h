// Questions whose values are stated by a clause whose verb says what the number is, with no input
// name and no '=' beside it: what a shop sells things at and what each costs it in materials, what a
// press can stamp out by design, realistically and yesterday, what a line could make beside what we
// go through, what one crew unloads an hour, how long each visitor spends inside, what ordering a
// given lot costs us a year, tasks spread over stations. Written before the reader was asked any of
// them, as shop owners, planners, students and forum posters write.
// Same format and conventions as practitioner_questions.h (available time in minutes, queue rates per
// hour, percentages as decimals; `inputs` of an incomplete question hold only the values exact in the
// input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshVerbs11Questions[] = {
    // Break-even
    {"We sell our candles at $18 apiece and it costs us $7 in wax, wicks and jars per candle. The studio lease and wages come to $4,400 a month. How many candles a month to break even?",
     "ie_break_even", R"({"fixed_cost": 4400, "price": 18, "variable_cost": 7})", true, ""},
    {"Our food truck pays out $3,000 a month whatever happens. Every burrito goes for $9 and eats up $4 of ingredients and packaging. How many burritos each month just to cover costs?",
     "ie_break_even", R"({"fixed_cost": 3000, "price": 9, "variable_cost": 4})", true, ""},
    {"We charge $60 a session and each session costs us $25 in staff time. How many sessions to break even?",
     "ie_break_even", R"({"price": 60, "variable_cost": 25})", false, "an input missing: fixed_cost"},
    // Capacity
    {"Our press can stamp out 5,000 lids a day by design, realistically about 4,500 given changeovers, and yesterday it stamped 4,050. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 5000, "effective_capacity": 4500, "actual_output": 4050})", true, ""},
    {"The kitchen was set up to plate 600 meals a night; it realistically serves 540 once staffing gaps are counted, and last night it actually plated 486. What's our efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 600, "effective_capacity": 540, "actual_output": 486})", true, ""},
    {"The warehouse can dispatch 3,000 orders a day by design and last month it shipped 58,000. Utilisation?",
     "ie_capacity_utilization", R"({"design_capacity": 3000})", false, "actual output per month beside a capacity per day, with no working days per month"},
    // Economic production quantity
    {"We go through 24,000 filters a year on a line that could make 96,000 a year. Setup is $400 and carrying a filter costs $1.50 a year. Economic run size?",
     "ie_epq", R"({"demand": 24000, "production_rate": 96000, "order_cost": 400, "holding_cost": 1.5})", true, ""},
    {"The shops buy 300 loaves a day from us while the oven can bake 900 a day. Each changeover runs us $60 and keeping a loaf in stock costs $0.10 a day. Best batch?",
     "ie_epq", R"({"demand": 300, "production_rate": 900, "order_cost": 60, "holding_cost": 0.1})", true, ""},
    {"Assembly uses 500 panels a week and the cutting line could turn out 150 a day. Setup is $120 and holding costs $0.50 per panel per week. Run size?",
     "ie_epq", R"({"demand": 500, "order_cost": 120, "holding_cost": 0.5})", false, "production per day beside demand per week, with no working days per week"},
    // Inventory
    {"Our clinic goes through 5,200 boxes of gloves a year. Each order costs us $35 to raise and a box costs $1.30 a year to store. How many boxes per order?",
     "ie_eoq", R"({"demand": 5200, "order_cost": 35, "holding_cost": 1.3})", true, ""},
    {"What does ordering 400 at a time cost us per year? We ship 9,600 bearings a year, each order costs $75 to place and a bearing costs $2 a year to hold.",
     "ie_inventory_total_cost", R"({"demand": 9600, "order_cost": 75, "holding_cost": 2, "order_quantity": 400})", true, ""},
    {"A tote carries 25 housings. Final assembly eats 300 housings a day, the paint shop needs 2 days to send a tote back, and we add 15% as a cushion. Kanban count?",
     "ie_kanban_count", R"({"demand_rate": 300, "lead_time": 2, "container_size": 25, "safety_factor": 0.15})", true, ""},
    {"We pull 45 drums a day from stock and the refinery takes 6 days to deliver. We hold back 90 drums just in case. When do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 45, "lead_time": 6, "safety_stock": 90})", true, ""},
    // Single-period stock
    {"We buy calendars at $3 and sell them at $10; unsold ones go back to the printer for $1. Demand is normally distributed with a mean of 2,000 and a standard deviation of 400. How many to order?",
     "ie_newsvendor_normal", R"({"price": 10, "cost": 3, "salvage": 1, "mean_demand": 2000, "sd_demand": 400})", true, ""},
    // Learning curves
    {"Our team needed 120 hours to wire the first panel. If we learn at 80%, how long will panel 16 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "learning_rate": 0.8, "unit": 16})", true, ""},
    {"It took the yard 9,000 hours to finish the first hull. On an 85% curve, how many hours will the first 6 hulls take in total?",
     "ie_learning_curve_total", R"({"first_unit_time": 9000, "learning_rate": 0.85, "units": 6})", true, ""},
    // Quality
    {"Our filler puts 1,002 ml in each bottle on average, varying with a standard deviation of 3 ml; anything under 995 ml is rejected. What fraction gets rejected?",
     "ie_fraction_nonconforming", R"({"mean": 1002, "sd": 3, "lsl": 995})", true, ""},
    {"Inspectors pulled 200 panels a day for 20 days and found 3% defective on average. Control limits for the p chart?",
     "ie_p_chart_limits", R"({"p_bar": 0.03, "sample_size": 200})", true, ""},
    {"We sent out 2,500 invoices, each of which can go wrong in 4 ways, and customers flagged 30 errors. What's our DPMO?",
     "ie_dpmo_sigma_level", R"({"defects": 30, "units": 2500, "opportunities": 4})", true, ""},
    // Work measurement and line balancing
    {"A pilot study timed cycles that averaged 50 seconds and varied with a standard deviation of 5 seconds. How many cycles must we observe to be within 5% at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 50, "sd": 5, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    {"The line runs 450 minutes a day and customers order 900 trays a day. Takt time?",
     "ie_takt_time", R"({"available_time": 450, "demand": 900})", true, ""},
    {"Seven tasks take 5, 3, 6, 4, 2, 7 and 3 minutes and we spread them over 4 stations running at a 10-minute cycle. Balance efficiency?",
     "ie_line_efficiency", R"({"task_times": [5, 3, 6, 4, 2, 7, 3], "cycle_time": 10, "stations": 4})", true, ""},
    // Queueing
    {"The showroom sees 40 visitors an hour and each one spends 15 minutes inside. How many are in the showroom on average?",
     "ie_littles_law", R"({"arrival_rate": 40, "time_in_system": 0.25})", true, ""},
    {"Trucks pull in at 12 an hour. One dock crew unloads 5 an hour, a crew costs us $90 an hour, and a truck left waiting in the system costs us $150 an hour. How many crews?",
     "ie_queue_server_cost", R"({"arrival_rate": 12, "service_rate": 5, "server_cost_rate": 90, "waiting_cost_rate": 150})", true, ""},
    {"Patients walk in at 6 an hour and the single nurse sees 8 an hour. How long does a patient wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 6, "service_rate": 8})", true, ""},
    {"Customers ring in at 90 calls an hour. How many agents does it take to answer 80% of them within 20 seconds?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 90, "target_time": 0.005555555555555556, "target_level": 0.8})", false, "an input missing: service_rate"},
    {"Cars roll into the wash at 20 an hour. How many are on the lot at any moment?",
     "ie_littles_law", R"({"arrival_rate": 20})", false, "an input missing: time in system or number in system"},
    // Reliability
    {"The compressor runs 800 hours on average before it breaks down and the crew takes 10 hours to bring it back. Availability?",
     "ie_availability", R"({"mtbf": 800, "mttr": 10})", true, ""},
    {"A pump fails at a rate of 0.0004 per hour. What are the chances it survives 1,500 hours?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0004, "time": 1500})", true, ""},
    // Scheduling and location
    {"Four jobs wait at the lathe; they need 6, 2, 8 and 4 hours of machining. In what order should we run them to keep the average flow time lowest?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 8, 4]})", true, ""},
    {"We expect to make 8,000 units a year. Plant A would cost $300,000 a year to keep open plus $15 a unit; plant B $200,000 a year plus $25 a unit. Which is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [300000, 200000], "variable_costs": [15, 25], "volume": 8000})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
