// Questions whose result is asked the way people ask it: by its everyday noun ("bins", "crews",
// "yearly bill"), by the method's verb ("project", "regress", "smooth"), by a symbol ("R_sys"), by
// "what does X cost", by "which/best/how many", or by no request word at all after a method's name,
// written before the reader ran on any of them.
// Values follow the conventions of practitioner_questions.h (demand per year for the EOQ family,
// queue rates per hour, percentages as decimals).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshAsked13Questions[] = {
    {"Bookings at the clinic over the past four weeks were 212, 230, 219 and 241. Project next week with a three-week moving average.",
     "ie_moving_average_forecast", R"({"data": [212, 230, 219, 241], "periods": 3})", true, ""},
    {"Tickets opened per month: 640, 610, 675, 702, 690. Exponential smoothing, alpha 0.4, seeded with 650 for the first month.",
     "ie_exponential_smoothing", R"({"data": [640, 610, 675, 702, 690], "alpha": 0.4, "initial_forecast": 650})", true, ""},
    {"Regress scrap kilos on line speed: speeds 40, 45, 50, 55 and 60 m/min, scrap 3.1, 3.4, 4.0, 4.3 and 4.9 kg. How much scrap at 52 m/min?",
     "ie_regression_forecast", R"({"x": [40, 45, 50, 55, 60], "y": [3.1, 3.4, 4.0, 4.3, 4.9], "x_new": 52})", true, ""},
    {"Radio spots per week were 3, 5, 4, 6 and 8, and walk-ins were 140, 180, 165, 200 and 240. How many walk-ins can we count on with 7 spots?",
     "ie_regression_forecast", R"({"x": [3, 5, 4, 6, 8], "y": [140, 180, 165, 200, 240], "x_new": 7})", true, ""},
    {"Group these part numbers into A, B and C by yearly spend: 64,000; 2,100; 23,500; 880; 11,200; 430. A is the top 75% of spend, B takes it to 90%.",
     "ie_abc_classification", R"({"annual_values": [64000, 2100, 23500, 880, 11200, 430], "a_share": 0.75, "b_share": 0.9})", true, ""},
    {"ABC them please, yearly usage values 9.5k, 41k, 1.2k, 18k, 700 and 3.3k.",
     "ie_abc_classification", R"({"annual_values": [9500, 41000, 1200, 18000, 700, 3300]})", true, ""},
    {"Largest candidate rule, cycle time 14 min: tasks 1 to 5 take 6, 4, 8, 5 and 3 min; 1 before 2 and 3, 2 and 3 before 4, 4 before 5.",
     "ie_largest_candidate_rule", R"({"task_times": [6, 4, 8, 5, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 14})", true, ""},
    {"Balance it by ranked positional weights with a 20 s cycle: element times 8, 12, 6, 10 and 9 s; 1 precedes 2 and 3, 2 and 3 precede 4, 4 precedes 5.",
     "ie_ranked_positional_weight", R"({"task_times": [8, 12, 6, 10, 9], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 20})", true, ""},
    {"Build hours for lots 1, 2, 4 and 8 came to 500, 410, 340 and 282. Learning curve fit?",
     "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8], "times": [500, 410, 340, 282]})", true, ""},
    {"The first trailer cost $15,000 to build and we learn at 90%. How much will the 20th one cost?",
     "ie_learning_curve_unit", R"({"first_unit_time": 15000, "learning_rate": 0.9, "unit": 20})", true, ""},
    {"How many bins do we need circulating? The line draws 600 brackets a day, a refill takes 0.25 day, each bin holds 50 and we keep a 10% safety margin.",
     "ie_kanban_count", R"({"demand_rate": 600, "lead_time": 0.25, "container_size": 50, "safety_factor": 0.1})", true, ""},
    {"At what stock level should we reorder? We use 45 a day and the supplier takes 6 days to deliver.",
     "ie_reorder_point", R"({"demand_rate": 45, "lead_time": 6})", true, ""},
    {"Target stock level under periodic review: we check every 4 weeks, lead time 2 weeks, weekly demand 150 with a standard deviation of 30, 97% service level.",
     "ie_order_up_to_level", R"({"review_period": 4, "lead_time": 2, "mean_demand": 150, "sd_demand": 30, "service_level": 0.97})", true, ""},
    {"A pump fails at a constant rate of 0.0005 per hour. Odds it makes it through 800 hours without failing?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0005, "time": 800})", true, ""},
    {"Time-truncated test: 30,000 device-hours, 2 failures. Two-sided 80% limits on the MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 30000, "failures": 2, "confidence": 0.8, "test": "time"})", true, ""},
    {"We ran the rig until the 4th failure, 9,200 hours in total. MTBF lower limit at 90%?",
     "ie_mtbf_confidence", R"({"total_time": 9200, "failures": 4, "confidence": 0.9, "test": "failure"})", true, ""},
    {"Pump 0.97, valve 0.99, controller 0.995, all in series. R_sys?",
     "ie_series_reliability", R"({"reliabilities": [0.97, 0.99, 0.995]})", true, ""},
    {"Two redundant fans, each 0.9 reliable, either one is enough. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.9, 0.9]})", true, ""},
    {"Trucks arrive 12 per hour and one dock crew unloads 5 per hour. A crew costs $60 an hour and a waiting truck $90 an hour. How many crews make the total cheapest?",
     "ie_queue_server_cost", R"({"arrival_rate": 12, "service_rate": 5, "server_cost_rate": 60, "waiting_cost_rate": 90})", true, ""},
    {"Where do we put the new clinic? Villages at (3,8), (6,2) and (9,6) have 1,200, 800 and 1,500 residents.",
     "ie_center_of_gravity", R"({"x": [3, 6, 9], "y": [8, 2, 6], "weights": [1200, 800, 1500]})", true, ""},
    {"Sequence by shortest processing time: four orders of 7, 3, 10 and 5 days.",
     "ie_spt_sequence", R"({"processing_times": [7, 3, 10, 5]})", true, ""},
    {"Three jobs go through cutting, welding and painting in that order: job A takes 5, 4, 3; job B 2, 6, 4; job C 4, 3, 5 hours. When is everything finished?",
     "ie_flow_shop_makespan", R"({"times": [[5, 4, 3], [2, 6, 4], [4, 3, 5]]})", true, ""},
    {"What's the yearly bill if we order 250 at a time? We use 3,000 a year, each order costs $40, holding is $2 per unit per year and a unit costs $8.",
     "ie_inventory_total_cost", R"({"demand": 3000, "order_cost": 40, "holding_cost": 2, "order_quantity": 250, "unit_cost": 8})", true, ""},
    {"Best order size: we go through 12,000 a year, each order is $75 and it costs $3 to hold one for a year.",
     "ie_eoq", R"({"demand": 12000, "order_cost": 75, "holding_cost": 3})", true, ""},
    {"Cupcakes sell for $4, cost $1.50 to make, and the shop's overhead is $3,000 a month. How many a month to cover costs?",
     "ie_break_even", R"({"price": 4, "variable_cost": 1.5, "fixed_cost": 3000})", true, ""},
    {"Kanban cards for a line using 300 a day with a half-day refill?",
     "ie_kanban_count", R"({"demand_rate": 300, "lead_time": 0.5})", false, "an input missing: container_size"},
    {"A controller survives a 1,000-hour mission with what probability?",
     "ie_exponential_reliability", R"({"time": 1000})", false, "an input missing: failure_rate"},
    {"Best location for the warehouse? Shipments are 200, 350 and 150 tons.",
     "ie_center_of_gravity", R"({"weights": [200, 350, 150]})", false, "inputs missing: x and y"},
    {"Smooth these exponentially and give next month: 55, 61, 58, 66.",
     "ie_exponential_smoothing", R"({"data": [55, 61, 58, 66]})", false, "an input missing: alpha"},
    {"Order-up-to level? We review weekly, demand is 80 a week with a standard deviation of 20, 95% service.",
     "ie_order_up_to_level", R"({"review_period": 1, "mean_demand": 80, "sd_demand": 20, "service_level": 0.95})", false, "an input missing: lead_time"},
};
// clang-format on

}  // namespace ie::new_user
