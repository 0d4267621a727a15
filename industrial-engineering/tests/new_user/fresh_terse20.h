// Terse questions as typed in a hurry and as students copy them from a textbook exercise: notes with
// symbols and abbreviations ("eoq D=12k/yr S=$75", lambda, mu, sigma, Cp, ROP, SS, MTBF, UCL, WIP),
// units in brackets ("lead time [days] 6"), values in a table-like line ("mean | sd | lead time"),
// points written as tuples, a "given: ... find: ..." pair on one line, the question asked as "=?" or
// "find X", and textbook problems of several sentences telling a story with one number per sentence.
// Written before the reader was asked any of them. Same format and conventions as
// practitioner_questions.h (a time in the one unit the question states its times in, in minutes where
// it mixes minutes and seconds; MTBF and MTTR in hours; queue rates and times per hour where the
// question speaks of hours or minutes; percentages as decimals; `inputs` of an incomplete question
// hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshTerse20Questions[] = {
    // Inventory
    {"eoq D=12k/yr S=$75 H=20% of $8 Q*=?",
     "ie_eoq", R"({"demand": 12000, "order_cost": 75, "holding_cost": 1.6})", true, ""},
    {"ROP =? d = 40 units/day, lead time [days] 6, SS = 90 units",
     "ie_reorder_point", R"({"demand_rate": 40, "lead_time": 6, "safety_stock": 90})", true, ""},
    {"Safety stock for a 95% CSL. mean daily demand | sd | lead time (days): 120 | 25 | 4",
     "ie_safety_stock", R"({"mean_demand": 120, "sd_demand": 25, "lead_time": 4, "service_level": 0.95})", true, ""},
    {"# of kanbans? demand 200 parts/hr, replenishment LT 1.5 hr, container = 50 parts, safety 10%",
     "ie_kanban_count", R"({"demand_rate": 200, "lead_time": 1.5, "container_size": 50, "safety_factor": 0.1})", true, ""},
    {"EPQ=? D = 20,000/yr, p = 100/day, S = $150/setup, H = $4/unit/yr",
     "ie_epq", R"({"demand": 20000, "order_cost": 150, "holding_cost": 4})", false, "a production rate per day beside a demand per year, with no working days per year"},
    // Forecasting
    {"3-month moving avg. sales: 42 | 47 | 45 | 51 | 49 (oldest first). F6 = ?",
     "ie_moving_average_forecast", R"({"data": [42, 47, 45, 51, 49], "periods": 3})", true, ""},
    {"A distributor uses exponential smoothing with a smoothing constant of 0.3. The forecast for January was 100 units. Actual demand was 96 units in January, 104 in February, 110 in March and 102 in April. What is the forecast for May?",
     "ie_exponential_smoothing", R"({"data": [96, 104, 110, 102], "alpha": 0.3, "initial_forecast": 100})", true, ""},
    {"given: actual 100, 110, 95, 105; forecast 98, 104, 100, 108. find: MAD, MSE and MAPE",
     "ie_forecast_errors", R"({"actual": [100, 110, 95, 105], "forecast": [98, 104, 100, 108]})", true, ""},
    {"Holt's method, α=.2, β=.1, L0=50; data 52, 55, 59, 60. forecast 3 periods ahead =?",
     "ie_holt_trend", R"({"data": [52, 55, 59, 60], "alpha": 0.2, "beta": 0.1, "initial_level": 50, "horizon": 3})", false, "an input missing: initial_trend"},
    // Quality
    {"Cp, Cpk =? USL 10.6 LSL 10.0 mu=10.35 sigma=0.08",
     "ie_process_capability", R"({"usl": 10.6, "lsl": 10.0, "mean": 10.35, "sd": 0.08})", true, ""},
    {"xbar-R chart: 20 subgroups of n=5, x-double-bar 25.4, R-bar 1.2 -> UCL, LCL?",
     "ie_xbar_r_limits", R"({"grand_mean": 25.4, "mean_range": 1.2, "subgroup_size": 5})", true, ""},
    {"p chart limits, p-bar = 0.04, n = 200 per sample",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 200})", true, ""},
    {"Cpk=? LSL 4.0 / USL 6.0 / mean 5.1",
     "ie_process_capability", R"({"usl": 6.0, "lsl": 4.0, "mean": 5.1})", false, "an input missing: sd"},
    // Reliability
    {"A = ? MTBF = 500 h, MTTR = 150 min",
     "ie_availability", R"({"mtbf": 500, "mttr": 2.5})", true, ""},
    {"R(t)=? constant failure rate λ = 0.0002/hr, t = 1,000 hrs",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 1000})", true, ""},
    {"2-out-of-3 system, each unit R = 0.95. R_sys =?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 2, "n": 3})", true, ""},
    {"cold standby: 2 identical units, λ = 0.001 per hour each. system reliability?",
     "ie_standby_redundancy", R"({"failure_rate": 0.001, "units": 2})", false, "an input missing: time"},
    // Queueing
    {"A bank has one drive-through window. Cars arrive at an average of 18 per hour (Poisson). The teller takes 3 minutes per car on average (exponential). Find the average time a car waits in line.",
     "ie_mm1_queue", R"({"arrival_rate": 18, "service_rate": 20})", true, ""},
    {"M/M/c: c=3, lambda = 20/h, mu = 8/h. P(wait)=? Wq=?",
     "ie_mmc_queue", R"({"arrival_rate": 20, "service_rate": 8, "servers": 3})", true, ""},
    {"Little's law: TH = 50 units/hr, flow time 2.4 hr, WIP = ?",
     "ie_littles_law", R"({"arrival_rate": 50, "time_in_system": 2.4})", true, ""},
    {"M/M/1 λ = 4/min, μ = 300 per shift. ρ=?",
     "ie_mm1_queue", R"({"arrival_rate": 240})", false, "a service rate per shift beside an arrival rate per minute, with no shift length"},
    // Capacity and OEE
    {"utilization & efficiency: design cap | effective cap | actual output = 1,000 | 850 | 765 units/wk",
     "ie_capacity_utilization", R"({"design_capacity": 1000, "effective_capacity": 850, "actual_output": 765})", true, ""},
    {"OEE=? planned 480 min, DT 48 min, ideal CT 48 s, total 500 pcs, good 480",
     "ie_oee", R"({"planned_time": 480, "downtime": 48, "ideal_cycle_time": 0.8, "total_count": 500, "good_count": 480})", true, ""},
    // Scheduling
    {"SPT: jobs A-E, p (days) = 6, 2, 8, 3, 9. sequence + avg flow time?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 8, 3, 9]})", true, ""},
    {"Johnson's rule. given: M1: 3, 6, 4, 5; M2: 7, 2, 5, 4. find: sequence, makespan",
     "ie_johnson_two_machine", R"({"machine1_times": [3, 6, 4, 5], "machine2_times": [7, 2, 5, 4]})", true, ""},
    {"sequence the jobs by a priority rule: p = 4, 7, 3, 6; due = 8, 12, 5, 20. avg lateness?",
     "ie_dispatching_rule", R"({"processing_times": [4, 7, 3, 6], "due_dates": [8, 12, 5, 20]})", false, "which priority rule is left open"},
    // Line balancing
    {"takt & min # of stations: available [min/day] 450, demand [units/day] 300, total task time [min] 9.6",
     "ie_takt_time", R"({"available_time": 450, "demand": 300, "total_task_time": 9.6})", true, ""},
    {"line eff=? task times (min) 1.2, 0.8, 1.5, 0.6, 1.0, 0.9; CT = 2 min; 4 stations",
     "ie_line_efficiency", R"({"task_times": [1.2, 0.8, 1.5, 0.6, 1.0, 0.9], "cycle_time": 2, "stations": 4})", true, ""},
    {"Largest candidate rule, cycle time 10 min. task times 1-5: 4, 3, 5, 2, 6. precedence 1->2, 1->3, 2->4, 3->4, 4->5",
     "ie_largest_candidate_rule", R"({"task_times": [4, 3, 5, 2, 6], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 10})", true, ""},
    // Work measurement
    {"ST = ? observed (min) 0.42 0.45 0.40 0.44 0.43, rating 95%, PF&D 15% of normal time",
     "ie_standard_time", R"({"observed_times": [0.42, 0.45, 0.40, 0.44, 0.43], "rating": 0.95, "allowance": 0.15, "basis": "job"})", true, ""},
    {"work sampling: p-hat = 0.25, e = ±0.03, 95% confidence. n =?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.25, "accuracy": 0.03, "confidence": 0.95})", true, ""},
    {"how many cycles to time? pilot mean 1.8 min, s = 0.2 min, 95% confidence",
     "ie_time_study_sample_size", R"({"mean": 1.8, "sd": 0.2, "confidence": 0.95})", false, "an input missing: accuracy"},
    // Learning curves
    {"85% learning curve, T1 = 120 hrs. T8 = ?",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "learning_rate": 0.85, "unit": 8})", true, ""},
    {"A shipyard built its first tug in 5,000 labor-hours. The yard's learning rate is 90%. How many total labor-hours will the first 10 tugs require?",
     "ie_learning_curve_total", R"({"first_unit_time": 5000, "learning_rate": 0.9, "units": 10})", true, ""},
    {"unit 4 took 62 min, unit 16 took 39.7 min; learning rate =?",
     "ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 62, "unit2": 16, "time2": 39.7})", true, ""},
    // Location
    {"centre of gravity =? (x, y, load): (2, 5, 300); (7, 1, 200); (4, 8, 500)",
     "ie_center_of_gravity", R"({"x": [2, 7, 4], "y": [5, 1, 8], "weights": [300, 200, 500]})", true, ""},
    {"factor rating. weights .40 .35 .25. site A: 80 70 90. site B: 85 60 75. best site?",
     "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[80, 70, 90], [85, 60, 75]]})", true, ""},
    {"site A: FC $250k/yr, VC $12/unit; B: FC $400k/yr, VC $8/unit; C: FC $150k/yr, VC $16/unit. cheapest site?",
     "ie_location_cost_volume", R"({"fixed_costs": [250000, 400000, 150000], "variable_costs": [12, 8, 16]})", false, "an input missing: volume"},
    // Break-even
    {"A firm sells a product for $40 a unit. Variable cost is $22 per unit. Fixed costs are $180,000 per year. Management wants a profit of $90,000. How many units must be sold?",
     "ie_break_even", R"({"fixed_cost": 180000, "price": 40, "variable_cost": 22, "target_profit": 90000})", true, ""},
    {"BE revenue =? F = $30k/month. P1: p $10, v $4, 60% of sales $; P2: p $8, v $5, 40% of sales $",
     "ie_multiproduct_break_even", R"({"fixed_cost": 30000, "prices": [10, 8], "variable_costs": [4, 5], "sales_mix": [0.6, 0.4]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
