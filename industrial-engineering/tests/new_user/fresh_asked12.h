// Questions whose result is asked by an everyday noun, its unit, an abbreviation or a symbol, the
// data's own noun, the method's verb, or with no request word at all, written before the reader ran
// on any of them: "what footfall should we plan for", "R_s?", "kanban cards for a cell", "sort these
// into A, B and C", "agents for the lowest total cost", "where should the depot go", "turns?".
// Values follow the conventions of practitioner_questions.h (demand per year for the EOQ family,
// queue rates per hour, percentages as decimals).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshAsked12Questions[] = {
    {"Footfall at the shop over the last four Saturdays: 1320, 1410, 1385, 1460. What footfall should we plan for this Saturday on a 3-week moving average?",
     "ie_moving_average_forecast", R"({"data": [1320, 1410, 1385, 1460], "periods": 3})", true, ""},
    {"Orders in over the last six days: 88, 92, 79, 101, 95, 97. alpha 0.25, starting forecast 90. Tomorrow?",
     "ie_exponential_smoothing", R"({"data": [88, 92, 79, 101, 95, 97], "alpha": 0.25, "initial_forecast": 90})", true, ""},
    {"Next period from a 3-pt moving avg of 14, 16, 15, 19, 18",
     "ie_moving_average_forecast", R"({"data": [14, 16, 15, 19, 18], "periods": 3})", true, ""},
    {"Spend per SKU last year: 52,000; 7,400; 31,000; 1,100; 19,500; 2,300; 650. Sort these into A, B and C groups.",
     "ie_abc_classification", R"({"annual_values": [52000, 7400, 31000, 1100, 19500, 2300, 650]})", true, ""},
    {"Kanban cards for a cell that uses 240 housings a day, with a half-day replenishment, 30 housings per bin and a 15% buffer",
     "ie_kanban_count", R"({"demand_rate": 240, "lead_time": 0.5, "container_size": 30, "safety_factor": 0.15})", true, ""},
    {"Reorder level with usage of 180 units a week and a 3-week lead time?",
     "ie_reorder_point", R"({"demand_rate": 180, "lead_time": 3})", true, ""},
    {"Three parts in series at 0.96, 0.985 and 0.99. R_s?",
     "ie_series_reliability", R"({"reliabilities": [0.96, 0.985, 0.99]})", true, ""},
    {"The sensor has a constant failure rate of 0.0002 per hour. Chance it lasts a 1500-hour run?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 1500})", true, ""},
    {"Calls arrive at 30 an hour and an agent handles 8 an hour. Agents cost $22 an hour and a waiting caller costs us $40 an hour. How many agents give the lowest total cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 30, "service_rate": 8, "server_cost_rate": 22, "waiting_cost_rate": 40})", true, ""},
    {"Work content is 42 minutes per unit, the shift has 420 minutes and we need 60 units from it. Smallest number of workstations?",
     "ie_takt_time", R"({"available_time": 420, "demand": 60, "total_task_time": 42})", true, ""},
    {"The kitchen was built for 2,000 meals a day, realistically manages 1,700 and served 1,530 yesterday. Efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 2000, "effective_capacity": 1700, "actual_output": 1530})", true, ""},
    {"A pilot study shows the forklifts idle about 20% of the time. How many observations to be within +/-4 percentage points at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    {"Our field units logged 25,000 hours in a time-terminated test with 4 failures. MTBF at 90% confidence?",
     "ie_mtbf_confidence", R"({"total_time": 25000, "failures": 4, "confidence": 0.9, "test": "time"})", true, ""},
    {"The first prototype cost $8,000 to build and we are on an 85% curve. What will the 25th cost?",
     "ie_learning_curve_unit", R"({"first_unit_time": 8000, "learning_rate": 0.85, "unit": 25})", true, ""},
    {"Hours per unit for units 1, 2, 4, 8 and 16 were 120, 98, 80, 66 and 54. Fit a learning curve to these.",
     "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8, 16], "times": [120, 98, 80, 66, 54]})", true, ""},
    {"Regress weekly overtime hours on orders received: orders were 120, 150, 135 and 170, overtime 14, 22, 18 and 27. Overtime at 160 orders?",
     "ie_regression_forecast", R"({"x": [120, 150, 135, 170], "y": [14, 22, 18, 27], "x_new": 160})", true, ""},
    {"Where should the depot go? Stores at (4,7), (9,2) and (1,3) take weekly loads of 300, 150 and 250.",
     "ie_center_of_gravity", R"({"x": [4, 9, 1], "y": [7, 2, 3], "weights": [300, 150, 250]})", true, ""},
    {"Shortest-first order for five jobs taking 6, 2, 9, 4 and 3 hours?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 9, 4, 3]})", true, ""},
    {"Annual demand is 9,000 units, an order costs $50 to place and carrying is 20% of the $12 unit cost per year. Economic lot size?",
     "ie_eoq", R"({"demand": 9000, "order_cost": 50, "holding_cost": 2.4})", true, ""},
    {"We review stock every 2 weeks and the lead time is 1 week. Weekly demand averages 400 with a standard deviation of 60, and we want 95% service. Target stock level?",
     "ie_order_up_to_level", R"({"mean_demand": 400, "sd_demand": 60, "review_period": 2, "lead_time": 1, "service_level": 0.95})", true, ""},
    {"Tickets sell at $45, each attendee costs us $18 and the venue and staff come to $54,000. Tickets to cover costs?",
     "ie_break_even", R"({"fixed_cost": 54000, "price": 45, "variable_cost": 18})", true, ""},
    {"Weibull beta 1.5, eta 4000 h. Survival to 1000 h?",
     "ie_weibull_reliability", R"({"shape": 1.5, "scale": 4000, "time": 1000})", true, ""},
    {"COGS was $3.6M last year and average inventory $450k. Turns?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 3600000, "average_inventory": 450000})", true, ""},
    {"Overall reliability of four stages in series, each 0.97?",
     "ie_series_reliability", R"({"reliabilities": [0.97, 0.97, 0.97, 0.97]})", true, ""},
    {"Sales the last four months were 210, 225, 240 and 236. Forecast next month by exponential smoothing.",
     "ie_exponential_smoothing", R"({"data": [210, 225, 240, 236]})", false, "an input missing: alpha"},
    {"Kanbans needed? We use 500 parts a day and a container holds 50.",
     "ie_kanban_count", R"({"demand_rate": 500, "container_size": 50})", false, "an input missing: lead_time"},
    {"ROP if we use 60 a day and hold 40 units of safety stock?",
     "ie_reorder_point", R"({"demand_rate": 60, "safety_stock": 40})", false, "an input missing: lead_time"},
    {"Agents cost $25 an hour, a waiting customer $35 an hour, and a call takes 6 minutes. How many agents minimise cost?",
     "ie_queue_server_cost", R"({"service_rate": 10, "server_cost_rate": 25, "waiting_cost_rate": 35})", false, "an input missing: arrival_rate"},
    {"Observations needed for +/-3% at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"accuracy": 0.03, "confidence": 0.95})", false, "an input missing: proportion"},
};
// clang-format on

}  // namespace ie::new_user
