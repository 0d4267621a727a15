// Questions as people dictate them into a phone and as people whose first language is not English
// write them. Dictated ones come out of speech-to-text: numbers partly spelled out ("twelve hundred",
// "a hundred and twenty", "two and a half minutes", "zero point nine five", "one point five"), little
// punctuation, run-on sentences and fillers ("ok so", "so basically", "like"). Written ones carry the
// habits of another language ("we are having 2 machines", "the demand is of 85 pieces per day", "how
// much cakes", "the time of delivery is 6 days", "to keep one filter one year costs us 1.20"). The
// question is asked in the trade's everyday words, sometimes with the method's name, sometimes not.
// Upper and lower case, business number habits ("1.1k", "400k", "15 000", "7.5 hrs", "3%"), some
// values with "=" or "equals". Written before the reader was asked any of them. Same format and
// conventions as practitioner_questions.h (a spelled-out number is a value; a time in the one unit
// the question states its times in, in minutes where it mixes hours and minutes; queue rates and
// times per hour where the question speaks of hours, minutes or seconds; a failure rate from a mean
// time between random failures; percentages as decimals; `inputs` of an incomplete question hold
// only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshVoice25Questions[] = {
    // Inventory
    {"ok so basically we go through like twelve hundred bearings a month pretty flat all year every order costs us forty five dollars to place and keeping one bearing in stock for a year is two dollars fifty so how much pieces should we order each time",
     "ie_eoq", R"({"demand": 14400, "order_cost": 45, "holding_cost": 2.5})", true, ""},
    {"The demand is of 85 pieces per day and the time of delivery from our supplier is 6 days. We keep always a safety stock of one hundred and twenty pieces. At which stock level we must to order again?",
     "ie_reorder_point", R"({"demand_rate": 85, "lead_time": 6, "safety_stock": 120})", true, ""},
    {"so the daily demand on this SKU is about two hundred forty units with a standard deviation of thirty five the lead time is five days and we want a ninety seven percent service level how much buffer should we keep",
     "ie_safety_stock", R"({"mean_demand": 240, "sd_demand": 35, "lead_time": 5, "service_level": 0.97})", true, ""},
    {"We are a small bakery. One cake costs us 4 euros to produce and we sell it for 11 euros, the cakes not sold at evening we give to a farm for 1 euro each. The demand is normal with mean 60 cakes per day and deviation standard of 12. How much cakes we must bake every day?",
     "ie_newsvendor_normal", R"({"price": 11, "cost": 4, "salvage": 1, "mean_demand": 60, "sd_demand": 12})", true, ""},
    {"our molding machine could make forty eight thousand caps a year if it ran only those but we only use twelve thousand a year each setup is two hundred and fifty dollars and holding one cap for a year costs like forty cents whats the economic production run",
     "ie_epq", R"({"demand": 12000, "production_rate": 48000, "order_cost": 250, "holding_cost": 0.4})", true, ""},
    {"Our supplier gives a discount: under 1000 boxes the price is 10 USD per box, from 1000 boxes and more it is 9.50 USD. We are needing 5 000 boxes per year, the cost of one order is 60 USD and the holding cost is 20% per year of the price. Which quantity we should buy each time?",
     "ie_eoq_quantity_discount", R"({"demand": 5000, "order_cost": 60, "holding_rate": 0.2, "break_quantities": [0, 1000], "unit_prices": [10, 9.5]})", true, ""},
    {"ok so the press line pulls sixty brackets an hour the containers hold thirty each replenishment takes about one day and we add ten percent safety how many kanban cards do we need",
     "ie_kanban_count", R"({"demand_rate": 60, "container_size": 30, "safety_factor": 0.1})", false, "the lead time is in days beside a demand per hour, with no working hours per day"},
    {"We are using 300 filters per week. For each order we pay 35 dollars of transport and papers, and to keep one filter one year costs us 1.20. What is the optimal quantity for order?",
     "ie_eoq", R"({"order_cost": 35, "holding_cost": 1.2})", false, "a usage per week beside a holding cost per year, with no working weeks per year"},
    // Forecasting
    {"so basically the last five weeks we sold 120 135 128 140 and 133 units oldest first can you do a three week moving average for next week",
     "ie_moving_average_forecast", R"({"data": [120, 135, 128, 140, 133], "periods": 3})", true, ""},
    {"the forecast for january was nine hundred and actual sales for january february and march were 950 980 and 940 alpha is zero point two five whats the forecast for april",
     "ie_exponential_smoothing", R"({"data": [950, 980, 940], "alpha": 0.25, "initial_forecast": 900})", true, ""},
    {"yearly sales for the last six years were 1.1k 1.25k 1.3k 1.42k 1.5k and 1.61k if we just fit a straight trend line what do we get three years out",
     "ie_linear_trend_forecast", R"({"data": [1100, 1250, 1300, 1420, 1500, 1610], "horizon": 3})", true, ""},
    {"We have the number of salesmen and the orders of each month: salesmen 4, 6, 5, 8, 7 and orders 210, 290, 260, 380, 340. If next month we are having 9 salesmen, how many orders we can expect with the linear regression?",
     "ie_regression_forecast", R"({"x": [4, 6, 5, 8, 7], "y": [210, 290, 260, 380, 340], "x_new": 9})", true, ""},
    // Quality
    {"we pull five pieces every hour off the lathe the grand average is twenty five point four millimetres and the average range is zero point eight what are the control limits for x bar and r",
     "ie_xbar_r_limits", R"({"grand_mean": 25.4, "mean_range": 0.8, "subgroup_size": 5})", true, ""},
    {"Every day we control one hundred and fifty invoices and in average 3% of them are having errors. Which are the control limits of the p chart?",
     "ie_p_chart_limits", R"({"p_bar": 0.03, "sample_size": 150})", true, ""},
    {"ok so last month we built twelve thousand circuit boards each one has twenty five solder joints that can go wrong and we found 180 bad joints in total what sigma level are we at",
     "ie_dpmo_sigma_level", R"({"defects": 180, "units": 12000, "opportunities": 25})", true, ""},
    {"The minimum strength accepted by the client is 50 N, there is no maximum. Our process has mean = 58 N and standard deviation = 3 N. Which percentage of pieces is below the minimum?",
     "ie_fraction_nonconforming", R"({"mean": 58, "sd": 3, "lsl": 50})", true, ""},
    {"the part goes through three steps stamping welding and painting and the first pass yields are ninety eight percent ninety five percent and ninety nine percent whats the rolled throughput yield",
     "ie_rolled_throughput_yield", R"({"yields": [0.98, 0.95, 0.99]})", true, ""},
    {"The tolerance of the diameter is from 9.95 to 10.05 mm and our average is 10.02 mm. Is the process capable, what is the Cpk?",
     "ie_process_capability", R"({"usl": 10.05, "lsl": 9.95, "mean": 10.02})", false, "an input missing: sd"},
    {"we get lots of twelve hundred castings we check fifty of them and accept the lot if two or less are bad so whats the probability of accepting a lot",
     "ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 2, "lot_size": 1200})", false, "an input missing: fraction_defective"},
    // Reliability
    {"the filler breaks down about every two hundred hours and it takes like four and a half hours to fix it whats the availability",
     "ie_availability", R"({"mtbf": 200, "mttr": 4.5})", true, ""},
    {"The MTBF of our compressor is 15 000 hours and the failures are random. What is the probability that it works 2 000 hours without any failure?",
     "ie_exponential_reliability", R"({"failure_rate": 6.666666666666667e-05, "time": 2000})", true, ""},
    {"three parts in series a motor a gearbox and a controller with reliabilities zero point nine nine zero point nine seven and zero point nine five whats the reliability of the whole thing",
     "ie_series_reliability", R"({"reliabilities": [0.99, 0.97, 0.95]})", true, ""},
    {"the pump seals follow a weibull with beta equals one point five and eta five thousand hours what fraction of them survive to one thousand hours",
     "ie_weibull_reliability", R"({"shape": 1.5, "scale": 5000, "time": 1000})", true, ""},
    {"we ran ten units for five hundred hours each and had two failures the test was time terminated whats the lower bound on the MTBF",
     "ie_mtbf_confidence", R"({"total_time": 5000, "failures": 2, "test": "time"})", false, "an input missing: confidence"},
    // Queues
    {"customers show up at random about ten an hour and the single cashier takes on average four minutes per customer exponential service how long do they wait in line",
     "ie_mm1_queue", R"({"arrival_rate": 10, "service_rate": 15.0})", true, ""},
    {"In our call center we receive 300 calls in one hour, the average duration of a call is two and a half minutes. We want that 80% of calls are answered in 30 seconds. How much agents we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 300, "service_rate": 24.0, "target_time": 0.008333333333333333, "target_level": 0.8})", true, ""},
    {"so we finish about fifty orders a day and each order spends four days in the shop on average how many orders are sitting in process",
     "ie_littles_law", R"({"arrival_rate": 50, "time_in_system": 4})", true, ""},
    {"In the automatic test station every engine needs exactly 6 minutes, always the same. Engines are arriving randomly, 8 per hour. What is the average length of the queue?",
     "ie_md1_queue", R"({"arrival_rate": 8, "service_rate": 10.0})", true, ""},
    {"the bank has two or three tellers open depending on the day customers come in at random around twenty an hour and each teller serves about eight an hour exponential how long is the average wait",
     "ie_mmc_queue", R"({"arrival_rate": 20, "service_rate": 8})", false, "the number of tellers is left open, two or three"},
    {"The technicians come to the spare parts counter 20 per hour, one storekeeper can serve 12 per hour and each storekeeper costs us 25 dollars per hour. How many storekeepers is the cheapest solution?",
     "ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 12, "server_cost_rate": 25})", false, "an input missing: waiting_cost_rate"},
    // Scheduling
    {"four jobs waiting on the mill job A two hours job B forty-five minutes job C an hour and a half and job D thirty minutes what order gives the shortest average flow time",
     "ie_spt_sequence", R"({"processing_times": [120, 45, 90, 30]})", true, ""},
    {"We are having 2 machines, all the orders go first to cutting and after to sewing. Cutting times are 30, 25, 40, 20 minutes and sewing times are 35, 15, 30, 45 minutes for the orders 1 to 4. Which sequence gives the minimum makespan?",
     "ie_johnson_two_machine", R"({"machine1_times": [30, 25, 40, 20], "machine2_times": [35, 15, 30, 45]})", true, ""},
    // Line balancing
    {"We are working one shift of 8 hours per day, with 30 minutes for the lunch and 2 pauses of 15 minutes. The customer needs 420 pieces per day. What is the takt time?",
     "ie_takt_time", R"({"available_time": 420, "demand": 420})", true, ""},
    {"ok so the tasks take 12, 15, 9, 20, 14 and 10 seconds the cycle time is twenty five seconds and we use four stations how efficient is the line",
     "ie_line_efficiency", R"({"task_times": [12, 15, 9, 20, 14, 10], "cycle_time": 25, "stations": 4})", true, ""},
    // Work measurement
    {"we timed the operator at zero point eight, zero point eight five and zero point nine minutes the rating is a hundred and ten percent and the allowance is fifteen percent of normal time whats the standard time",
     "ie_standard_time", R"({"observed_times": [0.8, 0.85, 0.9], "rating": 1.1, "allowance": 0.15, "basis": "job"})", true, ""},
    {"Yesterday the planned production time was 7.5 hrs and the machine was stopped 50 minutes. Ideal cycle time is 1.5 min per piece, we produced 240 pieces and 228 were good. How much is the OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 50, "ideal_cycle_time": 1.5, "total_count": 240, "good_count": 228})", true, ""},
    {"i think the crane operators are waiting maybe twenty percent of the time how many random observations do we need for plus or minus three percent at ninety five percent confidence",
     "ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.03, "confidence": 0.95})", true, ""},
    {"From the pilot study the mean cycle is 1,5 min and the standard deviation 0.2 min. We want accuracy of 5% with confidence 95%. How many cycles we must observe?",
     "ie_time_study_sample_size", R"({"sd": 0.2, "accuracy": 0.05, "confidence": 0.95})", false, "1,5 reads as 1.5 or as the two numbers 1 and 5"},
    // Learning curves
    {"the first unit took a hundred and twenty hours and we are on an eighty five percent learning curve how long will the tenth unit take",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "learning_rate": 0.85, "unit": 10})", true, ""},
    {"The unit number 4 needed 60 hours and the unit number 16 needed 42 hours. What is our learning rate?",
     "ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 60, "unit2": 16, "time2": 42})", true, ""},
    {"first trailer took seven hundred and fifty hours and the learning is eighty or ninety percent not sure how many hours in total for fourteen trailers",
     "ie_learning_curve_total", R"({"first_unit_time": 750, "units": 14})", false, "the learning rate is left open, 80% or 90%"},
    // Location
    {"we have three stores store one at x equals two y equals three with three hundred tons a year store two at x six y eight with five hundred tons and store three at x nine y one with two hundred tons where should we put the warehouse",
     "ie_center_of_gravity", R"({"x": [2, 6, 9], "y": [3, 8, 1], "weights": [300, 500, 200]})", true, ""},
    {"We are choosing between two cities for the new factory. City A has fixed cost of 400k euros per year and 12 euros per unit, City B has 250k euros per year and 15 euros per unit. We expect to sell 5 000 units per month. Which city is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [400000, 250000], "variable_costs": [12, 15], "volume": 60000})", true, ""},
    // Break-even
    {"ok so we sell two products shirts at twenty dollars with a variable cost of eight and hoodies at forty five with a variable cost of twenty sixty percent of revenue is shirts and forty percent hoodies fixed costs are thirty thousand a month whats the break even revenue",
     "ie_multiproduct_break_even", R"({"fixed_cost": 30000, "prices": [20, 45], "variable_costs": [8, 20], "sales_mix": [0.6, 0.4]})", true, ""},
    {"Our fixed costs are 1.500 euros per month, we sell each piece at 25 euros and the variable cost is 10 euros. How much pieces we need to sell for break even?",
     "ie_break_even", R"({"price": 25, "variable_cost": 10})", false, "1.500 reads as 1500 or as 1.5"},
};
// clang-format on

}  // namespace ie::new_user
