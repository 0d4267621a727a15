// Questions whose capability is told from its neighbours only by what they state, written before the
// reader ran on any of them: a holding cost as a share of the price with no price breaks beside one
// with breaks, a lead time that varies beside one that does not, a service time said to be
// exponential, constant or only given a mean and a spread, a dispatching rule named in words, a
// pair of tolerance limits written as a range, reliabilities of parts that all must work or any one may work,
// demand told as a few outcomes with their chances. Values follow the conventions of
// practitioner_questions.h (queue rates per hour where the question speaks of hours or minutes;
// percentages as decimals; a holding cost given as a share of the price times the price; a failure
// rate of 1/MTBF where an MTBF is given).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshChoose10Questions[] = {
    {"Each valve costs us $40 and we carry inventory at 25% of item cost per year. We use 3,200 valves a year and placing a PO costs $80. Best order size?",
     "ie_eoq", R"({"demand": 3200, "order_cost": 80, "holding_cost": 10})", true, ""},
    {"Supplier quote: $8.00 each below 500, $7.60 from 500, $7.40 from 2,000. We need 6,000 a year, ordering costs $50 and carrying cost is 20% of price per year. Which quantity should we order?",
     "ie_eoq_quantity_discount", R"({"demand": 6000, "order_cost": 50, "holding_rate": 0.2, "break_quantities": [0, 500, 2000], "unit_prices": [8.0, 7.6, 7.4]})", true, ""},
    {"EOQ please: demand 12,000 a year, ordering cost $60, holding 20% of the unit price.",
     "ie_eoq", R"({"demand": 12000, "order_cost": 60})", false, "the unit price the holding share applies to is not stated"},
    {"Our resin supplier is unreliable: lead time averages 10 days with a std dev of 4 days. We burn 200 kg a day, sd 30 kg. What buffer do we need for a 95% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 200, "sd_demand": 30, "mean_lead_time": 10, "sd_lead_time": 4, "service_level": 0.95})", true, ""},
    {"Daily demand for gaskets is normal with mean 120 and standard deviation 25; replenishment always takes exactly 5 days. How much safety stock gives a 99% cycle service level?",
     "ie_safety_stock", R"({"mean_demand": 120, "sd_demand": 25, "lead_time": 5, "service_level": 0.99})", true, ""},
    {"Lead time averages 8 days with sd 2 days and we use about 50 a day. Safety stock at 95%?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 50, "mean_lead_time": 8, "sd_lead_time": 2, "service_level": 0.95})", false, "whether the daily usage varies, and by how much, is left open"},
    {"We review the stock every 2 weeks and delivery takes 1 week. Weekly demand has mean 300 and sd 60. What order-up-to level gives 95% service?",
     "ie_order_up_to_level", R"({"mean_demand": 300, "sd_demand": 60, "review_period": 2, "lead_time": 1, "service_level": 0.95})", true, ""},
    {"We use 40 filters a day, the supplier takes 6 days, and we keep 100 spare as a buffer. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 40, "lead_time": 6, "safety_stock": 100})", true, ""},
    {"We bake cakes at $6 each and sell them at $15; unsold ones go in the bin. Demand is 20 cakes with probability 0.3, 30 with 0.5 and 40 with 0.2. How many should we bake?",
     "ie_newsvendor_discrete", R"({"price": 15, "cost": 6, "demands": [20, 30, 40], "probabilities": [0.3, 0.5, 0.2], "salvage": 0})", true, ""},
    {"Demand for a spare module over the season is Poisson with mean 3. Each module costs $400 and earns $1,000 when used; unused ones are scrapped for $100. How many should we stock?",
     "ie_newsvendor_poisson", R"({"price": 1000, "cost": 400, "salvage": 100, "mean_demand": 3})", true, ""},
    {"Daily newspaper demand is normally distributed, mean 300 and sd 50. Papers cost $0.40, sell for $1.00 and unsold copies are returned for $0.10. How many papers should we stock?",
     "ie_newsvendor_normal", R"({"price": 1.0, "cost": 0.4, "mean_demand": 300, "sd_demand": 50, "salvage": 0.1})", true, ""},
    {"3-month moving average of 510, 495, 530, 560 and 545 - what is next month's forecast?",
     "ie_moving_average_forecast", R"({"data": [510, 495, 530, 560, 545], "periods": 3})", true, ""},
    {"Unit 2 took 80 hours and unit 8 took 51.2 hours. What learning rate does that show?",
     "ie_learning_rate_from_two_units", R"({"unit1": 2, "time1": 80, "unit2": 8, "time2": 51.2})", true, ""},
    {"The first unit took 100 hours and we expect a 90% learning curve. How long will the 16th unit take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.9, "unit": 16})", true, ""},
    {"Every day we pull 200 solder joints and count the defective ones: 6, 4, 9, 5, 7, 3, 8 and 6. Set up the p chart - centre line and control limits?",
     "ie_p_chart_from_samples", R"({"defectives": [6, 4, 9, 5, 7, 3, 8, 6], "sample_size": 200})", true, ""},
    {"Shaft diameter tolerance is 24.95 to 25.05 mm; the process runs at a mean of 25.01 mm with sigma 0.012 mm. What is the Cpk?",
     "ie_process_capability", R"({"usl": 25.05, "lsl": 24.95, "mean": 25.01, "sd": 0.012})", true, ""},
    {"Spec is 10 to 12 mm and the process mean is 11.1 mm. Cpk?",
     "ie_process_capability", R"({"usl": 12, "lsl": 10, "mean": 11.1})", false, "an input missing: sd"},
    {"Fill weights average 502 g with a standard deviation of 1.5 g, and the lower limit is 498 g. What percentage of packs are underweight?",
     "ie_fraction_nonconforming", R"({"mean": 502, "sd": 1.5, "lsl": 498})", true, ""},
    {"A single inspector checks parts. Times between arrivals are exponential with a mean of 6 minutes and inspection takes 4 minutes (exponential). How many parts are waiting on average?",
     "ie_mm1_queue", R"({"arrival_rate": 10, "service_rate": 15})", true, ""},
    {"A robot welder takes a constant 3 minutes per part; parts arrive at random (Poisson) at 15 per hour. What is the average queue length?",
     "ie_md1_queue", R"({"arrival_rate": 15, "service_rate": 20})", true, ""},
    {"Single server, Poisson arrivals at 4 per hour, service time mean 10 min with standard deviation 5 min. Lq?",
     "ie_mg1_queue", R"({"arrival_rate": 4, "mean_service_time": 0.16666666666666666, "sd_service_time": 0.08333333333333333})", true, ""},
    {"Time between arrivals is 5 minutes and service takes 4 minutes. What is the average wait?",
     "ie_mm1_queue", R"({"arrival_rate": 12, "service_rate": 15})", false, "the arrival and service distributions are left open"},
    {"Two pharmacists fill prescriptions at 10 an hour each and customers arrive at 16 an hour. How long does a customer wait on average before being served?",
     "ie_mmc_queue", R"({"arrival_rate": 16, "service_rate": 10, "servers": 2})", true, ""},
    {"An average of 45 claims sit in the system and we close 15 claims a day. How long does a claim take on average?",
     "ie_littles_law", R"({"number_in_system": 45, "arrival_rate": 15})", true, ""},
    {"Sequence by longest processing time first (LPT): job A 7 h, B 3 h, C 5 h, D 9 h, due at 12, 6, 20 and 15 h. Mean tardiness?",
     "ie_dispatching_rule", R"({"processing_times": [7, 3, 5, 9], "due_dates": [12, 6, 20, 15], "rule": "lpt"})", true, ""},
    {"Five jobs waiting at the press need 4, 11, 2, 7 and 5 hours. In what order should we run them to minimise average completion time?",
     "ie_spt_sequence", R"({"processing_times": [4, 11, 2, 7, 5]})", true, ""},
    {"Jobs take 3, 6, 2 and 5 days and are due on days 8, 12, 4 and 10. Sequence them by earliest due date - what's the maximum lateness?",
     "ie_edd_sequence", R"({"processing_times": [3, 6, 2, 5], "due_dates": [8, 12, 4, 10]})", true, ""},
    {"Jobs of 4, 7, 2 and 9 h are due at 10, 14, 5 and 20 h. Sequence them and give the average tardiness.",
     "ie_dispatching_rule", R"({"processing_times": [4, 7, 2, 9], "due_dates": [10, 14, 5, 20]})", false, "the sequencing rule is left open"},
    {"Four moulds are machined and then heat-treated. Machining takes 6, 3, 8 and 4 h; heat treatment 5, 7, 2 and 6 h. Which order finishes all four soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [6, 3, 8, 4], "machine2_times": [5, 7, 2, 6]})", true, ""},
    {"Two pumps run in parallel, each 0.9 reliable, and the system works if either pump runs. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.9, 0.9]})", true, ""},
    {"A camera needs its sensor (0.995), lens motor (0.98) and battery (0.97) all working. What is its overall reliability?",
     "ie_series_reliability", R"({"reliabilities": [0.995, 0.98, 0.97]})", true, ""},
    {"A pump has an MTBF of 8,000 hours. What's the chance it runs 1,000 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate": 0.000125, "time": 1000})", true, ""},
    {"MTBF is 400 hours and the mean time to repair is 8 hours. What availability do we get?",
     "ie_availability", R"({"mtbf": 400, "mttr": 8})", true, ""},
    {"Running the cake line costs $48,000 a year; each cake sells for $22 and costs $10 in ingredients. How many cakes do we need to sell to break even?",
     "ie_break_even", R"({"fixed_cost": 48000, "price": 22, "variable_cost": 10})", true, ""},
    {"Site A: fixed $200k a year and $12 a unit; site B: fixed $150k a year and $16 a unit. At 15,000 units a year which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [200000, 150000], "variable_costs": [12, 16], "volume": 15000})", true, ""},
    {"The warehouse can pick 2,000 lines a day on paper, 1,800 in practice, and today it picked 1,620. What are utilisation and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 2000, "effective_capacity": 1800, "actual_output": 1620})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
