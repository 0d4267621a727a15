// Questions whose values are told by a clause (a verb with its subject or object), by a noun phrase
// after the number, or by an adjective of the input ("by design", "realistically", "actually"), with
// no input name and no '=' beside the number: what parts and assembly come to per scooter, what a
// kitchen plates by design and realistically, what a foundry pours beside what we ship, minutes
// planned "so" and minutes lost, pilot timings "with an sd of", guests spending time inside, forms
// with error opportunities each, a time of evaluation after a list of results, lead times that
// swing. Written before the reader was asked any of them, as shop owners, planners, students and
// forum posters write. Same format and conventions as practitioner_questions.h (available time in
// minutes, queue rates per hour, percentages as decimals; `inputs` of an incomplete question hold only
// the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshValues13Questions[] = {
    // Break-even
    {"The parts and assembly for each scooter come to $140 and we sell the scooter at $260. Overheads are $48,000 a quarter. How many scooters a quarter must we sell to cover costs?",
     "ie_break_even", R"({"fixed_cost": 48000, "price": 260, "variable_cost": 140})", true, ""},
    {"We sell the kettle at $32 and it costs us $20 in parts and labour per unit. Fixed costs run to $36,000 a year. Break-even quantity per year?",
     "ie_break_even", R"({"fixed_cost": 36000, "price": 32, "variable_cost": 20})", true, ""},
    {"We charge $18 for each candle and it costs us $7 in wax and wicks per candle. How many candles to break even?",
     "ie_break_even", R"({"price": 18, "variable_cost": 7})", false, "an input missing: fixed_cost"},
    // Capacity
    {"The kitchen was designed to plate 600 meals a day; allowing for cleaning it realistically manages 540, and yesterday it actually served 486. How efficient was it?",
     "ie_capacity_utilization", R"({"design_capacity": 600, "effective_capacity": 540, "actual_output": 486})", true, ""},
    {"By design the sawmill cuts 250 logs a day. Given blade changes it can realistically do 220, and last Friday the crew cut 198. What's the utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 250, "effective_capacity": 220, "actual_output": 198})", true, ""},
    {"The packing line was built for 2,000 cases a week; realistically it manages 1,800 given changeovers, and last week we actually packed 1,620. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 2000, "effective_capacity": 1800, "actual_output": 1620})", true, ""},
    {"The dairy can bottle 5,000 litres a day by design and actually bottled 4,100 yesterday. Efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 5000, "actual_output": 4100})", false, "an input missing: effective_capacity"},
    // Production lot and inventory cost
    {"We ship 18,000 castings a year from a foundry able to pour 72,000 a year. Each changeover costs $600, and a casting costs $2.40 a year to hold. Economic production quantity?",
     "ie_epq", R"({"demand": 18000, "production_rate": 72000, "order_cost": 600, "holding_cost": 2.4})", true, ""},
    {"We make 40,000 brackets a year on a press that could make 100,000 a year. A setup costs $250. What run size should we use?",
     "ie_epq", R"({"demand": 40000, "production_rate": 100000, "order_cost": 250})", false, "an input missing: holding_cost"},
    {"Demand is 7,200 cartridges a year. If we keep ordering 600 at a time, at $55 per order and $1.80 per cartridge per year to hold, what does that cost us per year?",
     "ie_inventory_total_cost", R"({"demand": 7200, "order_quantity": 600, "order_cost": 55, "holding_cost": 1.8})", true, ""},
    {"Demand is 4,800 a year and we order 400 at a time; each order costs $60. What does this policy cost per year?",
     "ie_inventory_total_cost", R"({"demand": 4800, "order_quantity": 400, "order_cost": 60})", false, "an input missing: holding_cost"},
    // Learning curves
    {"The first prototype took 120 hours to assemble. On an 80% curve, how many hours over the first 16 units?",
     "ie_learning_curve_total", R"({"first_unit_time": 120, "learning_rate": 0.8, "units": 16})", true, ""},
    {"Assembling the first turbine took 2,000 hours. With a 90% curve, how long will the 10th one take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 2000, "learning_rate": 0.9, "unit": 10})", true, ""},
    {"On an 85% curve, how many hours will the first 25 units take?",
     "ie_learning_curve_total", R"({"learning_rate": 0.85, "units": 25})", false, "an input missing: first_unit_time"},
    // OEE
    {"Each shift runs 8 hours with a 40-minute lunch, so 440 minutes are planned. We lost 35 minutes to jams, the ideal cycle is 0.8 minutes and we turned out 480 pieces, 456 of them good. OEE?",
     "ie_oee", R"({"planned_time": 440, "downtime": 35, "ideal_cycle_time": 0.8, "total_count": 480, "good_count": 456})", true, ""},
    {"Planned time was 400 minutes and the machine stood idle 50 minutes for breakdowns. It produced 700 parts, of which 672 passed, against an ideal cycle of 0.5 min. What's the OEE?",
     "ie_oee", R"({"planned_time": 400, "downtime": 50, "ideal_cycle_time": 0.5, "total_count": 700, "good_count": 672})", true, ""},
    // Time study
    {"Our pilot run gave an average cycle of 3.2 min with an sd of 0.4 min. How many observations for +/-4% at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 3.2, "sd": 0.4, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    {"The trial timings came out at a mean cycle of 45 seconds with a standard deviation of 6 seconds. Sample size needed to be within ±5% with 99% confidence?",
     "ie_time_study_sample_size", R"({"mean": 45, "sd": 6, "accuracy": 0.05, "confidence": 0.99})", true, ""},
    // Little's law
    {"About 120 guests walk into the museum each hour and each spends 50 minutes inside on average. How many guests are in the building at once?",
     "ie_littles_law", R"({"arrival_rate": 120, "time_in_system": 0.8333333333333334})", true, ""},
    {"A clinic sees 12 patients an hour and each patient stays 90 minutes in total. Average number in the clinic?",
     "ie_littles_law", R"({"arrival_rate": 12, "time_in_system": 1.5})", true, ""},
    // Six sigma counts
    {"3,000 forms processed, 6 error opportunities each, 45 errors. What sigma level?",
     "ie_dpmo_sigma_level", R"({"defects": 45, "units": 3000, "opportunities": 6})", true, ""},
    {"We found 22 defects across 800 castings, and each casting has 15 dimensions that can be out of tolerance. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects": 22, "units": 800, "opportunities": 15})", true, ""},
    // Reliability
    {"Three modules in series fail at 4e-6, 9e-6 and 2e-6 per hour. System failure rate, MTBF and reliability at 20,000 h?",
     "ie_system_failure_rate", R"({"failure_rates": [4e-06, 9e-06, 2e-06], "time": 20000})", true, ""},
    {"Spring fatigue life follows a Weibull with shape 2.2 and characteristic life 80,000 cycles. What's R at 30,000 cycles?",
     "ie_weibull_reliability", R"({"shape": 2.2, "scale": 80000, "time": 30000})", true, ""},
    // Queues
    {"Tickets reach the help desk every 6 minutes on average (Poisson) and handling takes 5 minutes on average (exponential), with one agent. Average wait?",
     "ie_mm1_queue", R"({"arrival_rate": 10, "service_rate": 12})", true, ""},
    // Safety stock
    {"Our vendor's lead time swings a lot: mean 10 days, std dev 2 days. We use 80 units a day with an sd of 15. What safety stock for 95% service?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 80, "sd_demand": 15, "mean_lead_time": 10, "sd_lead_time": 2, "service_level": 0.95})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
