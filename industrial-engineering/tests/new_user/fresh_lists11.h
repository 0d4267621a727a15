// Questions whose values form lists, tables or structures written with labels, pairs, words or
// arrows, written before the reader was asked any of them: factor weights and per-site score rows,
// precedence in words and arrows, labelled task times, stages of parallel units in series, job rows
// through machines, regression lists named by their nouns, learning points as unit/time pairs,
// labelled per-site costs, actuals "against" forecasts, weights placed "oldest to newest".
// Same format and conventions as practitioner_questions.h (percentages as decimals; a list stays in
// the scale it is written in where the capability's answer is in that same scale; `inputs` of an
// incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshLists11Questions[] = {
    // Factor rating: weights by factor, one score row per site
    {"Hi team, for the new DC shortlist I used these factor weights: labour 0.35, proximity to customers 0.40, taxes 0.25. Site A scores 70, 85, 60; site B 80, 65, 90; site C 75, 75, 70. Which site comes out on top?",
     "ie_factor_rating", R"({"weights": [0.35, 0.4, 0.25], "scores": [[70, 85, 60], [80, 65, 90], [75, 75, 70]]})", true, ""},
    {"Weights: cost 0.5, access 0.3, zoning 0.2. Scores out of 10 - Dayton: 6, 8, 7; Toledo: 9, 5, 6. Factor rating, which city?",
     "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[6, 8, 7], [9, 5, 6]]})", true, ""},
    {"We scored the two sites on labour, power and transport: Reno 8, 6, 7 and Boise 7, 9, 5. Which is the better location by factor rating?",
     "ie_factor_rating", R"({"scores": [[8, 6, 7], [7, 9, 5]]})", false, "an input missing: weights"},
    // Line balancing: precedence in words and arrows, labelled task times
    {"Task times (min): A = 3, B = 5, C = 2, D = 6, E = 4. A comes before B and C, B before D, C before D, and D before E. With a cycle time of 9 min, balance the line by the largest candidate rule.",
     "ie_largest_candidate_rule", R"({"task_times": [3, 5, 2, 6, 4], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 9})", true, ""},
    {"RPW exercise: tasks 1 to 6 take 0.4, 0.6, 0.3, 0.5, 0.2 and 0.7 min; precedence 1->2, 1->3, 2->4, 3->4, 4->5, 5->6; cycle time 1.0 min. Assign the tasks to stations by ranked positional weight.",
     "ie_ranked_positional_weight", R"({"task_times": [0.4, 0.6, 0.3, 0.5, 0.2, 0.7], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5], [5, 6]], "cycle_time": 1.0})", true, ""},
    {"Task times (s): weld 42, trim 18, drill 25, fit 30, test 35. We run five stations at a 50 s cycle. What is the line efficiency?",
     "ie_line_efficiency", R"({"task_times": [42, 18, 25, 30, 35], "stations": 5, "cycle_time": 50})", true, ""},
    {"Tasks: A 4 min, B 3 min, C 6 min, D 2 min; A before B, B before C, C before D. Balance the line with the largest candidate rule.",
     "ie_largest_candidate_rule", R"({"task_times": [4, 3, 6, 2], "precedence": [[1, 2], [2, 3], [3, 4]]})", false, "an input missing: cycle_time"},
    // Reliability: stages written in words
    {"Stage 1 is two parallel pumps at 0.9 each; stage 2 is a single controller at 0.98; stage 3 is three parallel filters at 0.8 each. The stages are in series. What is the system reliability?",
     "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 0.9], [0.98], [0.8, 0.8, 0.8]]})", true, ""},
    {"Our conveyor has three sections one after another: the drive (0.95), then a redundant pair of sensors rated 0.85 and 0.90 working in parallel, then the PLC (0.99). How reliable is the whole line?",
     "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.95], [0.85, 0.9], [0.99]]})", true, ""},
    {"Components in series: motor 0.98, gearbox 0.96, controller 0.995. System reliability?",
     "ie_series_reliability", R"({"reliabilities": [0.98, 0.96, 0.995]})", true, ""},
    // Scheduling: job rows, labelled times
    {"Job 1 takes 5, 3, 6 h; job 2 takes 2, 7, 4 h; job 3 takes 6, 2, 3 h; job 4 takes 3, 4, 5 h. They run in order 1 to 4 through 3 machines. What is the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[5, 3, 6], [2, 7, 4], [6, 2, 3], [3, 4, 5]]})", true, ""},
    {"Cutting then polishing. Cutting times: J1 5, J2 8, J3 3, J4 6; polishing times: J1 4, J2 7, J3 6, J4 2. Best order by Johnson's rule and the makespan?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 8, 3, 6], "machine2_times": [4, 7, 6, 2]})", true, ""},
    {"Machine 1 times: 4, 6, 3, 7. Machine 2 times: 5, 2, 8. Sequence the four jobs using Johnson's rule.",
     "ie_johnson_two_machine", R"({"machine1_times": [4, 6, 3, 7], "machine2_times": [5, 2, 8]})", false, "machine 2 has three times for four jobs"},
    {"Jobs and their times: A 6 h, B 2 h, C 8 h, D 3 h, E 5 h. Sequence by shortest processing time; what's the mean flow time?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 8, 3, 5]})", true, ""},
    {"Job 1: 4 days, due day 9. Job 2: 7 days, due day 12. Job 3: 2 days, due day 5. Job 4: 5 days, due day 15. Schedule by earliest due date - how late is the latest job?",
     "ie_edd_sequence", R"({"processing_times": [4, 7, 2, 5], "due_dates": [9, 12, 5, 15]})", true, ""},
    // Regression: lists named by their nouns
    {"Regress our weekly sales on advertising spend. Spend ($k): 3, 5, 4, 7, 6. Sales ($k): 41, 55, 50, 68, 62. What sales should we expect at $8k of spend?",
     "ie_regression_forecast", R"({"x": [3, 5, 4, 7, 6], "y": [41, 55, 50, 68, 62], "x_new": 8})", true, ""},
    {"Units sold: 120, 150, 135, 170. Price ($): 9, 7.5, 8, 6.5. Regress units sold on price and predict the units at a price of $7.",
     "ie_regression_forecast", R"({"x": [9, 7.5, 8, 6.5], "y": [120, 150, 135, 170], "x_new": 7})", true, ""},
    {"The temperature (°C) was 18, 22, 25, 29 and 31 and daily ice-cream sales were 210, 260, 300, 355 and 380. Fit a regression line and forecast sales on a 27 °C day.",
     "ie_regression_forecast", R"({"x": [18, 22, 25, 29, 31], "y": [210, 260, 300, 355, 380], "x_new": 27})", true, ""},
    {"Revenue (millions): 2.1, 2.6, 3.0, 3.4; marketing budget (millions): 0.2, 0.3, 0.35, 0.45. Regress revenue on the marketing budget.",
     "ie_regression_forecast", R"({"x": [0.2, 0.3, 0.35, 0.45], "y": [2.1, 2.6, 3.0, 3.4]})", true, ""},
    // Learning curves from pairs
    {"Unit 2 at 88 min, unit 4 at 75 min, unit 8 at 64 min, unit 16 at 55 min. What learning rate do these points give?",
     "ie_learning_curve_fit", R"({"units": [2, 4, 8, 16], "times": [88, 75, 64, 55]})", true, ""},
    {"Units 1, 5, 10, 25; hours 40, 29, 25, 20.5. Estimate the learning curve rate.",
     "ie_learning_curve_fit", R"({"units": [1, 5, 10, 25], "times": [40, 29, 25, 20.5]})", true, ""},
    // Location cost-volume: labelled per-site costs
    {"Fixed cost per year: site A 420 000, site B 310 000, site C 550 000; variable cost per unit 14, 19 and 9. We expect 30 000 units a year. Which site is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [420000, 310000, 550000], "variable_costs": [14, 19, 9], "volume": 30000})", true, ""},
    {"Plant options - Lyon: fixed 800k a year and 22 a unit; Porto: fixed 650k a year and 27 a unit. Which one is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [800000, 650000], "variable_costs": [22, 27]})", false, "an input missing: volume"},
    // Forecast accuracy: actuals against forecasts
    {"Actual demand came in at 210, 195, 230, 240 and 255 against forecasts of 200, 200, 210, 215 and 220. Is the tracking signal outside a limit of 4?",
     "ie_tracking_signal", R"({"actual": [210, 195, 230, 240, 255], "forecast": [200, 200, 210, 215, 220], "limit": 4})", true, ""},
    {"Jan: forecast 500, actual 480. Feb: forecast 520, actual 545. Mar: forecast 510, actual 530. Apr: forecast 530, actual 560. What are the MAD and MAPE?",
     "ie_forecast_errors", R"({"forecast": [500, 520, 510, 530], "actual": [480, 545, 530, 560]})", true, ""},
    {"Forecast errors please: actuals 100, 110, 105 against forecasts 98, 104, 107, 112.",
     "ie_forecast_errors", R"({"actual": [100, 110, 105], "forecast": [98, 104, 107, 112]})", false, "three actuals against four forecasts"},
    // Weighted moving average: weights placed by age
    {"Weights oldest to newest 0.2, 0.3, 0.5. The last three months' calls were 1,140, 1,220 and 1,185 (oldest first). Forecast next month.",
     "ie_weighted_moving_average", R"({"data": [1140, 1220, 1185], "weights": [0.2, 0.3, 0.5]})", true, ""},
    {"Put 0.1 on the oldest, 0.3 on the middle and 0.6 on the newest of these weekly demands: 64, 70, 67. What's next week's forecast?",
     "ie_weighted_moving_average", R"({"data": [64, 70, 67], "weights": [0.1, 0.3, 0.6]})", true, ""},
    {"Weighted average with weights 0.5, 0.3, 0.2 on 80, 92, 88 - forecast?",
     "ie_weighted_moving_average", R"({"data": [80, 92, 88]})", false, "which period gets the 0.5 weight is left open"},
    // Break-even, inventory, quality: labelled rows
    {"Fixed costs 60 000 a month. Products: A - price 12, variable cost 7, 40% of sales; B - price 20, variable cost 11, 35% of sales; C - price 8, variable cost 5, 25% of sales. Break-even revenue per month?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 60000, "prices": [12, 20, 8], "variable_costs": [7, 11, 5], "sales_mix": [0.4, 0.35, 0.25]})", true, ""},
    {"Stores: North at (4, 9) with 300 loads a month, East at (10, 5) with 450, South at (6, 1) with 250. Where should the depot go by centre of gravity?",
     "ie_center_of_gravity", R"({"x": [4, 10, 6], "y": [9, 5, 1], "weights": [300, 450, 250]})", true, ""},
    {"Annual usage value by part: P1 $52,000, P2 $4,100, P3 $21,000, P4 $1,300, P5 $9,800, P6 $600. Do an ABC classification.",
     "ie_abc_classification", R"({"annual_values": [52000, 4100, 21000, 1300, 9800, 600]})", true, ""},
    {"Demand and its probability: 20 units 0.1, 30 units 0.35, 40 units 0.4, 50 units 0.15. We pay $6 a unit, sell at $15 and leftovers go back for $2. How many should we stock?",
     "ie_newsvendor_discrete", R"({"price": 15, "cost": 6, "demands": [20, 30, 40, 50], "probabilities": [0.1, 0.35, 0.4, 0.15], "salvage": 2})", true, ""},
    {"Step yields: cutting 97%, bending 94%, welding 92%, painting 99%. What's the rolled throughput yield?",
     "ie_rolled_throughput_yield", R"({"yields": [0.97, 0.94, 0.92, 0.99]})", true, ""},
    {"Defectives in daily samples of 100: Mon 3, Tue 5, Wed 2, Thu 6, Fri 4. Set up the p-chart limits.",
     "ie_p_chart_from_samples", R"({"defectives": [3, 5, 2, 6, 4], "sample_size": 100})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
