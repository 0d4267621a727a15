// Questions as busy practitioners type them into a chat box or a team message: planners, buyers,
// quality engineers, supervisors and analysts who know the field. Mostly lower case and short, with
// the business habits of numbers and units ("~450/wk", "$1.2M", "24k/yr", "lt 6d", "sd 35", "@ $28
// ea", "2.5 hrs", "22%/yr"), values with or without "=", with verbs ("we burn 1.5k a day", "a swap
// takes 10 min"), in any order, the question first, last or in the middle, sometimes two sentences
// run together without a stop, and the trade's everyday words for what it asks ("how much buffer",
// "how many agents", "when do we reorder", "what sequence", "what are the odds it survives") as often
// as the methods' names. Written before the reader was asked any of them. Same format and conventions
// as practitioner_questions.h (a time in the one unit the question states its times in, in minutes
// where it mixes hours and minutes; queue rates and times per hour where the question speaks of
// hours or minutes; a failure rate from a mean time between random failures; percentages as
// decimals; `inputs` of an incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshChat22Questions[] = {
    // Inventory
    {"what order qty for the 5 gal pails? we go thru ~450/wk, 52 wks/yr, each po costs about $55 to place and carrying is 22%/yr of the $18 unit cost",
     "ie_eoq", R"({"demand": 23400, "order_cost": 55, "holding_cost": 3.96})", true, ""},
    {"how much buffer do we hold on sku 4471? avg 220/day sd 35, lt 6d, target 97% csl",
     "ie_safety_stock", R"({"mean_demand": 220, "sd_demand": 35, "lead_time": 6, "service_level": 0.97})", true, ""},
    {"when do we reorder the m8 nuts? we burn 1.5k a day, supplier lt is 4 days and we keep 2k on top as safety",
     "ie_reorder_point", R"({"demand_rate": 1500, "lead_time": 4, "safety_stock": 2000})", true, ""},
    {"thanksgiving turkeys: we buy @ $28 ea and sell for $49, whatever's left gets marked down to $15. that week we sell 320 on avg, sd 60. how many do we stock?",
     "ie_newsvendor_normal", R"({"price": 49, "cost": 28, "salvage": 15, "mean_demand": 320, "sd_demand": 60})", true, ""},
    {"supplier quote on gaskets is $2.40 ea under 1k, $2.25 from 1k, $2.10 from 5k up. we use 24k/yr, ordering costs $90 a pop and carrying is 20% a yr. how many per order?",
     "ie_eoq_quantity_discount", R"({"demand": 24000, "order_cost": 90, "holding_rate": 0.2, "break_quantities": [0, 1000, 5000], "unit_prices": [2.4, 2.25, 2.1]})", true, ""},
    {"coffee beans get counted every 14 days and the roaster delivers 3 days after we order. we use 25 kg/day avg w/ sd 6 kg. what do we order up to for 95% no stockout?",
     "ie_order_up_to_level", R"({"mean_demand": 25, "sd_demand": 6, "review_period": 14, "lead_time": 3, "service_level": 0.95})", true, ""},
    {"how much buffer on the 2l bottles? we ship 300/day avg, sd 700 per wk, lt 5 days, 95% service",
     "ie_safety_stock", R"({"mean_demand": 300, "lead_time": 5, "service_level": 0.95})", false, "the standard deviation is per week beside a demand per day, with no working days per week"},
    {"how many kanban cards for the hose fittings? line pulls 120/hr, replenishment loop 2.5 hrs, 10% cushion",
     "ie_kanban_count", R"({"demand_rate": 120, "lead_time": 2.5, "safety_factor": 0.1})", false, "an input missing: container_size"},
    // Forecasting
    {"3 wk moving avg for next wk pls: 410, 385, 430, 452, 418 (oldest first)",
     "ie_moving_average_forecast", R"({"data": [410, 385, 430, 452, 418], "periods": 3})", true, ""},
    {"we had 1,200 as the jan forecast. jan-mar actuals came in 1,150 / 1,260 / 1,310 alpha .25 what goes in for april?",
     "ie_exponential_smoothing", R"({"data": [1150, 1260, 1310], "alpha": 0.25, "initial_forecast": 1200})", true, ""},
    {"weekly signups 510 540 565 600 620. holt w/ a=0.4 b=0.2, start the level at 490 and the trend at 20 a wk. where are we 2 wks out?",
     "ie_holt_trend", R"({"data": [510, 540, 565, 600, 620], "alpha": 0.4, "beta": 0.2, "initial_level": 490, "initial_trend": 20, "horizon": 2})", true, ""},
    {"trend line on 64, 69, 71, 77, 80, 86 - what does it give 3 periods out?",
     "ie_linear_trend_forecast", R"({"data": [64, 69, 71, 77, 80, 86], "horizon": 3})", true, ""},
    {"is the forecast biased? actuals 88 95 102 99 110 vs forecast 90 90 95 100 100, we flag at 4 MADs",
     "ie_tracking_signal", R"({"actual": [88, 95, 102, 99, 110], "forecast": [90, 90, 95, 100, 100], "limit": 4})", true, ""},
    {"exp smoothed number for next wk pls, sales 60 72 68 75, same alpha as last time",
     "ie_exponential_smoothing", R"({"data": [60, 72, 68, 75]})", false, "an input missing: alpha"},
    {"mape for the last 5 wks? actual 210 190 205 220 215, forecast 200 200 210 210",
     "ie_forecast_errors", R"({"actual": [210, 190, 205, 220, 215], "forecast": [200, 200, 210, 210]})", false, "five actuals beside four forecasts: which week has no forecast is left open"},
    // Quality
    {"cpk on the bore? spec 12.00-12.05 mm, it's running at mean 12.031 sd .006",
     "ie_process_capability", R"({"usl": 12.05, "lsl": 12.0, "mean": 12.031, "sd": 0.006})", true, ""},
    {"label check pulls 150 per lot and ~3.5% come out bad on avg. where do the p chart limits go?",
     "ie_p_chart_limits", R"({"p_bar": 0.035, "sample_size": 150})", true, ""},
    {"xbar-r limits pls. we pull 4 at a time, grand avg 74.2 mm, avg range 0.9 mm",
     "ie_xbar_r_limits", R"({"grand_mean": 74.2, "mean_range": 0.9, "subgroup_size": 4})", true, ""},
    {"shipped 12k orders last qtr, each has 5 ways to go wrong and we logged 84 errors. dpmo and sigma?",
     "ie_dpmo_sigma_level", R"({"defects": 84, "units": 12000, "opportunities": 5})", true, ""},
    {"painted panels avg 6.5 scratches each, what are the c chart limits",
     "ie_c_chart_limits", R"({"c_bar": 6.5})", true, ""},
    {"what % of shafts end up out of spec? spec 24.95-25.05 mm and the process avg is 25.01",
     "ie_fraction_nonconforming", R"({"lsl": 24.95, "usl": 25.05, "mean": 25.01})", false, "an input missing: sd"},
    {"odds we accept a lot of 2,000 that's 1,5% bad? we pull 80 and take it on 1 or fewer defects",
     "ie_acceptance_sampling", R"({"sample_size": 80, "acceptance_number": 1, "lot_size": 2000})", false, "1,5% reads as 1.5% or as the two numbers 1 and 5%"},
    // Reliability
    {"the drives fail at random, mtbf ~25k hrs. chance one makes it thru a 2k hr run?",
     "ie_exponential_reliability", R"({"failure_rate": 4e-05, "time": 2000})", true, ""},
    {"chiller mtbf = 310 hrs, mttr = 5.5 hrs, what uptime % do i put in the report",
     "ie_availability", R"({"mtbf": 310, "mttr": 5.5})", true, ""},
    {"gearboxes follow a weibull, beta 1.6 eta 14k hrs. how likely is one still running at 5k hrs?",
     "ie_weibull_reliability", R"({"shape": 1.6, "scale": 14000, "time": 5000})", true, ""},
    {"we've got 4 compressors and need any 3 running to hold pressure. each one is 0.92 reliable over a week, what are the odds we have enough air all week?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.92, "k": 3, "n": 4})", true, ""},
    {"sensor fails at random about once every 40k hrs, what are the odds it survives?",
     "ie_exponential_reliability", R"({"failure_rate": 2.5e-05})", false, "an input missing: time"},
    // Queues
    {"one battery swap station, trucks roll up ~5/hr at random and a swap takes 10 min. how long do drivers sit waiting?",
     "ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 6.0})", true, ""},
    {"how many agents do i need 9-10am? forecast is 180 calls that hr, aht 5 min, target 80% answered in 30 sec",
     "ie_erlang_c_staffing", R"({"arrival_rate": 180, "service_rate": 12.0, "target_time": 0.008333333333333333, "target_level": 0.8})", true, ""},
    {"we finish ~60 jobs a day and flow time averages 4.5 days. how much wip should be on the floor?",
     "ie_littles_law", R"({"arrival_rate": 60, "time_in_system": 4.5})", true, ""},
    {"the auto wash runs a fixed 5 min cycle and 9 cars/hr pull in. avg line length?",
     "ie_md1_queue", R"({"arrival_rate": 9, "service_rate": 12.0})", true, ""},
    {"returns desk: ~40 people an hour come in and each takes about 4 min, we've got a couple of clerks on, sometimes three. how long's the wait?",
     "ie_mmc_queue", R"({"arrival_rate": 40, "service_rate": 15.0})", false, "the number of clerks is left open, two or three"},
    // Scheduling
    {"5 jobs waiting on the cnc: 2.5, 1, 4, 3 and 1.5 hrs. what sequence gets avg flow time lowest?",
     "ie_spt_sequence", R"({"processing_times": [2.5, 1, 4, 3, 1.5]})", true, ""},
    {"everything gets cut then sewn. jobs 1-5 cutting 4 7 3 6 5 hrs, sewing 6 3 5 8 2 hrs. what order gets the batch out soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 3, 6, 5], "machine2_times": [6, 3, 5, 8, 2]})", true, ""},
    {"critical ratio order pls - jobs need 3, 5, 2 and 4 days, customer dates not in yet",
     "ie_dispatching_rule", R"({"processing_times": [3, 5, 2, 4], "rule": "cr"})", false, "an input missing: due_dates"},
    // Line balancing
    {"takt? we get 450 min a shift, 2 shifts a day, customer needs 1,200/day",
     "ie_takt_time", R"({"available_time": 900, "demand": 1200})", true, ""},
    {"we split the line into 6 stations at a 45s cycle, task times 20 15 30 25 18 22 35 28 40 sec. how efficient is the balance?",
     "ie_line_efficiency", R"({"task_times": [20, 15, 30, 25, 18, 22, 35, 28, 40], "cycle_time": 45, "stations": 6})", true, ""},
    // Work measurement
    {"timed carton erecting: 18, 20, 19, 21, 17 sec. rated her 105% and we add 12% pf&d on top of the normal time. standard time?",
     "ie_standard_time", R"({"observed_times": [18, 20, 19, 21, 17], "rating": 1.05, "allowance": 0.12, "basis": "job"})", true, ""},
    {"oee on line 3 yday? 8 hr shift all planned, down 50 min, ideal rate 60/hr, 400 made and 380 good",
     "ie_oee", R"({"planned_time": 480, "downtime": 50, "ideal_cycle_time": 1.0, "total_count": 400, "good_count": 380})", true, ""},
    // Learning curves
    {"first unit took 120 hrs and we're on a 90% curve, what will #25 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "learning_rate": 0.9, "unit": 25})", true, ""},
    {"unit 4 took 30 hrs, unit 16 took 21.6 hrs. what learning rate is that?",
     "ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 30, "unit2": 16, "time2": 21.6})", true, ""},
    // Location
    {"where do we put the cross dock? stores sit at (2,8), (7,3) and (9,9) and take 120, 300 and 80 t a month",
     "ie_center_of_gravity", R"({"x": [2, 7, 9], "y": [8, 3, 9], "weights": [120, 300, 80]})", true, ""},
    {"site a is $1.2M/yr fixed + $6/unit, site b $900k/yr + $8.50/unit, we'll push ~55k units a yr. which one's cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [1200000, 900000], "variable_costs": [6, 8.5], "volume": 55000})", true, ""},
    // Break-even
    {"fixed runs $42k/mo, we sell @ $18 ea and it costs $11.50 to make. how many a month to break even?",
     "ie_break_even", R"({"fixed_cost": 42000, "price": 18, "variable_cost": 11.5})", true, ""},
    {"price $32 ea, overhead $18k/mo, var cost tbd from finance. what's breakeven?",
     "ie_break_even", R"({"fixed_cost": 18000, "price": 32})", false, "an input missing: variable_cost"},
};
// clang-format on

}  // namespace ie::new_user
