// Plain questions as a new user types them: the everyday words of the shop floor, the office and the
// small business rather than the name of the method ("how many should I order at a time", "how long
// do people stand in line", "how many people do I need on the phones", "how often does a part need to
// come off the line"), with words that change no value ("about", "roughly", "currently", "as a rule",
// "per the contract", "last year we", a product, line or town name, a press or line number), values
// with and without "=", verbs between a name and its value ("the supplier takes 4 days", "she takes
// about 2 minutes"), values in any order and the question first or last. Written before the reader
// was asked any of them, as planners, supervisors, quality and reliability engineers, small-business
// owners and students write. Same format and conventions as practitioner_questions.h (a time in the
// one unit the question states its times in, in minutes where it mixes minutes and seconds; queue
// rates and times per hour where the question speaks of hours or minutes; percentages as decimals;
// prices told in cents in dollars beside costs in dollars; `inputs` of an incomplete question hold only
// the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshPlain18Questions[] = {
    // Covering costs
    {"How many cupcakes do I need to sell each month just to cover my costs? Rent and staff currently run about $4,200 a month, I sell them at $3.50 each and ingredients plus the box come to roughly $1.10 a cupcake.",
     "ie_break_even", R"({"fixed_cost": 4200, "price": 3.5, "variable_cost": 1.1})", true, ""},
    {"My workshop's fixed costs are about $8,000 a month and each chair costs me $55 in wood and hardware. How many chairs do I need to sell a month to stop losing money?",
     "ie_break_even", R"({"fixed_cost": 8000, "variable_cost": 55})", false, "an input missing: price"},
    {"Our food truck has about $6,000 a month in fixed costs. Burgers sell for $9 and cost us $3.60 to make, fries sell for $4 and cost $1, drinks go for $2.50 and cost $0.50. Burgers bring in 60% of the takings, fries 25% and drinks 15%. How much do we need to take in each month to cover everything?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 6000, "prices": [9, 4, 2.5], "variable_costs": [3.6, 1, 0.5], "sales_mix": [0.6, 0.25, 0.15]})", true, ""},
    {"Line 3 was built to pack 600 cases a shift, realistically we can get 540 out of it, and on last night's shift it packed 486. What share of its capacity are we using, and how efficient is that?",
     "ie_capacity_utilization", R"({"design_capacity": 600, "effective_capacity": 540, "actual_output": 486})", true, ""},
    // What to expect next
    {"Using the usual method of averaging the last 3 months, what should I expect to sell in July? Jan 310, Feb 295, Mar 330, Apr 342, May 318, Jun 356.",
     "ie_moving_average_forecast", R"({"data": [310, 295, 330, 342, 318, 356], "periods": 3})", true, ""},
    {"We forecast 1,040 units for October and actually sold 1,110. With a smoothing factor of 0.2, as we normally use, what should November's forecast be?",
     "ie_exponential_smoothing", R"({"data": [1110], "alpha": 0.2, "initial_forecast": 1040})", true, ""},
    {"When it's hotter we sell more ice cream. Daily highs were 22, 25, 28, 31 and 34 degrees and we sold 140, 165, 190, 230 and 255 tubs on those days. Tomorrow's forecast says 30 degrees: how many tubs should we get ready?",
     "ie_regression_forecast", R"({"x": [22, 25, 28, 31, 34], "y": [140, 165, 190, 230, 255], "x_new": 30})", true, ""},
    {"Bookings by quarter: in 2023 we had 80, 140, 210 and 90, and in 2024 we had 88, 150, 232 and 100. How much busier or quieter than an average quarter is each one?",
     "ie_seasonal_index", R"({"data": [[80, 140, 210, 90], [88, 150, 232, 100]]})", true, ""},
    {"How far off have our forecasts been? We said 500, 520, 480 and 510 for the last four months and actually shipped 470, 545, 500 and 490.",
     "ie_forecast_errors", R"({"actual": [470, 545, 500, 490], "forecast": [500, 520, 480, 510]})", true, ""},
    // Ordering and stock
    {"How many bags of coffee beans should I order at a time? We go through about 150 bags a month, order cost = $45 in shipping and admin, and keeping one bag on the shelf for a year costs about $2.",
     "ie_eoq", R"({"demand": 1800, "order_cost": 45, "holding_cost": 2})", true, ""},
    {"We go through about 20 boxes of gloves a day, an order is about $25 in paperwork and freight, and storing a box costs us $1.20 a year. How many boxes should we order each time?",
     "ie_eoq", R"({"order_cost": 25, "holding_cost": 1.2})", false, "use per day beside a holding cost per year, with no working days per year"},
    {"Our label supplier charges 8 cents each under 10,000, 7 cents from 10,000 up and 6.5 cents from 25,000 up. We use 60,000 labels a year, processing an order costs us $50, and holding stock costs about 30% of its price per year. How many should we buy at a time?",
     "ie_eoq_quantity_discount", R"({"demand": 60000, "order_cost": 50, "holding_rate": 0.3, "break_quantities": [0, 10000, 25000], "unit_prices": [0.08, 0.07, 0.065]})", true, ""},
    {"Last year we sold goods that cost us $2.6M and carried about $520k of stock on average. How many times did the stock turn over?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2600000, "average_inventory": 520000})", true, ""},
    {"The paint booth uses 60 covers an hour. A tote holds 20, it takes 4 hours for a tote to get refilled and come back, and as a rule we add 10% cushion. How many totes should be circulating?",
     "ie_kanban_count", R"({"demand_rate": 60, "lead_time": 4, "container_size": 20, "safety_factor": 0.1})", true, ""},
    {"How many Sunday papers should I stock? I pay $1.20 a copy and sell them at $3, the distributor gives me $0.10 back for each unsold one, and Sunday sales average 180 with a standard deviation of 30.",
     "ie_newsvendor_normal", R"({"price": 3, "cost": 1.2, "salvage": 0.1, "mean_demand": 180, "sd_demand": 30})", true, ""},
    {"At what stock level should we reorder bolts? We use roughly 250 a day, the supplier takes 4 days to deliver, and we keep 300 spare as a rule.",
     "ie_reorder_point", R"({"demand_rate": 250, "lead_time": 4, "safety_stock": 300})", true, ""},
    {"We use 90 bags of mortar a week and the yard takes anywhere from 1 to 2 weeks to deliver. When should I order more?",
     "ie_reorder_point", R"({"demand_rate": 90})", false, "the lead time is a range, 1 to 2 weeks, where one value is meant"},
    {"We sell about 70 units a day, give or take a standard deviation of 15, and replenishment takes 5 days. How much extra stock should we keep on hand to hit a 97% service level?",
     "ie_safety_stock", R"({"mean_demand": 70, "sd_demand": 15, "lead_time": 5, "service_level": 0.97})", true, ""},
    {"We check the toner cupboard every 2 weeks and what we order shows up a week later. We use 40 cartridges a week on average, standard deviation 12, and we want a 98% chance of not running out before the next delivery. What level should we top up to?",
     "ie_order_up_to_level", R"({"review_period": 2, "lead_time": 1, "mean_demand": 40, "sd_demand": 12, "service_level": 0.98})", true, ""},
    {"Which of our parts deserve the closest watch? Yearly spend per part is 48,000, 3,200, 21,500, 900, 7,400, 1,100, 15,000 and 600 dollars.",
     "ie_abc_classification", R"({"annual_values": [48000, 3200, 21500, 900, 7400, 1100, 15000, 600]})", true, ""},
    // Getting faster with practice
    {"The first boat hull took our crew 800 hours, and the time drops by 10% every time the number built doubles. How long will hull number 16 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 800, "learning_rate": 0.9, "unit": 16})", true, ""},
    {"The first cabinet took us 12 hours. How long will the 25th take once the team gets the hang of it?",
     "ie_learning_curve_unit", R"({"first_unit_time": 12, "unit": 25})", false, "an input missing: learning_rate"},
    {"The 2nd frame took 45 minutes to weld and the 8th took 32.4 minutes. How fast are the welders learning?",
     "ie_learning_rate_from_two_units", R"({"unit1": 2, "time1": 45, "unit2": 8, "time2": 32.4})", true, ""},
    // Line pace
    {"The customer pulls 420 brackets a day and we have one shift with 450 minutes of actual working time. How often does a bracket need to come off the line?",
     "ie_takt_time", R"({"available_time": 450, "demand": 420})", true, ""},
    {"We work 8-hour shifts and need to ship 2,000 units a week. How fast does the line need to run?",
     "ie_takt_time", R"({})", false, "demand per week beside an 8-hour shift, with no shifts per week"},
    // Where to put it
    {"Where should we put the new depot? Our three stores sit at (2, 8), (6, 3) and (9, 7) on the map grid and take 400, 250 and 350 pallets a month.",
     "ie_center_of_gravity", R"({"x": [2, 6, 9], "y": [8, 3, 7], "weights": [400, 250, 350]})", true, ""},
    {"Running a plant in Leeds would cost about $180k a year plus $6 a unit, in Hull $260k plus $4.50 a unit, and in York $90k plus $9 a unit. We're planning on around 45,000 units a year. Which town works out cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [180000, 260000, 90000], "variable_costs": [6, 4.5, 9], "volume": 45000})", true, ""},
    // Is it good enough
    {"The drawing says 12.00 ± 0.05 mm. Our parts currently average 12.01 mm with a standard deviation of 0.012 mm. Is the process capable?",
     "ie_process_capability", R"({"usl": 12.05, "lsl": 11.95, "mean": 12.01, "sd": 0.012})", true, ""},
    {"Spec is 8,5 to 9,5 mm and our parts average 9.02 mm with a standard deviation of 0.11 mm. Is the process capable?",
     "ie_process_capability", R"({"mean": 9.02, "sd": 0.11})", false, "the limits 8,5 and 9,5 read as decimals or as pairs of numbers"},
    {"Bags must weigh at least 500 g per the label. The filler puts in mean = 508 g with std dev = 4 g. What share of bags come out underweight?",
     "ie_fraction_nonconforming", R"({"lsl": 500, "mean": 508, "sd": 4})", true, ""},
    {"Every day we check 150 orders and on average 4% have some error. Between what limits should the daily error rate stay if nothing has changed?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 150})", true, ""},
    {"We find about 3.2 paint blemishes per car on average. How many on one car should make us stop and look? Give me the upper and lower limits.",
     "ie_c_chart_limits", R"({"c_bar": 3.2})", true, ""},
    {"Parts go through cutting, bending and painting, and 97%, 94% and 91% come through each step right the first time. What share get all the way through with no rework?",
     "ie_rolled_throughput_yield", R"({"yields": [0.97, 0.94, 0.91]})", true, ""},
    // Waiting in line
    {"One barista, customers walk in at about 24 an hour and she takes about 2 minutes per order. How long do people stand in line?",
     "ie_mm1_queue", R"({"arrival_rate": 24, "service_rate": 30})", true, ""},
    {"Three clerks at the counter, each takes 10 minutes per customer on average, and people show up at 15 an hour. How long do they wait in line?",
     "ie_mmc_queue", R"({"arrival_rate": 15, "service_rate": 6, "servers": 3})", true, ""},
    {"How many people do I need on the phones? We get about 180 calls an hour, a call lasts 5 minutes on average, and per the contract 90% must be picked up within 30 seconds.",
     "ie_erlang_c_staffing", R"({"arrival_rate": 180, "service_rate": 12, "target_time": 0.008333333333333333, "target_level": 0.9})", true, ""},
    {"At any given time there are about 60 patients in the clinic, and we see 40 patients an hour. How long does a patient spend with us on average?",
     "ie_littles_law", R"({"number_in_system": 60, "arrival_rate": 40})", true, ""},
    {"Trucks pull into our automatic wash about 10 an hour, and every wash is the same fixed cycle. How long does a truck wait in line?",
     "ie_md1_queue", R"({"arrival_rate": 10})", false, "an input missing: service_rate"},
    // Keeping it running
    {"Time between breakdowns = 400 hours on average for the compressor, and it takes 6 hours to get it back up. What percentage of the time is it available?",
     "ie_availability", R"({"mtbf": 400, "mttr": 6})", true, ""},
    {"The printer breaks down about twice a month and each repair takes 3 hours. What's its availability?",
     "ie_availability", R"({"mttr": 3})", false, "failures per month with no operating hours a month"},
    {"The conveyor only works if the motor, the gearbox and the controller all work; they're 0.98, 0.95 and 0.99 reliable. How reliable is the whole conveyor?",
     "ie_series_reliability", R"({"reliabilities": [0.98, 0.95, 0.99]})", true, ""},
    {"Each pump is 80% reliable. How many do we need side by side so the system is at least 99% reliable?",
     "ie_redundancy_needed", R"({"component_reliability": 0.8, "target_reliability": 0.99})", true, ""},
    // What order to run the work in
    {"Five repair jobs are waiting at the bench and take 3, 7, 1, 5 and 2 hours. What order gets them through with the least average waiting?",
     "ie_spt_sequence", R"({"processing_times": [3, 7, 1, 5, 2]})", true, ""},
    {"Four jobs in the shop take 6, 2, 8 and 3 days and are due on day 10, 4, 12 and 8. In what order should we run them so that as few as possible are late?",
     "ie_moore_hodgson", R"({"processing_times": [6, 2, 8, 3], "due_dates": [10, 4, 12, 8]})", true, ""},
    {"Jobs take 4, 9, 2 and 6 days and are due on days 8, 20, 5 and 12. What order should we run them in?",
     "ie_dispatching_rule", R"({"processing_times": [4, 9, 2, 6], "due_dates": [8, 20, 5, 12]})", false, "the sequencing rule is left open"},
    {"Every job goes through the saw and then the sander. Saw times are 5, 2, 6, 7 and 3 hours; sander times are 3, 4, 8, 2 and 6 hours. What order gets everything finished soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 2, 6, 7, 3], "machine2_times": [3, 4, 8, 2, 6]})", true, ""},
    // Timing the work
    {"I timed the packer at 1.9, 2.1, 2.0, 2.2 and 1.8 minutes a box. She was working at about 110% of normal pace, and we add 12% of the normal time for breaks and fatigue. What standard time should we set?",
     "ie_standard_time", R"({"observed_times": [1.9, 2.1, 2.0, 2.2, 1.8], "rating": 1.1, "allowance": 0.12, "basis": "job"})", true, ""},
    {"We reckon the forklifts sit idle about 30% of the time. How many random spot checks do we need to pin that down to within 4 points either way, 95% confident?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.3, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    {"Pilot timings averaged 2,4 minutes with a standard deviation of 0.3 minutes. How many cycles should we time to be within 5% at 95% confidence?",
     "ie_time_study_sample_size", R"({"sd": 0.3, "accuracy": 0.05, "confidence": 0.95})", false, "2,4 reads as 2.4 or as the two values 2 and 4"},
    {"Press 4 was scheduled for 420 minutes yesterday, sat stopped for 35 of them waiting on material and a die change, and made 1,380 parts, 1,311 of which were good. It should make one part every 15 seconds. How effective was it overall?",
     "ie_oee", R"({"planned_time": 420, "downtime": 35, "ideal_cycle_time": 0.25, "total_count": 1380, "good_count": 1311})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
