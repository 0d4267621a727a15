// Questions that tell what they want only in the everyday words of the field: how many go on each
// purchase order, how much buffer stock, when to reorder, how many totes or agents, how often a case
// must leave the line, what share of the time a clerk sits idle, how far off the forecasts were,
// what order to run the jobs in. No question names its method or its formula. Written before the
// reader was asked any of them, as planners, supervisors, quality engineers, students and forum
// posters write. Same format and conventions as practitioner_questions.h (available time in minutes,
// queue rates per hour where the question speaks of hours, percentages as decimals; `inputs` of an
// incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshCaps15Questions[] = {
    // Inventory: how many on each order, buffer stock, when to reorder, totes in the loop
    {"Our shop goes through around 4,800 hydraulic hoses a year. Every buy we place with the supplier costs $60 in paperwork and freight, and keeping one hose on the shelf for a year runs $3. How many hoses should we buy at a time?",
     "ie_eoq", R"({"demand": 4800, "order_cost": 60, "holding_cost": 3})", true, ""},
    {"We sell 2,500 bags of cement a year. Each delivery we arrange costs $80 and it costs $4 a year to keep a bag in the yard. How big should each delivery be to keep our costs down?",
     "ie_eoq", R"({"demand": 2500, "order_cost": 80, "holding_cost": 4})", true, ""},
    {"We use 12,000 labels a year and each purchase order costs $25 to raise. How many labels should go on each purchase order?",
     "ie_eoq", R"({"demand": 12000, "order_cost": 25})", false, "an input missing: holding_cost"},
    {"Daily usage of resin averages 120 kg with a standard deviation of 25 kg, and the supplier takes 4 days to deliver. How much buffer stock should we hold to cover 95% of replenishment cycles?",
     "ie_safety_stock", R"({"mean_demand": 120, "sd_demand": 25, "lead_time": 4, "service_level": 0.95})", true, ""},
    {"Daily demand for the valve averages 80 with a standard deviation of 15, and it takes the supplier 7 days to ship. How much cushion stock should we keep on hand?",
     "ie_safety_stock", R"({"mean_demand": 80, "sd_demand": 15, "lead_time": 7})", false, "an input missing: service_level"},
    {"We use 35 cartons of gloves a day and the distributor takes 6 days to deliver. At what stock level should we place the next order?",
     "ie_reorder_point", R"({"demand_rate": 35, "lead_time": 6})", true, ""},
    {"The cafe goes through 18 bags of coffee beans a week, the roaster needs 2 weeks to deliver, and we like to keep 10 bags spare. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 18, "lead_time": 2, "safety_stock": 10})", true, ""},
    {"The paint line pulls 150 brackets an hour, each tote holds 25 brackets, and it takes 3 hours to refill a tote from the press shop. How many totes should circulate between the two?",
     "ie_kanban_count", R"({"demand_rate": 150, "lead_time": 3, "container_size": 25})", true, ""},
    {"Assembly uses 60 housings an hour and a refill takes 4 hours to come back from the supplier. How many cards should be in the loop?",
     "ie_kanban_count", R"({"demand_rate": 60, "lead_time": 4})", false, "an input missing: container_size"},
    {"We sold $2.4 million of stock at cost last year and held about $300,000 on the shelves on average. How many times did our stock turn over?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2400000, "average_inventory": 300000})", true, ""},
    {"A florist buys roses at $1 and sells them at $3 for Valentine's Day; roses left over are worth nothing. Demand averages 500 with a standard deviation of 80. How many roses should she buy?",
     "ie_newsvendor_normal", R"({"price": 3, "cost": 1, "mean_demand": 500, "sd_demand": 80, "salvage": 0})", true, ""},
    // Queues and staffing: how many agents, how long a truck waits, the clerk's idle time
    {"Calls come in at 120 an hour and an agent handles 10 calls an hour on average. We want 80% of callers answered within 3 minutes. How many agents do we need on the phones?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 120, "service_rate": 10, "target_time": 0.05, "target_level": 0.8})", true, ""},
    {"Customers phone in at 90 calls an hour and each agent can take 12 calls an hour. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 90, "service_rate": 12})", false, "inputs missing: target_time, target_level"},
    {"Customers walk up to the single ticket window at random, about 24 an hour, and the clerk serves 30 an hour. What share of the time is the clerk sitting idle?",
     "ie_mm1_queue", R"({"arrival_rate": 24, "service_rate": 30})", true, ""},
    {"Three loading bays serve trucks that turn up at random, 5 an hour; each bay handles 2 trucks an hour. How long does a truck wait for a free bay?",
     "ie_mmc_queue", R"({"arrival_rate": 5, "service_rate": 2, "servers": 3})", true, ""},
    {"On average 40 orders sit in the pick area and we ship 160 orders a day. How long does an order spend in the building?",
     "ie_littles_law", R"({"number_in_system": 40, "arrival_rate": 160})", true, ""},
    // Costs and capacity
    {"Each birdhouse sells for $30 and the wood and screws cost $12. The workshop rent and insurance are $2,700 a month. How many birdhouses do I have to sell each month before I start making money?",
     "ie_break_even", R"({"fixed_cost": 2700, "price": 30, "variable_cost": 12})", true, ""},
    {"We sell candles at $14 and each costs $6 to make. How many do we need to sell to cover our costs?",
     "ie_break_even", R"({"price": 14, "variable_cost": 6})", false, "an input missing: fixed_cost"},
    {"The bakery could turn out 1,200 loaves a day flat out, 1,000 realistically, and last week it averaged 850. How busy are we against what we could do?",
     "ie_capacity_utilization", R"({"design_capacity": 1200, "effective_capacity": 1000, "actual_output": 850})", true, ""},
    // The line: how often a case leaves, how much of the station time is work
    {"The packing cell is staffed 900 minutes a day and customers order 450 cases a day. How often does a case need to leave the line to keep pace?",
     "ie_takt_time", R"({"available_time": 900, "demand": 450})", true, ""},
    {"The tasks take 0.8, 1.2, 0.5, 1.6, 0.9 and 1.1 minutes and we run them on 4 stations at a 2-minute cycle. What percentage of the station time is actually spent working?",
     "ie_line_efficiency", R"({"task_times": [0.8, 1.2, 0.5, 1.6, 0.9, 1.1], "cycle_time": 2, "stations": 4})", true, ""},
    // Learning: each doubling cuts the time
    {"The first airframe took 9,000 labour hours and every doubling of output cuts the hours per airframe to 80%. How many hours should the 16th airframe need?",
     "ie_learning_curve_unit", R"({"first_unit_time": 9000, "learning_rate": 0.8, "unit": 16})", true, ""},
    {"The first cabinet took our new crew 40 hours, and each time the number built doubles, the time per cabinet drops to 85%. How many hours in all for the first 12 cabinets?",
     "ie_learning_curve_total", R"({"first_unit_time": 40, "learning_rate": 0.85, "units": 12})", true, ""},
    // Quality: holding the tolerance, rejects, where the lines go, errors per million chances
    {"The shaft must be between 19.95 and 20.05 mm. Our parts average 20.01 mm with a standard deviation of 0.012 mm. Is the machine good enough to hold the tolerance?",
     "ie_process_capability", R"({"lsl": 19.95, "usl": 20.05, "mean": 20.01, "sd": 0.012})", true, ""},
    {"Bags are filled to a mean of 1,012 g with a standard deviation of 6 g, and anything under 1,000 g is rejected. What share of bags will we reject?",
     "ie_fraction_nonconforming", R"({"mean": 1012, "sd": 6, "lsl": 1000})", true, ""},
    {"Every shift we check 200 welds and on average 3% of them fail. Between what limits should a shift's fail fraction stay while the process is stable?",
     "ie_p_chart_limits", R"({"p_bar": 0.03, "sample_size": 200})", true, ""},
    {"We measure 4 pistons every hour. The average of the hourly averages is 50.02 mm and the largest minus the smallest in a sample averages 0.06 mm. Where do the upper and lower lines go on the chart of the averages?",
     "ie_xbar_r_limits", R"({"grand_mean": 50.02, "mean_range": 0.06, "subgroup_size": 4})", true, ""},
    {"We checked 1,500 invoices, each with 6 places where an error can happen, and found 27 errors. How many errors per million chances is that?",
     "ie_dpmo_sigma_level", R"({"defects": 27, "units": 1500, "opportunities": 6})", true, ""},
    // Reliability: the chance it runs, how much of the time it is up, how many side by side
    {"The pump runs 600 hours between breakdowns on average and it takes 8 hours to get it going again. What percentage of the time can we count on it being up?",
     "ie_availability", R"({"mtbf": 600, "mttr": 8})", true, ""},
    {"A conveyor has three drives in a row that work 98%, 95% and 99% of the time over a shift, and if any one stops the conveyor stops. What are the chances the conveyor gets through the shift?",
     "ie_series_reliability", R"({"reliabilities": [0.98, 0.95, 0.99]})", true, ""},
    {"One sensor works 90% of the time. How many sensors should we wire side by side to get 99.9% overall?",
     "ie_redundancy_needed", R"({"component_reliability": 0.9, "target_reliability": 0.999})", true, ""},
    {"The controller fails at random about 0.0005 times an hour. What's the chance it runs 1,000 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0005, "time": 1000})", true, ""},
    // Forecasts: what to plan for, how far off we were
    {"Sales of the last five months were 88, 92, 85, 97 and 101. If we average the last three months, what should we plan for next month?",
     "ie_moving_average_forecast", R"({"data": [88, 92, 85, 97, 101], "periods": 3})", true, ""},
    {"Enrolments over the last five years were 310, 335, 352, 380 and 401. If the growth keeps going in a straight line, how many should we expect next year?",
     "ie_linear_trend_forecast", R"({"data": [310, 335, 352, 380, 401]})", true, ""},
    {"Our forecasts for the last four months were 100, 110, 120 and 115, and sales came in at 96, 118, 111 and 121. On average how far off were we?",
     "ie_forecast_errors", R"({"forecast": [100, 110, 120, 115], "actual": [96, 118, 111, 121]})", true, ""},
    // Jobs and work measurement: what order to run them in, how many spot checks
    {"Five repair jobs wait at the bench, needing 3, 1, 6, 2 and 4 hours. In what order should we do them to get jobs out the door soonest on average?",
     "ie_spt_sequence", R"({"processing_times": [3, 1, 6, 2, 4]})", true, ""},
    {"Five orders each have to be cut and then painted: cutting takes 4, 7, 3, 6 and 5 hours and painting 6, 2, 5, 8 and 4 hours. In what order should we run them to finish everything earliest?",
     "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 3, 6, 5], "machine2_times": [6, 2, 5, 8, 4]})", true, ""},
    {"We think the forklifts stand idle about 30% of the time. How many random spot checks do we need to pin that down to within 5 percentage points with 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.3, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    {"Stores sit at (2, 3), (5, 8) and (9, 4) on the map grid and take 400, 300 and 500 tonnes a year. Where should the warehouse go to be central to the loads?",
     "ie_center_of_gravity", R"({"x": [2, 5, 9], "y": [3, 8, 4], "weights": [400, 300, 500]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
