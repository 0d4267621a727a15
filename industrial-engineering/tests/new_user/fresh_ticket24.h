// Questions as practitioners type them into the summary or notes field of a work ticket, an email
// with a small table of figures, or a spreadsheet's comment: labelled values with a colon ("Order
// cost: $42 per PO", "Holding: 20%/yr of the $3.50 unit cost"), labels with their unit in brackets
// ("Demand (units/day): 1,400", "Lead time (days) 9"), values pasted as a row after a header on the
// same line ("Saw (min): 12 8 15 6 10"), short fragments separated by " - ", ";" or "|", a few
// sentences of context where a person would give them (who asked, what went wrong), and the
// question in the trade's everyday words ("how much safety stock", "how many agents on the phones",
// "is the process capable", "when do we reorder"), sometimes with the method's name, sometimes not.
// Upper and lower case, business number habits ("18 000", "3k", "$1.1M", "15%", "2 hrs"), some
// values with "=". Written before the reader was asked any of them. Same format and conventions as
// practitioner_questions.h (a time in the one unit the question states its times in, in minutes
// where it mixes hours, minutes and seconds; queue rates and times per hour where the question
// speaks of hours or minutes; a failure rate from a mean time between random failures; percentages
// as decimals; `inputs` of an incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshTicket24Questions[] = {
    // Inventory
    {"Ticket #20931 - Buyer asks how many 1/2in PVC elbows to put on each PO. Annual usage: 18 000 pcs. Order cost: $42 per PO. Holding: 20%/yr of the $3.50 unit cost.",
     "ie_eoq", R"({"demand": 18000, "order_cost": 42, "holding_cost": 0.7})", true, ""},
    {"Line 2 ran out of M6 washers twice last month and the supervisor wants a trigger point. Demand (units/day): 1,400; Lead time (days) 9; Safety stock: 3k. When do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 1400, "lead_time": 9, "safety_stock": 3000})", true, ""},
    {"sku 88-210 stocked out 3x this quarter - avg demand: 65/day - std dev (units/day): 14 - lead time: 8 days - target CSL: 98%. how much safety stock should we hold?",
     "ie_safety_stock", R"({"mean_demand": 65, "sd_demand": 14, "lead_time": 8, "service_level": 0.98})", true, ""},
    {"Email from the tree lot manager: Cost: $22 ea | Retail: $55 | Unsold trees go to the chipper for $3 each | Demand: anywhere from 300 to 500 trees, all equally likely. How many trees do we buy this year?",
     "ie_newsvendor_uniform", R"({"price": 55, "cost": 22, "salvage": 3, "low": 300, "high": 500})", true, ""},
    {"Vendor quote attached for the nitrile gloves (cases). Price breaks: 0-499 @ $8.00; 500-1,999 @ $7.60; 2,000+ @ $7.20. Annual demand (cases): 6,000. Order cost: $75. Carrying rate: 25%/yr. Which quantity do we order?",
     "ie_eoq_quantity_discount", R"({"demand": 6000, "order_cost": 75, "holding_rate": 0.25, "break_quantities": [0, 500, 2000], "unit_prices": [8, 7.6, 7.2]})", true, ""},
    {"Kanban sizing for the brake cell - Demand (parts/hr): 75; Replenishment lead time: 2 hrs; Container qty = 25 pcs; Safety factor: 15%. How many cards do we need in the loop?",
     "ie_kanban_count", R"({"demand_rate": 75, "lead_time": 2, "container_size": 25, "safety_factor": 0.15})", true, ""},
    {"usage: 350 units/day. order cost: $120 per PO. holding: $6/unit/yr. how much should we order each time?",
     "ie_eoq", R"({"order_cost": 120, "holding_cost": 6})", false, "a usage per day beside a holding cost per year, with no working days per year"},
    {"Periodic review on the paint aisle - Review every 2 wks; Lead time (days): 4; Daily demand: 90, sd 20; Service level: 95%. What's the order-up-to level?",
     "ie_order_up_to_level", R"({"mean_demand": 90, "sd_demand": 20, "lead_time": 4, "service_level": 0.95})", false, "the review period is in weeks beside a demand per day, with no days per week"},
    // Forecasting
    {"Cases shipped wk 14-19: 612 588 640 601 625 633. Planner wants a 4-wk moving average for wk 20.",
     "ie_moving_average_forecast", R"({"data": [612, 588, 640, 601, 625, 633], "periods": 4})", true, ""},
    {"Comment on the May cell: Jan forecast was 2,400. Actuals Jan-Apr: 2,310 2,480 2,550 2,420. Alpha: 0.2. What goes in for May?",
     "ie_exponential_smoothing", R"({"data": [2310, 2480, 2550, 2420], "alpha": 0.2, "initial_forecast": 2400})", true, ""},
    {"Ice cream kiosk, summer weekends. Temp (°F): 68 74 81 87 92; Tubs sold: 140 165 198 220 245. Regional manager wants a number for an 85°F Saturday.",
     "ie_regression_forecast", R"({"x": [68, 74, 81, 87, 92], "y": [140, 165, 198, 220, 245], "x_new": 85})", true, ""},
    {"Q1-Q4 review, forecast vs actual. Forecast: 800 850 900 870. Actual: 820 790 940 910. Finance asks for MAD and MAPE.",
     "ie_forecast_errors", R"({"actual": [820, 790, 940, 910], "forecast": [800, 850, 900, 870]})", true, ""},
    {"Holt's on weekly orders: 320 335 352 360 378; alpha = 0.3; beta = 0.1; starting trend 12/wk. Forecast 2 wks out?",
     "ie_holt_trend", R"({"data": [320, 335, 352, 360, 378], "alpha": 0.3, "beta": 0.1, "initial_trend": 12, "horizon": 2})", false, "an input missing: initial_level"},
    // Quality
    {"PPAP request from the customer: Cpk on the bore dia. LSL: 31.98 mm; USL: 32.02 mm; Mean: 32.006 mm; Std dev: 0.004 mm. Is the process capable?",
     "ie_process_capability", R"({"usl": 32.02, "lsl": 31.98, "mean": 32.006, "sd": 0.004})", true, ""},
    {"Setting up X-bar and S charts on the pallet weights. Subgroup size n = 8; X-double-bar: 12.46 kg; S-bar: 0.31 kg. Where do the limits go?",
     "ie_xbar_s_limits", R"({"grand_mean": 12.46, "mean_sd": 0.31, "subgroup_size": 8})", true, ""},
    {"outgoing audit, np chart - sample size: 250 pcs/day - avg fraction defective: 2.8%. what are the control limits?",
     "ie_np_chart_limits", R"({"p_bar": 0.028, "sample_size": 250})", true, ""},
    {"Order entry errors Q3: Orders processed: 38,500; Fields per order that can go wrong: 12; Errors logged: 231. What sigma level are we running at?",
     "ie_dpmo_sigma_level", R"({"defects": 231, "units": 38500, "opportunities": 12})", true, ""},
    {"Fill weight on the 250 g jar - Target: 250 g; Spec: 245-255 g; running mean 251.2 g, SD 1.4 g. Cpm (Taguchi)?",
     "ie_cpm_taguchi", R"({"usl": 255, "lsl": 245, "mean": 251.2, "sd": 1.4, "target": 250})", true, ""},
    {"Incoming lot of 3,000 castings - sample (n): 80; accept number (c): 2; supplier is running 1% or 2% defective depending on who you ask. Probability we accept the lot?",
     "ie_acceptance_sampling", R"({"sample_size": 80, "acceptance_number": 2, "lot_size": 3000})", false, "the fraction defective is left open, 1% or 2%"},
    {"Pull test - LSL: 12,5 kN; mean 14.1 kN; sd 0.6 kN. What % of parts fall below spec?",
     "ie_fraction_nonconforming", R"({"mean": 14.1, "sd": 0.6})", false, "12,5 reads as 12.5 or as the two numbers 12 and 5"},
    // Reliability
    {"Fan motors on AHU-3 fail at random. MTBF (hrs): 22 000; Mission: 4,380 hrs (6 months nonstop). What's the chance one runs the whole stretch?",
     "ie_exponential_reliability", R"({"failure_rate": 4.545454545454545e-05, "time": 4380})", true, ""},
    {"KPI deck - Compressor C-2: MTBF 450 hrs; MTTR 6 hrs. What availability do we report?",
     "ie_availability", R"({"mtbf": 450, "mttr": 6})", true, ""},
    {"The cooling loop has two pumps in parallel, either one keeps it running. Pump A reliability: 0.94; Pump B: 0.90. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.94, 0.9]})", true, ""},
    {"Reliability demo for the customer: 20 units x 1,000 hrs each, 3 failures, test stopped at the planned time. Lower 90% confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 20000, "failures": 3, "confidence": 0.9, "test": "time"})", true, ""},
    {"Bearings on conveyor 7 - Weibull shape (β): 1.8; Replacement at 10k hrs. What % survive to replacement?",
     "ie_weibull_reliability", R"({"shape": 1.8, "time": 10000})", false, "an input missing: scale"},
    // Queues
    {"Help desk, Mon 9-10am: 150 calls forecast; AHT: 4 min; SLA: 80% answered within 20 sec. How many agents on the phones?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 150, "service_rate": 15.0, "target_time": 0.005555555555555556, "target_level": 0.8})", true, ""},
    {"single inspection bench at receiving. lots arrive at random, ~10/hr; inspection takes 5 min on avg (exponential). how long does a lot wait before it's looked at?",
     "ie_mm1_queue", R"({"arrival_rate": 10, "service_rate": 12.0})", true, ""},
    {"Loading dock: 3 doors. Trucks arrive 5/hr (Poisson); unload time averages 30 min (exponential). Drivers complain about the wait - how long is it on average?",
     "ie_mmc_queue", R"({"arrival_rate": 5, "service_rate": 2.0, "servers": 3})", true, ""},
    {"Tool crib staffing - Mechanics arrive: 18/hr; One clerk serves 8/hr; Clerk cost: $28/hr; Mechanic waiting cost: $65/hr. How many clerks minimizes total cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 18, "service_rate": 8, "server_cost_rate": 28, "waiting_cost_rate": 65})", true, ""},
    {"automated car wash, fixed cycle; cars pull in ~8/hr at random. avg line length?",
     "ie_md1_queue", R"({"arrival_rate": 8})", false, "an input missing: service_rate"},
    // Scheduling
    {"Jobs queued at CNC-2 (hrs): J1 3.5; J2 1.25; J3 6; J4 2; J5 4.5 - what order gets the lowest average flow time?",
     "ie_spt_sequence", R"({"processing_times": [3.5, 1.25, 6, 2, 4.5]})", true, ""},
    {"Want the fewest late orders this week. Processing (hrs): 4, 3, 6, 2, 5; Due (hr from now): 8, 6, 15, 9, 12. Which jobs do we let slip?",
     "ie_moore_hodgson", R"({"processing_times": [4, 3, 6, 2, 5], "due_dates": [8, 6, 15, 9, 12]})", true, ""},
    {"Two-step route, saw then drill. Saw (min): 12 8 15 6 10; Drill (min): 9 11 7 13 5. Best sequence to finish the batch soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [12, 8, 15, 6, 10], "machine2_times": [9, 11, 7, 13, 5]})", true, ""},
    // Line balancing
    {"Takt for the new line? Shift: 8 hrs less 2x15 min breaks and a 30 min lunch; 2 shifts/day; Customer demand: 720 units/day.",
     "ie_takt_time", R"({"available_time": 840, "demand": 720})", true, ""},
    {"Rebalanced line - Cycle time: 60 s; Stations: 5; Task times (s): 22 35 18 40 27 31 19 44. What's the balance efficiency?",
     "ie_line_efficiency", R"({"task_times": [22, 35, 18, 40, 27, 31, 19, 44], "cycle_time": 60, "stations": 5})", true, ""},
    // Work measurement
    {"Time study, op 30 (deburr): observed (s): 48 52 50 47 53; Rating: 110%; PF&D allowance: 15% of normal time. What standard do we set?",
     "ie_standard_time", R"({"observed_times": [48, 52, 50, 47, 53], "rating": 1.1, "allowance": 0.15, "basis": "job"})", true, ""},
    {"Line 5 shift report - Planned: 7 hrs; Downtime: 55 min; Ideal cycle: 20 s; Total count: 1,050; Good: 1,008. OEE?",
     "ie_oee", R"({"planned_time": 420, "downtime": 55, "ideal_cycle_time": 0.3333333333333333, "total_count": 1050, "good_count": 1008})", true, ""},
    {"Pilot study: 10 cycles, mean 2.4 min, sd 0.3 min. How many cycles do we time to be within ±5%?",
     "ie_time_study_sample_size", R"({"mean": 2.4, "sd": 0.3, "accuracy": 0.05})", false, "an input missing: confidence"},
    // Learning curves
    {"Quote for 20 actuators. First unit: 340 labour hrs; Learning rate: 85%. Total hours for all 20?",
     "ie_learning_curve_total", R"({"first_unit_time": 340, "learning_rate": 0.85, "units": 20})", true, ""},
    {"Estimating sheet note: unit 1 took 75 hrs, the crew runs a 90% curve. What's the average hours per unit over the first 50?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 75, "learning_rate": 0.9, "units": 50})", true, ""},
    {"First unit: 1.200 hrs; Learning rate: 80%. How long will unit 30 take?",
     "ie_learning_curve_unit", R"({"learning_rate": 0.8, "unit": 30})", false, "1.200 reads as 1200 or as 1.2"},
    // Location
    {"Site scoring - Weights: labour 0.4, access 0.35, cost 0.25. Site A scores 7, 8, 6; Site B 9, 6, 5; Site C 6, 7, 9. Which site wins?",
     "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[7, 8, 6], [9, 6, 5], [6, 7, 9]]})", true, ""},
    {"Plant A: $1.1M fixed/yr + $32/unit - Plant B: $750k fixed/yr + $38/unit - Volume: 45.000 units/yr. Which is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [1100000, 750000], "variable_costs": [32, 38]})", false, "45.000 reads as 45000 or as 45"},
    // Break-even
    {"Fixed costs: $85k/mo; Price: $140 ea; Variable: $92/unit; Target profit: $20k/mo. How many units a month to hit target?",
     "ie_break_even", R"({"fixed_cost": 85000, "price": 140, "variable_cost": 92, "target_profit": 20000})", true, ""},
    {"Product mix for next year - Basic: price $30, var cost $18, 60% of revenue; Pro: price $55, var cost $30, 40% of revenue. Fixed: $3.5M/yr. Break-even revenue?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 3500000, "prices": [30, 55], "variable_costs": [18, 30], "sales_mix": [0.6, 0.4]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
