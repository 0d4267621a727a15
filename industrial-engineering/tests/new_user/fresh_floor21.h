// Questions as people on the floor write them who use the field every day but not its methods'
// names: a shift lead, a store or clinic manager, a buyer, a maintenance planner, a warehouse
// supervisor, a print-shop or bakery owner. They tell their situation in the words of their trade
// (a "cushion" of stock, "how many people do I need on the phones", "which job first", "what are the
// odds it lasts", "how many should I bake", "move my guess 30% of the way"), state values with or
// without "=", with verbs, in business number habits ("2.5k", "$120k", "once every 4,000 hours",
// "once in 20 cycles"), in any order, and ask first, last or in the middle. Written before the reader
// was asked any of them. Same format and conventions as practitioner_questions.h (a time in the one
// unit the question states its times in, in minutes where it mixes minutes and seconds; queue rates
// and times per hour where the question speaks of hours or minutes; a failure rate from a mean time
// between random failures; percentages as decimals; `inputs` of an incomplete question hold only the
// values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshFloor21Questions[] = {
    // Inventory
    {"Buyer here, trying to stop ordering gloves every other day. We go through roughly 350 cases of nitrile gloves a month, every PO I raise costs about $40 in admin and freight, and a case sitting in the stockroom costs us $3 a year. How many cases should I order at a time?",
     "ie_eoq", R"({"demand": 4200, "order_cost": 40, "holding_cost": 3})", true, ""},
    {"What's the smartest order size for grout? We use 20 bags a day on site, placing an order costs $35 and storing a bag runs about $1.50 a year.",
     "ie_eoq", R"({"order_cost": 35, "holding_cost": 1.5})", false, "a usage per day beside a holding cost per year, with no working days per year"},
    {"How big a cushion of flu swabs should the clinic keep? We go through 60 a day on average, give or take 15 (that's the standard deviation), the distributor takes 5 days to deliver, and I can live with running short once in 20 reorder cycles.",
     "ie_safety_stock", R"({"mean_demand": 60, "sd_demand": 15, "lead_time": 5, "service_level": 0.95})", true, ""},
    {"The paint counter sells about 45 gallons of white a day, std dev 12, and the mill ships 6 days after we order. How much extra should I keep in the back so we don't run dry?",
     "ie_safety_stock", R"({"mean_demand": 45, "sd_demand": 12, "lead_time": 6})", false, "an input missing: service_level"},
    {"Pallet wrap: we burn through 12 rolls a day, a delivery takes 8 days to show up, and I always want 30 rolls left as a buffer when it lands. At what count on the shelf do I call the supplier?",
     "ie_reorder_point", R"({"demand_rate": 12, "lead_time": 8, "safety_stock": 30})", true, ""},
    {"How many sourdough loaves should I bake for Saturday? They cost me $2.10 each to make and go for $6.50, and whatever's left at close goes to the shelter for nothing. On Saturdays we sell 140 on average, standard deviation 25.",
     "ie_newsvendor_normal", R"({"price": 6.5, "cost": 2.1, "salvage": 0, "mean_demand": 140, "sd_demand": 25})", true, ""},
    {"I put the dairy order in every 7 days and the truck shows up 2 days after I order. Milk moves about 85 gallons a day with a standard deviation of 20, and I want a 98% chance the cooler doesn't go empty before the next truck. What should I fill up to each time I order?",
     "ie_order_up_to_level", R"({"mean_demand": 85, "sd_demand": 20, "review_period": 7, "lead_time": 2, "service_level": 0.98})", true, ""},
    {"Shift lead on assembly: how many totes of brackets should be going round between us and stamping? We pull 240 brackets an hour, tote size = 40, and a tote takes 2 hours to go round and come back full. Add 15% for safety.",
     "ie_kanban_count", R"({"demand_rate": 240, "lead_time": 2, "container_size": 40, "safety_factor": 0.15})", true, ""},
    // Forecasting
    {"For next week's rota I just average the last 4 weeks of patient visits. The weeks so far went 312, 298, 335, 320, 341 and 327, oldest first. What number do I plan for?",
     "ie_moving_average_forecast", R"({"data": [312, 298, 335, 320, 341, 327], "periods": 4})", true, ""},
    {"Give me a number for next week's bread order from an average of the recent weeks: 120, 135, 128, 140 and 150 loaves.",
     "ie_moving_average_forecast", R"({"data": [120, 135, 128, 140, 150]})", false, "how many weeks to average is left open"},
    {"I guessed 200 pastries for Monday. We actually sold 188 Monday, 210 Tuesday, 195 Wednesday and 224 Thursday. Each day I move my guess 30% of the way toward what actually sold. What's my guess for Friday?",
     "ie_exponential_smoothing", R"({"data": [188, 210, 195, 224], "alpha": 0.3, "initial_forecast": 200})", true, ""},
    {"How far off have my orders been? I planned on 50, 60, 55 and 70 cases of water for the last four weeks and we actually sold 48, 66, 50 and 75. What's the average miss?",
     "ie_forecast_errors", R"({"actual": [48, 66, 50, 75], "forecast": [50, 60, 55, 70]})", true, ""},
    {"Deliveries keep climbing: 1,120 in January, 1,180 in February, 1,260 in March, 1,300 in April and 1,390 in May. If it keeps going up like that, what should we expect for July?",
     "ie_linear_trend_forecast", R"({"data": [1120, 1180, 1260, 1300, 1390], "horizon": 2})", true, ""},
    // Quality
    {"Each shift the receiving clerk checks 250 cartons for damage and normally about 2% come in crushed. What share crushed in a shift would be out of the ordinary, high or low?",
     "ie_p_chart_limits", R"({"p_bar": 0.02, "sample_size": 250})", true, ""},
    {"Can the header hold the tolerance? The bolts have to measure between 49.8 and 50.2 mm, and it turns them out at 50.05 mm on average with a standard deviation of 0.04 mm.",
     "ie_process_capability", R"({"usl": 50.2, "lsl": 49.8, "mean": 50.05, "sd": 0.04})", true, ""},
    {"Last month we shipped 2.5k orders. Each order has 4 things that can go wrong (item, quantity, address, ship date), and we logged 38 mistakes. How many mistakes per million chances is that, and what sigma does it put us at?",
     "ie_dpmo_sigma_level", R"({"defects": 38, "units": 2500, "opportunities": 4})", true, ""},
    {"Receiving dock: a lot is 2,000 screws, we pull 80 and take the lot if 2 or fewer are bad. If a lot really is 3% bad, what are the odds we accept it anyway?",
     "ie_acceptance_sampling", R"({"sample_size": 80, "acceptance_number": 2, "fraction_defective": 0.03, "lot_size": 2000})", true, ""},
    {"Every hour the line lead weighs 5 bags of rice, and over the past month the average of those hourly averages came to 2.03 kg. Where do I draw the too-high and too-low lines for the hourly average?",
     "ie_xbar_r_limits", R"({"grand_mean": 2.03, "subgroup_size": 5})", false, "an input missing: mean_range"},
    // Reliability
    {"Pump seals on line 3 fail at random, about once every 4,000 running hours. What's the chance a new seal makes it through a 500-hour campaign?",
     "ie_exponential_reliability", R"({"failure_rate": 0.00025, "time": 500})", true, ""},
    {"The case packer runs about 120 hours between breakdowns, and when it goes down it takes us 3 hours on average to get it going again. What share of the time can I count on it being up?",
     "ie_availability", R"({"mtbf": 120, "mttr": 3})", true, ""},
    {"How likely is a new conveyor belt to make it to the 6,000-hour PM? The belt-life curve the vendor gave us has a shape of 2.5 and a characteristic life of 9,000 hours.",
     "ie_weibull_reliability", R"({"shape": 2.5, "scale": 9000, "time": 6000})", true, ""},
    {"Each sump pump kicks on when it's needed 80% of the time. How many should I put in side by side so I'm 99.9% sure at least one runs in a storm?",
     "ie_redundancy_needed", R"({"target_reliability": 0.999, "component_reliability": 0.8})", true, ""},
    {"The rooftop fan motors fail at random, about 3 per 10,000 hours. What are the chances one lasts the summer?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0003})", false, "the summer is no stated length of time"},
    // Queues
    {"One pharmacist fills every script; it takes her 4 minutes a script on average and about 12 people walk in with one every hour. How long do they stand around waiting?",
     "ie_mm1_queue", R"({"arrival_rate": 12, "service_rate": 15})", true, ""},
    {"We keep three checkouts open on weekday evenings. Shoppers reach the tills at about 50 an hour and a cashier gets through 20 an hour. How long is the line on average?",
     "ie_mmc_queue", R"({"arrival_rate": 50, "service_rate": 20, "servers": 3})", true, ""},
    {"How many people do I need on the phones Monday 9 to 10? We expect 240 calls in that hour, a call runs 3.5 minutes on average, and we promise 85% get picked up within 15 seconds.",
     "ie_erlang_c_staffing", R"({"arrival_rate": 240, "service_rate": 17.142857142857142, "target_time": 0.004166666666666667, "target_level": 0.85})", true, ""},
    {"We ship 400 orders a day, and an order spends 1.5 days in the building from the moment it drops to the moment the truck pulls out. How many orders are in the building at any one time?",
     "ie_littles_law", R"({"arrival_rate": 400, "time_in_system": 1.5})", true, ""},
    {"How many loading crews should I put on the dock? Trucks pull in about 5 an hour, one crew empties 3 an hour, and a crew costs us $60 an hour in wages.",
     "ie_queue_server_cost", R"({"arrival_rate": 5, "service_rate": 3, "server_cost_rate": 60})", false, "an input missing: waiting_cost_rate"},
    // Scheduling
    {"Five alterations on the rack need 30, 15, 45, 10 and 25 minutes. Which do I do first so customers spend the least time waiting on average?",
     "ie_spt_sequence", R"({"processing_times": [30, 15, 45, 10, 25]})", true, ""},
    {"Print shop: jobs need 3, 5, 2, 4 and 6 days and are promised for day 5, 9, 4, 8 and 14. What order keeps the fewest customers waiting past their promise date?",
     "ie_moore_hodgson", R"({"processing_times": [3, 5, 2, 4, 6], "due_dates": [5, 9, 4, 8, 14]})", true, ""},
    {"Every cabinet door gets cut on the saw, then goes to the edge bander. For doors A to E the saw takes 5, 3, 8, 4 and 6 minutes and the bander 2, 6, 4, 7 and 5 minutes. What order gets the whole batch done soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 3, 8, 4, 6], "machine2_times": [2, 6, 4, 7, 5]})", true, ""},
    {"Which job first? Four orders on the board: 6 hours of work due at hour 10, 2 hours due at hour 4, 8 hours due at hour 20 and 3 hours due at hour 7.",
     "ie_dispatching_rule", R"({"processing_times": [6, 2, 8, 3], "due_dates": [10, 4, 20, 7]})", false, "which rule orders the jobs is left open"},
    // Line balancing
    {"We have to get 480 meal kits out per shift, and the line actually runs 440 minutes a shift once breaks and the start-up huddle are out. How often does a kit need to come off the end?",
     "ie_takt_time", R"({"available_time": 440, "demand": 480})", true, ""},
    {"We spread the packing jobs over 4 people. The jobs take 0.5, 0.8, 0.4, 0.7, 0.6, 0.9 and 0.3 minutes and a box has to leave every 1.2 minutes. How much of everybody's time is real work and how much is standing around?",
     "ie_line_efficiency", R"({"task_times": [0.5, 0.8, 0.4, 0.7, 0.6, 0.9, 0.3], "cycle_time": 1.2, "stations": 4})", true, ""},
    {"Customers want 2,000 units a week off line 4 and we run two shifts. How fast does the line have to go?",
     "ie_takt_time", R"({"demand": 2000})", false, "the hours of a shift and the days worked in a week are not stated"},
    // Work measurement
    {"I stood at the wrapping table with a stopwatch: 38, 42, 40, 41 and 39 seconds a bouquet. Maria was going a little slow, I'd put her at 90% of a normal pace, and we give 10% on top of the normal time for breaks and fatigue. What time per bouquet should I plan with?",
     "ie_standard_time", R"({"observed_times": [38, 42, 40, 41, 39], "rating": 0.9, "allowance": 0.1, "basis": "job"})", true, ""},
    {"How much of the day do our forklifts sit idle? My gut says about 30%. If I walk the floor at random times and note what each truck is doing, how many looks do I need to be within 5 points either way, 95% sure?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.3, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    {"Press 7 on nights: scheduled to run 420 minutes, sat down 45 minutes for a die jam, should make a part every 30 seconds when it's running right, and put out 700 parts, good = 670. How did the press do overall?",
     "ie_oee", R"({"planned_time": 420, "downtime": 45, "ideal_cycle_time": 0.5, "total_count": 700, "good_count": 670})", true, ""},
    // Learning curves
    {"The first kitchen my crew installed took 40 hours. Every time we double how many we've done, a job takes about 85% as long. How many hours should I bid for the 16th kitchen?",
     "ie_learning_curve_unit", R"({"first_unit_time": 40, "learning_rate": 0.85, "unit": 16})", true, ""},
    {"The 5th trailer we built took 80 hours and the 20th took 61 hours. How fast is the crew getting better?",
     "ie_learning_rate_from_two_units", R"({"unit1": 5, "time1": 80, "unit2": 20, "time2": 61})", true, ""},
    {"The first solar install took the crew 50 hours and they get quicker with each one. What will the average per install be across the first 30?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 50, "units": 30})", false, "an input missing: learning_rate"},
    // Location
    {"Where should the new depot go? On our map grid the three stores sit at (10, 40), (35, 15) and (60, 50) and take 200, 500 and 300 pallets a week.",
     "ie_center_of_gravity", R"({"x": [10, 35, 60], "y": [40, 15, 50], "weights": [200, 500, 300]})", true, ""},
    {"Two warehouses on the table: Riverside costs $120k a year to run plus $3 for each pallet we handle, Northgate $80k a year plus $4.50 a pallet. We'll move about 30k pallets a year. Which one comes out cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [120000, 80000], "variable_costs": [3, 4.5], "volume": 30000})", true, ""},
    // Break-even
    {"My food truck costs $6,000 a month for the permit, the loan payment and insurance. Tacos go for $4 and the ingredients run $1.60 a taco. How many tacos a month before I'm making money?",
     "ie_break_even", R"({"fixed_cost": 6000, "price": 4, "variable_cost": 1.6})", true, ""},
    {"Candles sell for €18 at the market, wax, wick and jar come to 7,5 each, and the stall and insurance run €900 a month. How many candles a month do I need to sell to cover it all?",
     "ie_break_even", R"({"fixed_cost": 900, "price": 18})", false, "7,5 reads as 7.5 or as the two numbers 7 and 5"},
};
// clang-format on

}  // namespace ie::new_user
