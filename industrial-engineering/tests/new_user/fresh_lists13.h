// Questions whose values come as lists the way people paste them, written before the reader was
// asked any of them: a list named by a noun before a colon, by a verb clause, followed by
// "(oldest first)" or by its scale in brackets, two lists in one sentence, per-item lists after
// labelled items, ranges "a to b" and "between a and b", pairs in brackets under a header, and job
// rows with their times per machine.
// Same format and conventions as practitioner_questions.h (percentages as decimals; a list stays in
// the scale it is written in where the capability's answer is in that same scale; `inputs` of an
// incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshLists13Questions[] = {
    // Forecasting: scales in brackets, lists named by nouns and verbs, actuals against forecasts
    {"Shipments for the past six years ran 2.4, 2.7, 2.9, 3.3, 3.6 and 3.8 (thousand tonnes). Fit a straight trend and tell me where we'll be 2 years out.",
     "ie_linear_trend_forecast", R"({"data": [2.4, 2.7, 2.9, 3.3, 3.6, 3.8], "horizon": 2})", true, ""},
    {"Marketing budget ($k) per quarter was 8, 12, 10, 15 and 11, while bookings were 210, 290, 250, 340 and 265. What bookings should a $13k budget bring?",
     "ie_regression_forecast", R"({"x": [8, 12, 10, 15, 11], "y": [210, 290, 250, 340, 265], "x_new": 13})", true, ""},
    {"Calls handled per week (oldest first): 880, 910, 945, 930. Weights 0.1, 0.2, 0.3 and 0.4, newest heaviest. What do we forecast for next week?",
     "ie_weighted_moving_average", R"({"data": [880, 910, 945, 930], "weights": [0.1, 0.2, 0.3, 0.4]})", true, ""},
    {"Returns logged over the last eight weeks: 14, 19, 12, 17, 21, 16, 18, 20. Give me a 3-week moving average forecast.",
     "ie_moving_average_forecast", R"({"data": [14, 19, 12, 17, 21, 16, 18, 20], "periods": 3})", true, ""},
    {"Orders landed at 310, 335, 298, 360, 372 and 390 against forecasts of 320, 320, 330, 330, 340 and 340. With a limit of 4 MADs, does the tracking signal trip?",
     "ie_tracking_signal", R"({"actual": [310, 335, 298, 360, 372, 390], "forecast": [320, 320, 330, 330, 340, 340], "limit": 4})", true, ""},
    {"Quick check on last quarter. Forecasts: 1200, 1250, 1300. Actuals: 1180, 1310, 1275. What are the MAD, MSE and MAPE?",
     "ie_forecast_errors", R"({"actual": [1180, 1310, 1275], "forecast": [1200, 1250, 1300]})", true, ""},
    {"Actual demand came to 120, 135, 128 and 140 cases. What was the MAD of our forecast?",
     "ie_forecast_errors", R"({"actual": [120, 135, 128, 140]})", false, "an input missing: forecast"},
    // Learning curve from two lists
    {"Unit number: 2, 4, 8, 16; hours per unit: 55, 47, 40, 34. What learning rate do these show?",
     "ie_learning_curve_fit", R"({"units": [2, 4, 8, 16], "times": [55, 47, 40, 34]})", true, ""},
    // Location: per-item lists after labelled items, points in brackets, scores per site
    {"Fixed cost per year: plant A 210 000, plant B 145 000, plant C 98 000; variable cost per unit 11, 15 and 19. At 9 000 units a year, which plant costs least?",
     "ie_location_cost_volume", R"({"fixed_costs": [210000, 145000, 98000], "variable_costs": [11, 15, 19], "volume": 9000})", true, ""},
    {"Stores sit at (3, 5), (8, 2), (6, 9) and (1, 7) on our grid; weekly loads are 40, 25, 30 and 15 truckloads. Where is the centre of gravity?",
     "ie_center_of_gravity", R"({"x": [3, 8, 6, 1], "y": [5, 2, 9, 7], "weights": [40, 25, 30, 15]})", true, ""},
    {"Criteria weights 0.5, 0.3, 0.2. Scores for Lyon: 8, 6, 7; for Porto: 7, 9, 5. Which city comes out ahead on a factor rating?",
     "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[8, 6, 7], [7, 9, 5]]})", true, ""},
    // Quality: ranges as limits, a sample size stated before a list of defectives
    {"The customer's tolerance is 48 to 52 mm; our parts average 50.6 mm with a standard deviation of 0.4 mm. What is our Cpk?",
     "ie_process_capability", R"({"lsl": 48, "usl": 52, "mean": 50.6, "sd": 0.4})", true, ""},
    {"Fill weights must fall between 495 and 505 g. Today's checks (g): 499, 502, 500, 497, 503, 501, 498, 500. Compute Pp and Ppk.",
     "ie_process_performance", R"({"data": [499, 502, 500, 497, 503, 501, 498, 500], "lsl": 495, "usl": 505})", true, ""},
    {"We inspect 80 boards from every lot. Rejects across twelve lots: 3, 5, 2, 6, 4, 1, 7, 3, 2, 5, 4, 6. Is the process in control on a p chart?",
     "ie_p_chart_from_samples", R"({"defectives": [3, 5, 2, 6, 4, 1, 7, 3, 2, 5, 4, 6], "sample_size": 80})", true, ""},
    {"Our bore has to sit within 3.95 to 4.05 mm and it averages 4.01 mm. What Cpk are we running at?",
     "ie_process_capability", R"({"lsl": 3.95, "usl": 4.05, "mean": 4.01})", false, "an input missing: sd"},
    // Scheduling: job rows, two machines' lists, pairs under a header
    {"Four jobs go through cutting, welding and painting in the order 1 to 4. Hours per machine: job 1 needs 3, 4, 2; job 2 needs 5, 1, 3; job 3 needs 2, 3, 4; job 4 needs 4, 2, 1. What is the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[3, 4, 2], [5, 1, 3], [2, 3, 4], [4, 2, 1]]})", true, ""},
    {"Five orders need milling then drilling. Milling times (h): 5, 2, 7, 4, 6. Drilling times (h): 3, 6, 5, 8, 2. Sequence them with Johnson's rule.",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 2, 7, 4, 6], "machine2_times": [3, 6, 5, 8, 2]})", true, ""},
    {"Six jobs need sanding and then varnishing; sanding takes 4, 7, 3, 6, 5 and 2 hours. What is the Johnson sequence?",
     "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 3, 6, 5, 2]})", false, "an input missing: machine2_times"},
    {"Jobs as (processing days, due day): J1 (5, 12), J2 (3, 6), J3 (8, 20), J4 (2, 4). Sequence them shortest processing time first and give the average flow time.",
     "ie_spt_sequence", R"({"processing_times": [5, 3, 8, 2], "due_dates": [12, 6, 20, 4]})", true, ""},
    {"Due dates: 9, 15, 7, 20, 12. Processing times: 4, 6, 3, 8, 5 (days). What's the earliest-due-date order and the maximum lateness?",
     "ie_edd_sequence", R"({"due_dates": [9, 15, 7, 20, 12], "processing_times": [4, 6, 3, 8, 5]})", true, ""},
    // Reliability and yield: labelled items in one list
    {"Parts in series and their reliabilities: controller 0.995, sensor 0.98, actuator 0.97, power supply 0.99. What is the system reliability?",
     "ie_series_reliability", R"({"reliabilities": [0.995, 0.98, 0.97, 0.99]})", true, ""},
    {"First-pass yields by step - casting 94%, machining 97%, coating 99%, assembly 96%. What's the rolled throughput yield?",
     "ie_rolled_throughput_yield", R"({"yields": [0.94, 0.97, 0.99, 0.96]})", true, ""},
    // Inventory: lists of values, price breaks, demands with their chances
    {"Annual usage value by SKU ($): 42 000, 3 100, 18 500, 900, 7 600, 1 200, 26 000, 450. Class A ends at 75% of value and class B at 95%. Classify them.",
     "ie_abc_classification", R"({"annual_values": [42000, 3100, 18500, 900, 7600, 1200, 26000, 450], "a_share": 0.75, "b_share": 0.95})", true, ""},
    {"Price breaks: under 300 units $8.00, 300 to 799 $7.60, 800 and up $7.20. We use 4 800 a year, an order costs $55 and holding is 25% of the price a year. How much should we order?",
     "ie_eoq_quantity_discount", R"({"demand": 4800, "order_cost": 55, "holding_rate": 0.25, "break_quantities": [0, 300, 800], "unit_prices": [8, 7.6, 7.2]})", true, ""},
    {"Programmes for the match: demand of 300 (chance 0.25), 400 (0.45) or 500 (0.30). Each costs $1.20 to print and sells for $4; unsold copies fetch 10 cents as scrap. How many should we print?",
     "ie_newsvendor_discrete", R"({"demands": [300, 400, 500], "probabilities": [0.25, 0.45, 0.3], "cost": 1.2, "price": 4, "salvage": 0.1})", true, ""},
    {"Fixed cost per year: site East 75 000, site West 52 000; variable cost per unit 3.5 and 6. Which site should we choose?",
     "ie_location_cost_volume", R"({"fixed_costs": [75000, 52000], "variable_costs": [3.5, 6]})", false, "an input missing: volume"},
};
// clang-format on

}  // namespace ie::new_user
