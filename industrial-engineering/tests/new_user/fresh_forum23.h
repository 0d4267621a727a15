// Questions as practitioners post them on a help forum or send them to a colleague: a few sentences
// of context first (the plant, the product, what went wrong last quarter, who asked), the numbers told
// in running prose ("we sell roughly 2,300 a month", "each order runs us about $75 in paperwork",
// "the line runs two 8-hour shifts", "over the last six weeks we shipped 410, 395, ..."), words that
// change no value (names, places, complaints, "my boss wants", "thanks in advance"), and the question
// in the trade's everyday words ("how many should we order at a time", "how many people do I need on
// the phones", "is the process good enough"), sometimes with the method's name, sometimes not. Sentence
// case and lower case, business number habits ("2.1k", "$3.5M", "24%", "2.5 hrs"), values with or
// without "=". Written before the reader was asked any of them. Same format and conventions as
// practitioner_questions.h (a time in the one unit the question states its times in, in minutes where
// it mixes hours, minutes and seconds; queue rates and times per hour where the question speaks of
// hours or minutes; a failure rate from a mean time between random failures; percentages as decimals;
// `inputs` of an incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshForum23Questions[] = {
    // Inventory
    {"Hi all, I run purchasing for a small HVAC distributor in Ohio. We sell roughly 2,300 filter housings a month, pretty steady all year. Each order runs us about $75 in paperwork and receiving, and holding is about 24% of the housing's $15 cost per year. My boss wants us to stop ordering every week. How many should we order at a time? Thanks in advance.",
     "ie_eoq", R"({"demand": 27600, "order_cost": 75, "holding_cost": 3.6})", true, ""},
    {"we let customers backorder the bench grinders when we run dry - they wait, but it costs us about $18 per unit per year in discounts and goodwill. demand is 9,600 a year, each order to the importer costs $120 to place and holding a grinder runs $4.50 a year. what's the best order size, and how short should we plan to run?",
     "ie_eoq_backorders", R"({"demand": 9600, "order_cost": 120, "holding_cost": 4.5, "backorder_cost": 18})", true, ""},
    {"Our extrusion line makes the 3/4 inch hose for our own warehouse. If it did nothing else the line could put out 160k feet a year; we use 40k feet a year. A changeover costs us about $400 in scrap and labour, and carrying a foot of hose costs $0.25 a year. How big should each production run be?",
     "ie_epq", R"({"demand": 40000, "production_rate": 160000, "order_cost": 400, "holding_cost": 0.25})", true, ""},
    {"Question from our night supervisor, Dave: we use about 60 rolls of stretch wrap a day, the vendor takes 12 days to deliver, and we like to keep 250 rolls extra as a cushion. At what count should he put the next order in?",
     "ie_reorder_point", R"({"demand_rate": 60, "lead_time": 12, "safety_stock": 250})", true, ""},
    {"We print the programs for the Saturday home games. They cost us $1.80 each to print and sell for $5, and the recycler gives us 10 cents apiece for whatever is left over. Sales average 2,400 programs a game with a standard deviation of 350. Last season we ran out twice. How many should we print?",
     "ie_newsvendor_normal", R"({"price": 5, "cost": 1.8, "salvage": 0.1, "mean_demand": 2400, "sd_demand": 350})", true, ""},
    {"our CFO keeps asking why so much cash is sitting in the warehouse. cost of goods sold last year was $3.5M and we carried about $700k of inventory on average. how many turns is that, and how many days of stock are we holding?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 3500000, "average_inventory": 700000})", true, ""},
    {"We sell about 40 tubes of sealant a day, std dev 9 a day. The supplier's lead time is 3 weeks and we want 95% of cycles without a stockout. How much safety stock should we carry?",
     "ie_safety_stock", R"({"mean_demand": 40, "sd_demand": 9, "service_level": 0.95})", false, "the lead time is in weeks beside a demand per day, with no working days per week"},
    {"we count the paint aisle every 7 days and the truck shows up 3 days after we order. daily sales average 80 cans with a std dev of 15. what should we order up to? just use our usual service target",
     "ie_order_up_to_level", R"({"mean_demand": 80, "sd_demand": 15, "review_period": 7, "lead_time": 3})", false, "an input missing: service_level"},
    // Forecasting
    {"Over the last six weeks we shipped 410, 395, 430, 445, 402 and 438 cases of the sparkling water (oldest first). Using a 3-week moving average, what should I plan for next week?",
     "ie_moving_average_forecast", R"({"data": [410, 395, 430, 445, 402, 438], "periods": 3})", true, ""},
    {"I took over the demand plan for the dog food from a colleague who left. She had forecast 1,050 bags for March; actual sales for March, April and May were 1,120, 980 and 1,210. She used a smoothing constant of 0.3. What number should go in for June?",
     "ie_exponential_smoothing", R"({"data": [1120, 980, 1210], "alpha": 0.3, "initial_forecast": 1050})", true, ""},
    {"subscriptions at our meal-kit startup keep climbing: 2.1k, 2.35k, 2.5k, 2.8k and 3.05k over the last five months. someone on the team suggested double exponential smoothing with alpha = 0.5 and beta = 0.3, starting level 1.9k and trend 200 a month. what do we get 3 months out?",
     "ie_holt_trend", R"({"data": [2100, 2350, 2500, 2800, 3050], "alpha": 0.5, "beta": 0.3, "initial_level": 1900, "initial_trend": 200, "horizon": 3})", true, ""},
    {"Our annual service calls for 2020 through 2025 were 1,140, 1,210, 1,290, 1,330, 1,420 and 1,475. Management wants a straight-line projection for 2027 for the budget. What do we tell them?",
     "ie_linear_trend_forecast", R"({"data": [1140, 1210, 1290, 1330, 1420, 1475], "horizon": 2})", true, ""},
    {"how far off were we this half? for the last 6 months we forecast 500, 520, 510, 540, 530 and 560 and actually sold 482, 535, 498, 571, 515 and 549. what are the MAD and the MAPE?",
     "ie_forecast_errors", R"({"actual": [482, 535, 498, 571, 515, 549], "forecast": [500, 520, 510, 540, 530, 560]})", true, ""},
    {"We sell mowers and snow blowers, so sales swing with the seasons. Quarterly unit sales for the last three years: year 1 was 180, 420, 390 and 110; year 2 was 200, 460, 410 and 130; year 3 was 210, 480, 440 and 140. We expect 1,400 units in total next year. How should we split that by quarter?",
     "ie_seasonal_index", R"({"data": [[180, 420, 390, 110], [200, 460, 410, 130], [210, 480, 440, 140]], "next_year_total": 1400})", true, ""},
    // Quality
    {"Customer audit next week and they asked for our Cpk on the shaft diameter. Spec limits are 19.95 to 20.05 mm; the SPC data says the process averages 20.012 mm with a standard deviation of 0.014 mm. Is the process good enough?",
     "ie_process_capability", R"({"usl": 20.05, "lsl": 19.95, "mean": 20.012, "sd": 0.014})", true, ""},
    {"we check 200 invoices a day for errors and over the last month about 4% have been wrong on average. where should the control limits go for the daily proportion wrong?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 200})", true, ""},
    {"Morning all. We pull 5 bottles off the filler every hour and weigh them. After 25 subgroups the overall average fill is 502.3 g and the average range is 4.1 g. What limits do I put on the X-bar and R charts?",
     "ie_xbar_r_limits", R"({"grand_mean": 502.3, "mean_range": 4.1, "subgroup_size": 5})", true, ""},
    {"our call centre QA team audited 2,500 calls last quarter. each call has 8 items on the checklist that can be missed, and they found 310 misses in total. what sigma level is that?",
     "ie_dpmo_sigma_level", R"({"defects": 310, "units": 2500, "opportunities": 8})", true, ""},
    {"Incoming inspection on fasteners: lots of 5,000, we pull 125 and accept the lot if 3 or fewer are bad. If the supplier is running 2% defective, what's the chance we accept the lot?",
     "ie_acceptance_sampling", R"({"sample_size": 125, "acceptance_number": 3, "fraction_defective": 0.02, "lot_size": 5000})", true, ""},
    {"The tensile strength of our weld has to be at least 410 MPa, there's no upper limit. The process averages 445 MPa with a std dev of 12 MPa. What fraction of welds fall short?",
     "ie_fraction_nonconforming", R"({"mean": 445, "sd": 12, "lsl": 410})", true, ""},
    // Reliability
    {"The pumps on our cooling skid fail at random, MTBF is about 8,000 hours. We have a 500-hour campaign coming up. What's the chance a pump makes it through without failing?",
     "ie_exponential_reliability", R"({"failure_rate": 0.000125, "time": 500})", true, ""},
    {"the packaging line breaks down about every 120 hours of running and maintenance takes on average 2.5 hrs to get it back up. my plant manager wants the availability figure for the monthly report",
     "ie_availability", R"({"mtbf": 120, "mttr": 2.5})", true, ""},
    {"Our bearing supplier says their life follows a Weibull with shape 2.2 and characteristic life 30,000 hrs. We swap them at 12,000 hrs. What fraction are still running by then?",
     "ie_weibull_reliability", R"({"shape": 2.2, "scale": 30000, "time": 12000})", true, ""},
    {"The new conveyor has a motor, a gearbox, a belt and a controller, and if any one fails the whole thing stops. Over a year their reliabilities are 0.98, 0.95, 0.97 and 0.99. How reliable is the conveyor as a whole?",
     "ie_series_reliability", R"({"reliabilities": [0.98, 0.95, 0.97, 0.99]})", true, ""},
    {"our data center has 6 cooling units and we need at least 4 running to keep temps safe. each one has a 0.9 chance of running all summer without failing. what are the odds we stay cool all summer?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 4, "n": 6})", true, ""},
    {"We ran 12 controllers for 1,500 hrs each and saw 2 failures; the test was stopped at the planned time, not at a failure. What MTBF can we claim to the customer as a lower bound?",
     "ie_mtbf_confidence", R"({"total_time": 18000, "failures": 2, "test": "time"})", false, "an input missing: confidence"},
    // Queues
    {"Single tool crib window at our plant. Mechanics show up at random, about 12 an hour, and the attendant takes on average 4 min per request. How long do they stand in line? My foreman thinks we're wasting a lot of wrench time.",
     "ie_mm1_queue", R"({"arrival_rate": 12, "service_rate": 15.0})", true, ""},
    {"how many people do I need on the phones? monday 8-9am we expect 240 calls, average handle time is 6 minutes, and the target is 90% answered within 20 seconds",
     "ie_erlang_c_staffing", R"({"arrival_rate": 240, "service_rate": 10.0, "target_time": 0.005555555555555556, "target_level": 0.9})", true, ""},
    {"Our claims team closes about 35 claims a day and there are usually 420 open claims sitting in the system. On average, how long does a claim take from start to finish?",
     "ie_littles_law", R"({"arrival_rate": 35, "number_in_system": 420})", true, ""},
    {"One lathe, jobs arrive at random about 3 an hour, and setup plus run averages 15 min but varies a lot from job to job. What's the average wait before a job gets on the machine?",
     "ie_mg1_queue", R"({"arrival_rate": 3, "mean_service_time": 0.25})", false, "an input missing: sd_service_time"},
    // Scheduling
    {"Monday morning at the paint booth there are six jobs waiting: 3, 1.5, 5, 2, 4 and 2.5 hours of work. In what order should we run them so jobs spend the least time in the shop on average?",
     "ie_spt_sequence", R"({"processing_times": [3, 1.5, 5, 2, 4, 2.5]})", true, ""},
    {"five customer orders are queued on the laser cutter. they need 4, 2, 6, 3 and 5 days and are due on day 10, 5, 18, 8 and 12. what order keeps the worst lateness as low as possible?",
     "ie_edd_sequence", R"({"processing_times": [4, 2, 6, 3, 5], "due_dates": [10, 5, 18, 8, 12]})", true, ""},
    {"Every job goes press first, then weld. Pressing takes 5, 3, 8, 4 and 6 hrs for jobs A to E, and welding takes 7, 2, 4 and 5 hrs. What's the best sequence to finish the batch soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 3, 8, 4, 6], "machine2_times": [7, 2, 4, 5]})", false, "five pressing times beside four welding times: which job's welding time is missing is left open"},
    {"Four jobs on the grinder need 2, 5, 3 and 4 days and are due on days 6, 9, 4 and 12. My boss and I can't agree whether to go by critical ratio or by earliest due date. What sequence should we run?",
     "ie_dispatching_rule", R"({"processing_times": [2, 5, 3, 4], "due_dates": [6, 9, 4, 12]})", false, "the sequencing rule is left open, critical ratio or earliest due date"},
    // Line balancing
    {"the line runs two 8-hour shifts, each with a 30 min lunch and two 10-min breaks, and the customer wants 840 units a day. what takt time should we post on the board?",
     "ie_takt_time", R"({"available_time": 860, "demand": 840})", true, ""},
    {"We rebalanced the harness line to a 52 s cycle; the tasks are 18, 25, 30, 12, 22, 40, 16 and 27 s. How efficient is the balance now?",
     "ie_line_efficiency", R"({"task_times": [18, 25, 30, 12, 22, 40, 16, 27], "cycle_time": 52})", false, "an input missing: stations"},
    // Work measurement
    {"Time study on the box-taping station: we timed 6 cycles at 42, 45, 40, 44, 43 and 46 seconds. The operator was rated at 90%, and our policy adds 14% to the normal time for personal, fatigue and delay. What standard should we set?",
     "ie_standard_time", R"({"observed_times": [42, 45, 40, 44, 43, 46], "rating": 0.9, "allowance": 0.14, "basis": "job"})", true, ""},
    {"Yesterday on press 4: a 7.5-hour planned shift, 45 min lost to a die change and a jam, ideal cycle of 30 seconds a part, we made 700 parts and 665 were good. What was the OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 45, "ideal_cycle_time": 0.5, "total_count": 700, "good_count": 665})", true, ""},
    {"I want to know how much of the day our forklift drivers spend idle; my rough guess is 25%. How many random observations do I need to be within 4 percentage points?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.25, "accuracy": 0.04})", false, "an input missing: confidence"},
    // Learning curves
    {"Our first custom boat hull took 900 labour hours and we usually see about an 85% learning curve on hulls. The customer's order is for 12. How long should hull #12 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 900, "learning_rate": 0.85, "unit": 12})", true, ""},
    {"the first pump skid took 260 hrs to build. how many hours for the whole run of 15 skids, allowing for the crew getting faster?",
     "ie_learning_curve_total", R"({"first_unit_time": 260, "units": 15})", false, "an input missing: learning_rate"},
    // Location
    {"We're consolidating into one DC to serve four stores. The stores sit at map coordinates (10, 40), (35, 20), (50, 55) and (25, 70) and take 900, 1,500, 600 and 1,200 tons a year. Roughly where should the DC go?",
     "ie_center_of_gravity", R"({"x": [10, 35, 50, 25], "y": [40, 20, 55, 70], "weights": [900, 1500, 600, 1200]})", true, ""},
    {"Choosing between two sites: Reno at $800k a year fixed plus $14 a unit, Boise at $650k a year plus $17 a unit. Sales thinks we'll ship 40k units a year, maybe 60k. Which site comes out cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [800000, 650000], "variable_costs": [14, 17]})", false, "the volume is left open, 40k or 60k units a year"},
    // Break-even
    {"I'm starting a small candle business. Rent, insurance and my part-timer come to $3.2k a month. Each candle costs me $6.50 in wax, wick and jar and I sell them for $22. How many do I have to sell each month to cover my costs? Thanks!",
     "ie_break_even", R"({"fixed_cost": 3200, "price": 22, "variable_cost": 6.5})", true, ""},
    {"our food truck sells tacos at $4 (they cost us $1.60) and burritos at $9 (cost $3.90); revenue splits about 40% tacos and 60% burritos. truck payment, permits and fuel come to $6,000 a month. what monthly sales do we need to break even?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 6000, "prices": [4, 9], "variable_costs": [1.6, 3.9], "sales_mix": [0.4, 0.6]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
