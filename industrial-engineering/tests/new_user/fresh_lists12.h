// Questions whose values come as lists, labelled items, ranges, pairs and precedence relations,
// written before the reader was asked any of them: a list followed by its scale in brackets and a
// horizon "n years out", lists named by their nouns with units in brackets, labelled task times beside
// precedence in words or arrows, per-item values as "and" pairs after the items were named, ranges
// "a to b" with a unit, regressions "y on x", actuals "against" forecasts, job rows in a line, a sample
// size stated once per period before a list of defectives.
// Same format and conventions as practitioner_questions.h (percentages as decimals; a list stays in
// the scale it is written in where the capability's answer is in that same scale; `inputs` of an
// incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshLists12Questions[] = {
    // Trend and regression: lists named by nouns, scales in brackets
    {"Group revenue over the last five years (millions): 4.2, 4.6, 5.1, 5.3, 5.9. Where does a straight trend line put us 3 years out?",
     "ie_linear_trend_forecast", R"({"data": [4.2, 4.6, 5.1, 5.3, 5.9], "horizon": 3})", true, ""},
    {"Training spend ($k) was 10, 14, 18 and 25, and output per worker came out at 52, 57, 61 and 70. What output should we expect at $20k of training spend?",
     "ie_regression_forecast", R"({"x": [10, 14, 18, 25], "y": [52, 57, 61, 70], "x_new": 20})", true, ""},
    {"Could you regress delivery time on distance for me? Distance (km): 5, 12, 20, 8, 15. Delivery time (min): 18, 31, 46, 24, 37. What time should a 10 km run take?",
     "ie_regression_forecast", R"({"x": [5, 12, 20, 8, 15], "y": [18, 31, 46, 24, 37], "x_new": 10})", true, ""},
    {"Regress weekly sales on price: sales 40, 38, 33, 30 at prices of 5, 6, 7. What would we sell at $6.50?",
     "ie_regression_forecast", R"({"x": [5, 6, 7], "y": [40, 38, 33, 30], "x_new": 6.5})", false, "four sales against three prices"},
    // Learning curve from unit/time lists
    {"Builds 1, 3, 9 and 27 took 120, 98, 80 and 66 labour hours respectively. What learning rate fits those points?",
     "ie_learning_curve_fit", R"({"units": [1, 3, 9, 27], "times": [120, 98, 80, 66]})", true, ""},
    // Line balancing: labelled task times, precedence in words and arrows
    {"Task 1 = 2.5 min, task 2 = 1.5, task 3 = 3, task 4 = 2, task 5 = 1. Task 1 must be done before 2 and 3, 2 and 3 both precede 4, and 4 precedes 5. The cycle time is 4 minutes. Balance it with the largest candidate rule.",
     "ie_largest_candidate_rule", R"({"task_times": [2.5, 1.5, 3, 2, 1], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 4})", true, ""},
    {"Precedence: 1->2, 1->3, 2->4, 3->5, 4->6, 5->6. Task times (s): 20, 35, 15, 30, 25, 10. We need a 60 s cycle. Give me the ranked positional weight assignment.",
     "ie_ranked_positional_weight", R"({"task_times": [20, 35, 15, 30, 25, 10], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6]], "cycle_time": 60})", true, ""},
    {"Tasks a=6, b=4, c=5, d=3 minutes, with a->b, a->c, b->d, c->d. Use the largest candidate rule to assign stations.",
     "ie_largest_candidate_rule", R"({"task_times": [6, 4, 5, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})", false, "an input missing: cycle_time"},
    // Location: named sites, values as "and" pairs
    {"Annual fixed costs are Hamburg 120 000 and Gdansk 84 500; variable cost per unit 6.5 and 8 respectively. We plan on 18 000 units a year. Which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [120000, 84500], "variable_costs": [6.5, 8], "volume": 18000})", true, ""},
    {"Site North 200 000 a year fixed, site South 150 000; variable cost per unit 5 and 8. Which site should we pick?",
     "ie_location_cost_volume", R"({"fixed_costs": [200000, 150000], "variable_costs": [5, 8]})", false, "an input missing: volume"},
    {"Three customers sit at (2, 8), (7, 3) and (9, 9) and take 500, 300 and 200 tons a year. Where is the centre of gravity?",
     "ie_center_of_gravity", R"({"x": [2, 7, 9], "y": [8, 3, 9], "weights": [500, 300, 200]})", true, ""},
    {"Weights: cost 0.4, labour skills 0.35, logistics 0.25. Plant X scores 7, 8, 6 and plant Y scores 9, 6, 7. Which plant wins on factor rating?",
     "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[7, 8, 6], [9, 6, 7]]})", true, ""},
    // Quality: ranges with units, samples per period
    {"Our tolerance band runs 100 to 120 psi. The process averages 111 psi with a standard deviation of 2.5 psi. What's the Cpk?",
     "ie_process_capability", R"({"lsl": 100, "usl": 120, "mean": 111, "sd": 2.5})", true, ""},
    {"The limits are 9.8 to 10.2 mm. Ten shafts measured 9.95, 10.02, 10.08, 9.97, 10.01, 9.99, 10.05, 9.93, 10.00 and 10.04 mm. What are Pp and Ppk?",
     "ie_process_performance", R"({"data": [9.95, 10.02, 10.08, 9.97, 10.01, 9.99, 10.05, 9.93, 10.0, 10.04], "lsl": 9.8, "usl": 10.2})", true, ""},
    {"Every day QC checks 150 boards. Defective boards over the last eight days: 6, 9, 4, 11, 7, 5, 8, 6. Where do the p-chart control limits sit?",
     "ie_p_chart_from_samples", R"({"defectives": [6, 9, 4, 11, 7, 5, 8, 6], "sample_size": 150})", true, ""},
    // Forecast accuracy: actuals against forecasts, pairs
    {"Shipments came in at 340, 362, 355, 390 and 402 against forecasts of 350, 350, 360, 365 and 370. Are we in trouble if the tracking signal goes beyond 4 MADs?",
     "ie_tracking_signal", R"({"actual": [340, 362, 355, 390, 402], "forecast": [350, 350, 360, 365, 370], "limit": 4})", true, ""},
    {"(actual, forecast) for four weeks: (88, 90), (95, 91), (79, 86), (102, 97). What are the MAD and the MSE?",
     "ie_forecast_errors", R"({"actual": [88, 95, 79, 102], "forecast": [90, 91, 86, 97]})", true, ""},
    {"Last four weeks: 120, 130, 125, 140 and 118, 127, 131, 135. What's the tracking signal?",
     "ie_tracking_signal", R"({})", false, "which list is the actuals and which the forecasts is left open"},
    // Scheduling: job rows in a line, labelled times
    {"We push four orders in order 1 to 4 through three machines: order 1 takes 3, 6, 2 h; order 2 takes 5, 2, 4 h; order 3 takes 1, 4, 6 h; order 4 takes 4, 3, 3 h. What's the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[3, 6, 2], [5, 2, 4], [1, 4, 6], [4, 3, 3]]})", true, ""},
    {"Jobs run in order 1 to 3 through three stations: job 1 takes 2, 4, 3; job 2 takes 5, 1; job 3 takes 3, 3, 2. Makespan?",
     "ie_flow_shop_makespan", R"({"times": [[2, 4, 3], [3, 3, 2]]})", false, "job 2 has two times for three stations"},
    {"Sanding: A 3, B 7, C 4, D 6, E 2 hours. Varnishing: A 5, B 2, C 6, D 4, E 3 hours. Every piece is sanded before it is varnished. What order does Johnson's rule give?",
     "ie_johnson_two_machine", R"({"machine1_times": [3, 7, 4, 6, 2], "machine2_times": [5, 2, 6, 4, 3]})", true, ""},
    {"Job A = 7 days, job B = 3 days, job C = 9 days, job D = 4 days. Sequence them shortest first; what is the average flow time?",
     "ie_spt_sequence", R"({"processing_times": [7, 3, 9, 4]})", true, ""},
    // Forecasting and inventory: labelled months, weights by age, spend by item
    {"Orders by month: Jan 120; Feb 135; Mar 128; Apr 140; May 150. What does a 3-month moving average give for June?",
     "ie_moving_average_forecast", R"({"data": [120, 135, 128, 140, 150], "periods": 3})", true, ""},
    {"Weights newest to oldest 0.5, 0.3 and 0.2; demand, oldest first, 210, 225 and 240. Weighted moving average forecast?",
     "ie_weighted_moving_average", R"({"data": [210, 225, 240], "weights": [0.2, 0.3, 0.5]})", true, ""},
    {"Annual spend by SKU: S1 $12.5k, S2 $80k, S3 $3.2k, S4 $41k, S5 $0.9k. Which SKUs are class A?",
     "ie_abc_classification", R"({"annual_values": [12500, 80000, 3200, 41000, 900]})", true, ""},
    {"Fixed overhead is 48 000 a quarter. Products P and Q sell at 30 and 45, cost 18 and 25 to make, and make up 60% and 40% of revenue. Break-even revenue for the quarter?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 48000, "prices": [30, 45], "variable_costs": [18, 25], "sales_mix": [0.6, 0.4]})", true, ""},
    // Reliability: labelled components
    {"In series: pump = 0.97, valve = 0.99, sensor = 0.95, controller = 0.995. What's the reliability of the chain?",
     "ie_series_reliability", R"({"reliabilities": [0.97, 0.99, 0.95, 0.995]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
