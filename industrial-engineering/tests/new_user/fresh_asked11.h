// Questions whose result is asked by an everyday noun, its unit, an abbreviation or symbol, the
// data's own noun, the method's verb, or with no request word at all, written before the reader ran
// on any of them: "what bookings should we expect", "bags per delivery", "TC incl. purchase cost",
// "R_system?", "cards in the loop", "how many crews keep total cost lowest", "fewest workstations",
// "what level should we top up to". Values follow the conventions of practitioner_questions.h
// (demand per year for the EOQ family, queue rates per hour, percentages as decimals).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshAsked11Questions[] = {
    {"Bookings at the hotel over the past five weeks were 212, 198, 230, 241 and 225. Averaging the last three weeks, what bookings should we expect next week?",
     "ie_moving_average_forecast", R"({"data": [212, 198, 230, 241, 225], "periods": 3})", true, ""},
    {"Tickets opened per day: 34, 41, 38, 45. alpha=0.4, first forecast 35. Tomorrow's tickets?",
     "ie_exponential_smoothing", R"({"data": [34, 41, 38, 45], "alpha": 0.4, "initial_forecast": 35})", true, ""},
    {"Regress monthly fuel spend on miles driven: miles were 1200, 1500, 1100, 1800 and 1650, spend was 410, 495, 380, 590 and 540. What spend goes with 2000 miles?",
     "ie_regression_forecast", R"({"x": [1200, 1500, 1100, 1800, 1650], "y": [410, 495, 380, 590, 540], "x_new": 2000})", true, ""},
    {"Trend our yearly enrolments (2020 to 2024: 840, 870, 915, 930, 978) forward one year.",
     "ie_linear_trend_forecast", R"({"data": [840, 870, 915, 930, 978], "horizon": 1})", true, ""},
    {"Our café goes through 5,200 bags of beans a year; each delivery carries a $30 fee and storing a bag for a year costs $1.30. Bags per delivery?",
     "ie_eoq", R"({"demand": 5200, "order_cost": 30, "holding_cost": 1.3})", true, ""},
    {"D=6,000/yr, S=$75, H=$3/unit/yr, unit price $14, Q=500. TC incl. purchase cost?",
     "ie_inventory_total_cost", R"({"demand": 6000, "order_cost": 75, "holding_cost": 3, "unit_cost": 14, "order_quantity": 500})", true, ""},
    {"Reorder pt for 45 units/day usage, a 6-day lead and 60 units of safety stock",
     "ie_reorder_point", R"({"demand_rate": 45, "lead_time": 6, "safety_stock": 60})", true, ""},
    {"Every 4 weeks we top up the spare-parts cage and the supplier takes 2 weeks to deliver. Weekly usage averages 75 with a standard deviation of 20, and we aim for 97% service. What level should we top up to?",
     "ie_order_up_to_level", R"({"mean_demand": 75, "sd_demand": 20, "review_period": 4, "lead_time": 2, "service_level": 0.97})", true, ""},
    {"Daily demand for the valve averages 18 (sd 5) and the lead time is 9 days. How big a cushion do we need for 99% cycle service?",
     "ie_safety_stock", R"({"mean_demand": 18, "sd_demand": 5, "lead_time": 9, "service_level": 0.99})", true, ""},
    {"The line consumes 300 brackets an hour, bins hold 50, the loop time is 2 hours and we keep a 15% buffer. Cards in the loop?",
     "ie_kanban_count", R"({"demand_rate": 300, "container_size": 50, "lead_time": 2, "safety_factor": 0.15})", true, ""},
    {"The crew took 60 hours on the first bridge module and learns at 85%. How many crew-hours for the first 16 modules altogether?",
     "ie_learning_curve_total", R"({"first_unit_time": 60, "learning_rate": 0.85, "units": 16})", true, ""},
    {"On a 90% curve with 200 hours for unit 1, what will unit 25 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 200, "learning_rate": 0.9, "unit": 25})", true, ""},
    {"Units 1, 2, 4, 8 and 16 took 30, 25.5, 21.7, 18.4 and 15.7 minutes - what's the curve?",
     "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8, 16], "times": [30, 25.5, 21.7, 18.4, 15.7]})", true, ""},
    {"25 subgroups of 4 shafts: grand average 12.05 mm, average range 0.18 mm. Limits for the averages chart?",
     "ie_xbar_r_limits", R"({"grand_mean": 12.05, "mean_range": 0.18, "subgroup_size": 4})", true, ""},
    {"Limits 9.90 to 10.10, process mean 10.02, sigma 0.025. Cpk?",
     "ie_process_capability", R"({"lsl": 9.9, "usl": 10.1, "mean": 10.02, "sd": 0.025})", true, ""},
    {"Random snap readings on the welders: the pilot shows a 25% delay share and the boss wants plus or minus 3 percentage points at 95% confidence. How many readings do I need?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.25, "accuracy": 0.03, "confidence": 0.95})", true, ""},
    {"Trucks reach the dock at 12 per hour, one unloading crew handles 5 an hour, a crew costs $60/h and a waiting truck costs us $95/h. How many crews keep total cost lowest?",
     "ie_queue_server_cost", R"({"arrival_rate": 12, "service_rate": 5, "server_cost_rate": 60, "waiting_cost_rate": 95})", true, ""},
    {"A single pharmacist: 18 prescriptions an hour come in and she fills 24 an hour. Average wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 18, "service_rate": 24})", true, ""},
    {"Drone motors fail at a constant 0.0002 per flight hour. Chance one makes it through 300 hours without failing?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 300})", true, ""},
    {"The bench test ended at the 6th failure with 15,000 cumulative hours. MTBF at 90% confidence?",
     "ie_mtbf_confidence", R"({"total_time": 15000, "failures": 6, "confidence": 0.9, "test": "failure"})", true, ""},
    {"Four links in a chain, R = 0.99, 0.98, 0.97, 0.96. R_system?",
     "ie_series_reliability", R"({"reliabilities": [0.99, 0.98, 0.97, 0.96]})", true, ""},
    {"Shortest-processing-time order for five jobs needing 7, 3, 9, 2 and 5 days, due on days 12, 6, 20, 4 and 15.",
     "ie_spt_sequence", R"({"processing_times": [7, 3, 9, 2, 5], "due_dates": [12, 6, 20, 4, 15]})", true, ""},
    {"Tasks sum to 54 minutes and we need 90 units in a 450-minute day. Fewest workstations?",
     "ie_takt_time", R"({"available_time": 450, "demand": 90, "total_task_time": 54})", true, ""},
    {"Best site for the shared laundry? Hospitals at (3,8), (7,2) and (10,6) send 900, 400 and 700 kg a day.",
     "ie_center_of_gravity", R"({"x": [3, 7, 10], "y": [8, 2, 6], "weights": [900, 400, 700]})", true, ""},
    {"Tickets at $18, cost per attendee $6, venue and staff $4,800 per show. Attendance needed to cover costs?",
     "ie_break_even", R"({"price": 18, "variable_cost": 6, "fixed_cost": 4800})", true, ""},
    {"The press line is rated 1,000 parts a shift by design, 850 realistically, and we made 780. Efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 1000, "effective_capacity": 850, "actual_output": 780})", true, ""},
    {"Annual usage value of our 7 SKUs: 64k, 2k, 18k, 900, 33k, 5.5k and 1.1k. ABC analysis please.",
     "ie_abc_classification", R"({"annual_values": [64000, 2000, 18000, 900, 33000, 5500, 1100]})", true, ""},
    {"Bins hold 40 pieces and the loop takes 3 hours. Kanban cards?",
     "ie_kanban_count", R"({"container_size": 40, "lead_time": 3})", false, "an input missing: demand_rate"},
    {"First unit 75 hours; how many hours will the first 30 units take in total?",
     "ie_learning_curve_total", R"({"first_unit_time": 75, "units": 30})", false, "an input missing: learning_rate"},
    {"We sell 40 units a day, ordering costs $50 and holding is $4 per unit per year. Order size?",
     "ie_eoq", R"({"order_cost": 50, "holding_cost": 4})", false, "demand per day beside a holding cost per year, with no working days per year"},
    {"MTBF at 95% confidence for a test that saw 4 failures?",
     "ie_mtbf_confidence", R"({"failures": 4, "confidence": 0.95})", false, "an input missing: total_time"},
    {"Arrivals 20 an hour and a server costs $40/h. How many servers minimise cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 20, "server_cost_rate": 40})", false, "inputs missing: service_rate, waiting_cost_rate"},
};
// clang-format on

}  // namespace ie::new_user
