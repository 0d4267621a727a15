// Questions whose values are stated by what people do rather than by an input's name: what a line
// makes, could make or made last week, what we use, sell or ship a period, what something costs us in
// materials, what leftovers bring back, what one crew handles an hour, how long a first unit took and
// what the first N will take, how long each customer spends inside. Written before the reader was
// asked any of them, as planners, shop owners, students and forum posters write.
// Same format and conventions as practitioner_questions.h (available time in minutes, queue rates per
// hour, percentages as decimals; `inputs` of an incomplete question hold only the values exact in the
// input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshVerbs10Questions[] = {
    // Capacity
    {"By design the bottling line fills 3,000 cases a day; realistically it manages 2,700, and yesterday it filled 2,430. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 3000, "effective_capacity": 2700, "actual_output": 2430})", true, ""},
    {"Our kiln was built to fire 400 pots a week. Realistically it fires 360, and last week we fired 300. How efficient were we?",
     "ie_capacity_utilization", R"({"design_capacity": 400, "effective_capacity": 360, "actual_output": 300})", true, ""},
    {"The mill could make 900 tonnes a day by design and last month it made 21,000 tonnes. What's the utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 900})", false, "actual output per month beside a capacity per day, with no working days per month"},
    // Economic production quantity
    {"Assembly uses 12,000 gears a year and the gear cell could make 48,000 a year. Each setup costs $250 and a gear costs $1.20 a year to keep in stock. Economic production lot?",
     "ie_epq", R"({"demand": 12000, "production_rate": 48000, "order_cost": 250, "holding_cost": 1.2})", true, ""},
    {"The shops take 200 jars a day and our filler could bottle 500 a day when it runs. A changeover costs $90 and holding a jar costs $0.05 per day. Best run length?",
     "ie_epq", R"({"demand": 200, "production_rate": 500, "order_cost": 90, "holding_cost": 0.05})", true, ""},
    {"We use 6,000 valves a year and the line could turn out 100 a day. Setup is $200 and holding $3 per valve per year. Run size?",
     "ie_epq", R"({"demand": 6000, "order_cost": 200, "holding_cost": 3})", false, "production per day beside demand per year, with no working days per year"},
    // Break-even
    {"We sell our bird feeders at $32 and it costs us $14 in wood and screws per feeder. Rent and wages run $5,400 a month. How many feeders a month to break even?",
     "ie_break_even", R"({"fixed_cost": 5400, "price": 32, "variable_cost": 14})", true, ""},
    {"Each workshop seat sells for $450 and it costs us $120 in materials and catering per seat. The venue and trainer cost $9,900. Break-even seats?",
     "ie_break_even", R"({"fixed_cost": 9900, "price": 450, "variable_cost": 120})", true, ""},
    {"A print shop charges $4 a poster, and paper and ink cost us $1.50 per poster. How many posters to break even?",
     "ie_break_even", R"({"price": 4, "variable_cost": 1.5})", false, "an input missing: fixed_cost"},
    // Single-period (newsvendor) stock
    {"We buy Christmas trees at $20 and sell them at $55; any tree left on the 25th brings back $5 from a mulching firm. Demand is normal with a mean of 400 and a standard deviation of 80. How many trees should we order?",
     "ie_newsvendor_normal", R"({"price": 55, "cost": 20, "salvage": 5, "mean_demand": 400, "sd_demand": 80})", true, ""},
    {"Match programmes cost us $1.20 each to print and we sell them at $4; leftovers fetch $0.10 from the recycler. We sell anywhere between 800 and 1,400, uniformly. How many should we print?",
     "ie_newsvendor_uniform", R"({"price": 4, "cost": 1.2, "salvage": 0.1, "low": 800, "high": 1400})", true, ""},
    {"A spare motor costs us $900 and we charge $2,000 for it; an unused one goes back to the maker for $400. Requests are Poisson with a mean of 3. How many should we stock?",
     "ie_newsvendor_poisson", R"({"price": 2000, "cost": 900, "salvage": 400, "mean_demand": 3})", true, ""},
    // Inventory
    {"Each bin holds 50 brackets. The cell consumes 400 brackets a day and a refill takes 1.5 days; we keep 10% extra. How many kanban cards?",
     "ie_kanban_count", R"({"demand_rate": 400, "lead_time": 1.5, "container_size": 50, "safety_factor": 0.1})", true, ""},
    {"Containers hold 30 pieces and the line uses 240 pieces per shift; a refill takes 2 days. Kanbans needed?",
     "ie_kanban_count", R"({"container_size": 30, "lead_time": 2})", false, "use per shift beside a refill time in days, with no shifts per day"},
    {"We go through 35 cartons a day and the supplier takes 8 days to deliver. We hold 60 cartons as safety stock. At what level should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 35, "lead_time": 8, "safety_stock": 60})", true, ""},
    {"We sell 18,000 mugs a year. Placing an order costs us $45 and keeping a mug in stock costs $0.90 per year. What order quantity keeps costs lowest?",
     "ie_eoq", R"({"demand": 18000, "order_cost": 45, "holding_cost": 0.9})", true, ""},
    {"Last year we sold goods that cost us $2.4M and we carried $400k of stock on average. What was our inventory turnover?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2400000, "average_inventory": 400000})", true, ""},
    // Learning curves
    {"Building the first boat took 600 hours and we expect a 90% learning curve. How long will the first 8 boats take altogether?",
     "ie_learning_curve_total", R"({"first_unit_time": 600, "learning_rate": 0.9, "units": 8})", true, ""},
    {"The first satellite dish took our crew 50 hours to install. With an 85% learning rate, how long will the 10th take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 50, "learning_rate": 0.85, "unit": 10})", true, ""},
    {"Wright's cumulative-average model: the first prototype took 250 hours and the rate is 80%. What is the average time per unit over the first 8 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 250, "learning_rate": 0.8, "units": 8})", true, ""},
    {"The first cabinet took 120 hours to build. How long will the 20th take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "unit": 20})", false, "an input missing: learning_rate"},
    // Queueing
    {"One repair crew fixes 6 machines an hour on average and machines break down at 4 an hour. A crew costs $40 an hour and a machine waiting for repair costs us $75 an hour. How many crews minimise the total cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 4, "service_rate": 6, "server_cost_rate": 40, "waiting_cost_rate": 75})", true, ""},
    {"Trucks arrive at the dock at 5 an hour and one forklift crew unloads 7 an hour. How long does a truck wait on average?",
     "ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 7})", true, ""},
    {"Each shopper spends 24 minutes in the store and 90 shoppers come in an hour. How many are inside on average?",
     "ie_littles_law", R"({"arrival_rate": 90, "time_in_system": 0.4})", true, ""},
    {"Three tellers each serve 12 customers an hour and customers walk in at 30 an hour. Average time in line?",
     "ie_mmc_queue", R"({"arrival_rate": 30, "service_rate": 12, "servers": 3})", true, ""},
    {"Callers ring in at 20 an hour to a single agent. How long does each caller wait?",
     "ie_mm1_queue", R"({"arrival_rate": 20})", false, "an input missing: service_rate"},
    // Takt time
    {"Customers order 480 units a day and we work one 8-hour shift with two 15-minute breaks. What takt time do we need?",
     "ie_takt_time", R"({"available_time": 450, "demand": 480})", true, ""},
    // Reliability
    {"The pump runs 800 hours between failures on average and a repair takes 6 hours. What is its availability?",
     "ie_availability", R"({"mtbf": 800, "mttr": 6})", true, ""},
    {"A sensor fails at a constant 0.0002 per hour. What's the chance it keeps working for 1,500 hours?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 1500})", true, ""},
    // Forecasting
    {"For April we had predicted 1,150 orders and 1,210 came in. With a smoothing constant of 0.25, what's the forecast for May?",
     "ie_exponential_smoothing", R"({"data": [1210], "alpha": 0.25, "initial_forecast": 1150})", true, ""},
    // Quality
    {"We built 2,000 boards, each with 8 places where a defect can occur, and found 36 defects. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects": 36, "units": 2000, "opportunities": 8})", true, ""},
    // Location
    {"Site X would cost us $300k a year to run plus $9 for every unit we ship; site Y $180k plus $14 a unit. We expect to ship 30,000 units a year. Which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [300000, 180000], "variable_costs": [9, 14], "volume": 30000})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
