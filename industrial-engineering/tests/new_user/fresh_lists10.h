// Questions whose values come as lists or as labelled items, written before the reader was asked any
// of them: price breaks written as quantity ranges, jobs and units named by number with their times,
// tasks named by letter with "comes before" sentences, per-site rows, stages of parallel units, lists
// named by a noun and a colon (which one is regressed on which told by the words, not the order), a
// scale after a list, a count written as a word beside a list.
// Same format and conventions as practitioner_questions.h (percentages as decimals; a list stays in
// the scale it is written in where the capability's answer is in that same scale; `inputs` of an
// incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshLists10Questions[] = {
    // Quantity discounts written as ranges
    {"Hi all - the resin supplier's new quote: up to 299 bags it's $18.00 a bag, 300 to 799 bags $17.25, and 800 bags or more $16.60. We go through 6,000 bags a year, placing an order costs us $90 and we carry stock at 22% of the price per year. What lot size should we order?",
     "ie_eoq_quantity_discount", R"({"demand": 6000, "order_cost": 90, "holding_rate": 0.22, "break_quantities": [0, 300, 800], "unit_prices": [18, 17.25, 16.6]})", true, ""},
    {"Qty discount: up to 249 @ $5.00, 250-999 @ $4.80, 1000+ @ $4.65. D = 12,000/yr, S = $30, i = 25%. Q*?",
     "ie_eoq_quantity_discount", R"({"demand": 12000, "order_cost": 30, "holding_rate": 0.25, "break_quantities": [0, 250, 1000], "unit_prices": [5, 4.8, 4.65]})", true, ""},
    {"Price list: $40 each for fewer than 50, $38 for 50 to 149, $36.50 for 150 and over. Annual demand 1,800 and ordering cost $65. What's the best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 1800, "order_cost": 65, "break_quantities": [0, 50, 150], "unit_prices": [40, 38, 36.5]})", false, "an input missing: holding_rate"},
    // Learning curve points by unit
    {"Timing the new harness build: the 1st unit took 120 minutes, the 2nd 102, the 4th 87 and the 8th 74. What learning rate fits these points?",
     "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8], "times": [120, 102, 87, 74]})", true, ""},
    {"Unit 5: 62 h; unit 10: 53 h; unit 20: 45 h. Fit the log-log line and give the learning percentage.",
     "ie_learning_curve_fit", R"({"units": [5, 10, 20], "times": [62, 53, 45]})", true, ""},
    // Scheduling: jobs by number
    {"Four jobs at the paint shop. Job 1 needs 7 hours and is due in 12, job 2 needs 3 hours and is due in 8, job 3 needs 5 hours and is due in 6, job 4 needs 2 hours and is due in 15. Sequence them by SPT and give the average flow time.",
     "ie_spt_sequence", R"({"processing_times": [7, 3, 5, 2], "due_dates": [12, 8, 6, 15]})", true, ""},
    {"EDD please. J1: 4 days, due day 9; J2: 6 days, due day 7; J3: 3 days, due day 14; J4: 5 days, due day 11. Max lateness?",
     "ie_edd_sequence", R"({"processing_times": [4, 6, 3, 5], "due_dates": [9, 7, 14, 11]})", true, ""},
    {"Minimise the number of late jobs with Moore's rule. Processing times: 5, 8, 3, 6, 4 days; due dates: 9, 15, 6, 20, 12 (same job order).",
     "ie_moore_hodgson", R"({"processing_times": [5, 8, 3, 6, 4], "due_dates": [9, 15, 6, 20, 12]})", true, ""},
    {"Sequence by earliest due date: job 1 takes 4 h and is due at hour 10, job 2 takes 6 h, job 3 takes 3 h and is due at hour 8.",
     "ie_edd_sequence", R"({"processing_times": [4, 6, 3]})", false, "job 2 has no due date"},
    {"Two-machine shop, cutting then polishing. Cutting times: A 5, B 2, C 7, D 4. Polishing times: A 3, B 6, C 5, D 8. Johnson's sequence and makespan?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 2, 7, 4], "machine2_times": [3, 6, 5, 8]})", true, ""},
    {"Jobs run in order 1 to 3 through three machines. Job 1: 4, 3, 2 min; job 2: 2, 5, 3 min; job 3: 3, 2, 4 min. What's the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[4, 3, 2], [2, 5, 3], [3, 2, 4]]})", true, ""},
    {"Johnson's rule for two machines. Machine 1 times: 4, 7, 3, 6 h. Machine 2 times: 5, 2, 8 h. Best sequence?",
     "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 3, 6]})", false, "four times on machine 1 beside three on machine 2: which job lacks one is left open"},
    // Line balancing: tasks by label with precedence sentences
    {"RPW line balance, cycle time 50 s. Task a = 20 s, b = 15 s, c = 30 s, d = 10 s, e = 25 s. a comes before b and c, b and c before d, d before e. How many stations?",
     "ie_ranked_positional_weight", R"({"task_times": [20, 15, 30, 10, 25], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 50})", true, ""},
    {"Largest candidate rule for our assembly cell: element 1 takes 0.6 min, element 2 0.4 min, element 3 0.7 min, element 4 0.3 min, element 5 0.5 min. Element 1 precedes 2 and 3; 2 precedes 4; 3 and 4 precede 5. Cycle time 1.0 min.",
     "ie_largest_candidate_rule", R"({"task_times": [0.6, 0.4, 0.7, 0.3, 0.5], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 5]], "cycle_time": 1.0})", true, ""},
    {"Our line has 5 stations and a 9-minute cycle. The task times are: 4, 6, 3, 7, 5, 8 and 2 minutes. What's the line efficiency?",
     "ie_line_efficiency", R"({"task_times": [4, 6, 3, 7, 5, 8, 2], "cycle_time": 9, "stations": 5})", true, ""},
    // Location: rows per site
    {"Three candidate towns. Fixed costs per year: Ashby $120,000, Brill $95,000, Corby $150,000. Variable cost per unit: $22, $27 and $18 respectively. We expect to make 9,000 units a year. Which is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [120000, 95000, 150000], "variable_costs": [22, 27, 18], "volume": 9000})", true, ""},
    {"Factors and weights: labour 0.45, proximity 0.30, taxes 0.25. Scores - Plant X: 6, 8, 7; Plant Y: 9, 5, 6. Which wins on weighted score?",
     "ie_factor_rating", R"({"weights": [0.45, 0.3, 0.25], "scores": [[6, 8, 7], [9, 5, 6]]})", true, ""},
    {"Centre of gravity for three stores: store 1 is at (2, 8) and takes 400 loads, store 2 at (7, 3) takes 250 loads, store 3 at (5, 6) takes 350 loads. Where do we put the depot?",
     "ie_center_of_gravity", R"({"x": [2, 7, 5], "y": [8, 3, 6], "weights": [400, 250, 350]})", true, ""},
    // Break-even: rows per product
    {"Fixed costs $120,000/yr. Product A: price $30, variable cost $18, mix 50%. Product B: price $45, variable cost $30, mix 30%. Product C: price $20, variable cost $8, mix 20%. Break-even sales revenue?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [30, 45, 20], "variable_costs": [18, 30, 8], "sales_mix": [0.5, 0.3, 0.2]})", true, ""},
    {"We carry two products over $40,000 of fixed cost: shirts sell at $25 and cost $10, caps sell at $12 and cost $5. What revenue do we need to break even?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 40000, "prices": [25, 12], "variable_costs": [10, 5]})", false, "an input missing: sales_mix"},
    // Reliability: stages and lists
    {"Stage 1 is two parallel pumps at 0.92 each, stage 2 is a single controller at 0.995, stage 3 is three parallel fans at 0.85 each. The stages are in series. What's the system reliability?",
     "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.92, 0.92], [0.995], [0.85, 0.85, 0.85]]})", true, ""},
    {"Stage 1 has two valves in parallel at 0.9 each and stage 2 has three pumps in parallel. The two stages are in series. Reliability of the system?",
     "ie_series_parallel_reliability", R"({})", false, "an input missing: the pumps' reliability"},
    {"Four components in series: 0.99, 0.975, 0.98 and 0.995. System reliability?",
     "ie_series_reliability", R"({"reliabilities": [0.99, 0.975, 0.98, 0.995]})", true, ""},
    {"We fit three redundant sensors with reliabilities 0.85, 0.9 and 0.8; any one of them keeps the unit running. Reliability of the set?",
     "ie_parallel_reliability", R"({"reliabilities": [0.85, 0.9, 0.8]})", true, ""},
    {"Parts in series and their failure rates per hour: resistor 0.00002, capacitor 0.00005, chip 0.00008. What's the system MTBF?",
     "ie_system_failure_rate", R"({"failure_rates": [2e-05, 5e-05, 8e-05]})", true, ""},
    // Quality
    {"Step yields: moulding 96%, trimming 99%, painting 93%, assembly 98%. What's the rolled throughput yield?",
     "ie_rolled_throughput_yield", R"({"yields": [0.96, 0.99, 0.93, 0.98]})", true, ""},
    {"Defectives found in ten samples of 80 parts each: 4, 6, 3, 7, 5, 2, 6, 4, 5, 8. Give me the p chart limits.",
     "ie_p_chart_from_samples", R"({"defectives": [4, 6, 3, 7, 5, 2, 6, 4, 5, 8], "sample_size": 80})", true, ""},
    {"Bore spec is 11.95 to 12.05 mm; the process runs at a mean of 12.01 mm with a standard deviation of 0.012 mm. Cp and Cpk?",
     "ie_process_capability", R"({"usl": 12.05, "lsl": 11.95, "mean": 12.01, "sd": 0.012})", true, ""},
    // Work measurement
    {"Stopwatch study of the labelling element, seconds: 42, 45, 40, 44, 43. Rated at 110%, allowances 15% of the job time. Standard time?",
     "ie_standard_time", R"({"observed_times": [42, 45, 40, 44, 43], "rating": 1.1, "allowance": 0.15, "basis": "job"})", true, ""},
    // Forecasting: lists named by nouns
    {"Training hours (x): 2, 4, 6, 8, 10; defects per batch (y): 14, 11, 9, 6, 4. Fit y on x and predict defects at 12 hours of training.",
     "ie_regression_forecast", R"({"x": [2, 4, 6, 8, 10], "y": [14, 11, 9, 6, 4], "x_new": 12})", true, ""},
    {"Regress delivery time on distance. Delivery times (min): 25, 32, 41, 50; distances (km): 5, 8, 12, 15. What delivery time should we expect for 10 km?",
     "ie_regression_forecast", R"({"x": [5, 8, 12, 15], "y": [25, 32, 41, 50], "x_new": 10})", true, ""},
    {"Two series: 3, 5, 7, 9 and 20, 28, 35, 44. Fit a regression line and forecast at 11.",
     "ie_regression_forecast", R"({"x_new": 11})", false, "which list is the one regressed on is left open"},
    {"Last four weeks' demand, oldest to newest: 210, 225, 218, 240. Weights 0.1 on the oldest week, then 0.2, 0.3 and 0.4 on the latest. Weighted moving average forecast?",
     "ie_weighted_moving_average", R"({"data": [210, 225, 218, 240], "weights": [0.1, 0.2, 0.3, 0.4]})", true, ""},
    {"Quarterly revenue ($M): 1.8, 2.1, 2.0, 2.4, 2.3. What does a three-quarter moving average give for next quarter?",
     "ie_moving_average_forecast", R"({"data": [1.8, 2.1, 2.0, 2.4, 2.3], "periods": 3})", true, ""},
    {"Exponential smoothing, alpha 0.2. Monthly shipments (thousands): 14.2, 15.0, 14.6, 15.8. Forecast for next month?",
     "ie_exponential_smoothing", R"({"data": [14.2, 15.0, 14.6, 15.8], "alpha": 0.2})", true, ""},
    {"Forecasts: 300, 310, 305, 320. Actuals: 295, 318, 300, 330. What's the MAD?",
     "ie_forecast_errors", R"({"actual": [295, 318, 300, 330], "forecast": [300, 310, 305, 320]})", true, ""},
    // Stochastic inventory: demand levels by probability
    {"Bakery problem: a cake costs $6 to make and sells for $15; unsold cakes are given away. Demand: 20 cakes 30% of days, 25 cakes 50%, 30 cakes 20%. How many to bake?",
     "ie_newsvendor_discrete", R"({"price": 15, "cost": 6, "demands": [20, 25, 30], "probabilities": [0.3, 0.5, 0.2], "salvage": 0})", true, ""},
    // ABC with a scale after the list
    {"ABC-classify our seven SKUs by annual usage value, in $000: 410, 35, 88, 12, 150, 6, 21.",
     "ie_abc_classification", R"({"annual_values": [410000, 35000, 88000, 12000, 150000, 6000, 21000]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
