// Questions whose values are written in the number habits of business email, forum posts and
// homework: thousands and millions by a letter ("1.2k", "300k", "$1.5M", "$12k"), thousands split by
// a space ("12 000"), a year told as "per annum" or "p.a.", "a dozen" and "2 dozen", calendars in
// words ("2 shifts of 8 hours", "300 days a year"), percentages, ranges ("800 to 1,200", "495–505 g"),
// rates in a unit of their own ("1.5 per million hours", "1.2k calls in a 10-hour day"), values with
// and without "=", and verbs between a name and its value ("we ship", "it takes", "runs at").
// Written before the reader was asked any of them, as owners, planners, supervisors, quality and
// reliability engineers and students write. Same format and conventions as practitioner_questions.h
// (a time in the one unit the question states its times in, in minutes where it mixes hours, minutes
// and seconds; queue rates and times per hour where the question speaks of hours or minutes;
// percentages as decimals; `inputs` of an incomplete question hold only the values exact in the
// input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshHabits17Questions[] = {
    // Costs: millions and thousands by a letter, per annum
    {"Our overhead runs about $1.5M p.a. We sell the heaters at $240 each and they cost us $165 to build. How many do we need to sell a year to break even?",
     "ie_break_even", R"({"fixed_cost": 1500000, "price": 240, "variable_cost": 165})", true, ""},
    {"Fixed costs = $480k per annum, price = $32, variable cost = $20 a unit. How many units to make a profit of $120k?",
     "ie_break_even", R"({"fixed_cost": 480000, "price": 32, "variable_cost": 20, "target_profit": 120000})", true, ""},
    {"The salon's rent and wages come to $12k a month and we charge $35 a haircut. How many haircuts a month to break even?",
     "ie_break_even", R"({"fixed_cost": 12000, "price": 35})", false, "an input missing: variable_cost"},
    {"Fixed costs are $240k p.a. Product A sells for $50 with a variable cost of $30 and brings 60% of revenue; product B sells for $80 with a variable cost of $44 and brings 40%. What is the break-even revenue?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 240000, "prices": [50, 80], "variable_costs": [30, 44], "sales_mix": [0.6, 0.4]})", true, ""},
    {"Site A has fixed costs of $300k a year and a variable cost of $8 a unit, site B $450k and $5.50, site C $1.2M and $3. We expect to make 60k units a year. Which site is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [300000, 450000, 1200000], "variable_costs": [8, 5.5, 3], "volume": 60000})", true, ""},
    // Capacity and line pace: rated, runs at, shifts of hours
    {"The bottler is rated for 12 000 bottles an hour, with changeovers it realistically runs at 10 800, and today it averaged 9 720 an hour. What are its utilisation and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 12000, "effective_capacity": 10800, "actual_output": 9720})", true, ""},
    {"We work 2 shifts of 8 hours a day and the customer wants 960 units a day. What's the takt time?",
     "ie_takt_time", R"({"available_time": 16, "demand": 960})", true, ""},
    {"We run 2 shifts of 8 hours a day. What takt time should the line run to?",
     "ie_takt_time", R"({"available_time": 16})", false, "an input missing: demand"},
    {"The cell is planned for 2 shifts of 8 hours, it was down 90 minutes, it ran 1,650 parts of which 1,584 were good, and the ideal cycle time is 30 seconds. What's the OEE?",
     "ie_oee", R"({"planned_time": 960, "downtime": 90, "ideal_cycle_time": 0.5, "total_count": 1650, "good_count": 1584})", true, ""},
    // Inventory: usage by the dozen and the thousand, holding per annum
    {"We sell about 2 dozen cases a day, 300 days a year. Each order costs $60 to place and carrying a case costs $4 p.a. What's the EOQ?",
     "ie_eoq", R"({"demand": 7200, "order_cost": 60, "holding_cost": 4})", true, ""},
    {"Annual demand is 48k units, ordering costs $90 per order, the unit cost is $12 and we carry inventory at 25% per annum. EOQ?",
     "ie_eoq", R"({"demand": 48000, "order_cost": 90, "holding_cost": 3})", true, ""},
    {"We use 1.5k gaskets a month and each PO costs us $40 to raise. What order quantity keeps cost lowest?",
     "ie_eoq", R"({"demand": 18000, "order_cost": 40})", false, "an input missing: holding_cost"},
    {"D = 12 000 units/yr, S = $150, H = $3 per unit per year and a backorder costs us $12 per unit per year. What's the optimal order size with planned backorders?",
     "ie_eoq_backorders", R"({"demand": 12000, "order_cost": 150, "holding_cost": 3, "backorder_cost": 12})", true, ""},
    {"We buy 5k filters a year. Ordering costs $49 a time and holding is 20% of the price p.a. The supplier charges $5.00 each below 1,000, $4.80 from 1,000 and $4.75 from 2,500. How many should we order at a time?",
     "ie_eoq_quantity_discount", R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2500], "unit_prices": [5.0, 4.8, 4.75]})", true, ""},
    {"We use 30k housings a year and the press can make 120k a year. Setting up costs $250 a run and it costs $1.20 p.a. to hold one housing. What run size should we make?",
     "ie_epq", R"({"demand": 30000, "production_rate": 120000, "order_cost": 250, "holding_cost": 1.2})", true, ""},
    {"We order 600 drums at a time and use 7.2k a year. It costs $80 to place an order and $2.50 per drum per year to store them. What does that policy cost us a year?",
     "ie_inventory_total_cost", R"({"demand": 7200, "order_quantity": 600, "order_cost": 80, "holding_cost": 2.5})", true, ""},
    {"COGS was $4.2M last year and we held $600k of inventory on average. What's our inventory turnover and days of supply?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 4200000, "average_inventory": 600000})", true, ""},
    {"We carry about 350k of stock on average. How many turns a year is that?",
     "ie_inventory_turnover", R"({"average_inventory": 350000})", false, "an input missing: cost_of_goods_sold"},
    {"The line uses 240 clips an hour, each bin holds 2 dozen, the loop takes 1.5 hours and we add 15% for safety. How many bins?",
     "ie_kanban_count", R"({"demand_rate": 240, "lead_time": 1.5, "container_size": 24, "safety_factor": 0.15})", true, ""},
    {"We use 40 kg of resin a day, the supplier takes 6 days to deliver and we hold 120 kg as safety stock. What's the reorder point?",
     "ie_reorder_point", R"({"demand_rate": 40, "lead_time": 6, "safety_stock": 120})", true, ""},
    {"We use 200 units a day and the lead time is 3 to 5 days. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 200})", false, "the lead time is a range, 3 to 5 days, where one value is meant"},
    {"Daily demand averages 500 units, std dev 80, the lead time is 9 days and we target a 98% service level. How much safety stock should we hold?",
     "ie_safety_stock", R"({"mean_demand": 500, "sd_demand": 80, "lead_time": 9, "service_level": 0.98})", true, ""},
    {"We sell 1.1k units a week on average with a standard deviation of 200, and the lead time is 3 weeks with a standard deviation of 1 week. What safety stock gives a 95% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 1100, "sd_demand": 200, "mean_lead_time": 3, "sd_lead_time": 1, "service_level": 0.95})", true, ""},
    {"We review the shelf every 7 days and the supplier takes 3 days. Demand averages 80 a day with a standard deviation of 20, and we want 95% service. What should we order up to?",
     "ie_order_up_to_level", R"({"mean_demand": 80, "sd_demand": 20, "review_period": 7, "lead_time": 3, "service_level": 0.95})", true, ""},
    // Newsvendor: a range of demand, prices by the thousand
    {"Demand for Christmas trees runs anywhere from 800 to 1,200, all equally likely. They cost us $18 and sell for $45, and unsold trees get chipped for nothing. How many should we buy?",
     "ie_newsvendor_uniform", R"({"price": 45, "cost": 18, "low": 800, "high": 1200, "salvage": 0})", true, ""},
    {"We bake croissants for $0.40 each and sell them at $2. Daily demand averages 1.2k with a standard deviation of 150, and day-old ones go for $0.20. How many should we bake?",
     "ie_newsvendor_normal", R"({"price": 2, "cost": 0.4, "mean_demand": 1200, "sd_demand": 150, "salvage": 0.2})", true, ""},
    {"We stock a pricey control valve: demand is Poisson with a mean of 4 a year. Each one costs us $2.2k and sells for $3.5k, and leftovers go back to the distributor for $1.8k. How many should we stock?",
     "ie_newsvendor_poisson", R"({"price": 3500, "cost": 2200, "mean_demand": 4, "salvage": 1800})", true, ""},
    // Learning: costs by the thousand, a dozen units
    {"The first prototype took 1.2k labour hours and we expect an 85% learning curve. How many hours will the 8th unit take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 1200, "learning_rate": 0.85, "unit": 8})", true, ""},
    {"The first unit cost $12k and we're on a 90% learning curve. What will a dozen units cost in total?",
     "ie_learning_curve_total", R"({"first_unit_time": 12000, "learning_rate": 0.9, "units": 12})", true, ""},
    {"Unit 4 took 60 hours and unit 16 took 38.4 hours. What learning rate are we on?",
     "ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 60, "unit2": 16, "time2": 38.4})", true, ""},
    // Quality: tolerances and ranges, counts by the thousand
    {"Shaft diameter spec is 20 mm ± 0.03, the mean runs at 20.005 and sigma = 0.008. Cp and Cpk?",
     "ie_process_capability", R"({"usl": 20.03, "lsl": 19.97, "mean": 20.005, "sd": 0.008})", true, ""},
    {"The fill weight spec is 495–505 g and the filler runs at 501 g with a standard deviation of 2.5 g. What percentage is out of spec?",
     "ie_fraction_nonconforming", R"({"lsl": 495, "usl": 505, "mean": 501, "sd": 2.5})", true, ""},
    {"We processed 25k orders last quarter, each with 4 chances to go wrong, and logged 180 errors. DPMO and sigma level?",
     "ie_dpmo_sigma_level", R"({"units": 25000, "opportunities": 4, "defects": 180})", true, ""},
    {"Every lot we pull a sample of 200 and historically 2.5% are defective. Where do the np-chart limits go?",
     "ie_np_chart_limits", R"({"sample_size": 200, "p_bar": 0.025})", true, ""},
    {"We count 6.5 scratches per door panel on average. What are the c-chart limits?",
     "ie_c_chart_limits", R"({"c_bar": 6.5})", true, ""},
    {"Lots of 2,000 come in, we pull 80 and accept the lot if no more than 2 are bad. If the supplier runs at 1.5% defective, what's the chance we accept a lot?",
     "ie_acceptance_sampling", R"({"lot_size": 2000, "sample_size": 80, "acceptance_number": 2, "fraction_defective": 0.015})", true, ""},
    // Work measurement
    {"We think the cranes are busy 65% of the time. How many random observations do we need for ±5% at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.65, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    {"Pilot study: the mean cycle is 1.8 min with a std dev of 0.2 min. How many cycles should we time for ±5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 1.8, "sd": 0.2, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    // Queues: rates told per day or by the minute
    {"Orders hit the packing station at 45 an hour and it takes the one packer a minute to pack an order. How long does an order wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 45, "service_rate": 60})", true, ""},
    {"Customers arrive at 20 an hour. How long is the wait at our single till?",
     "ie_mm1_queue", R"({"arrival_rate": 20})", false, "an input missing: service_rate"},
    {"We get 1.2k calls in a 10-hour day, each agent handles 15 an hour and we have 10 agents on. How long do callers hold on average?",
     "ie_mmc_queue", R"({"arrival_rate": 120, "service_rate": 15, "servers": 10})", true, ""},
    {"We expect 300 calls an hour with an average handle time of 4 minutes, and we want 80% answered within 20 seconds. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 300, "service_rate": 15, "target_time": 0.005555555555555556, "target_level": 0.8})", true, ""},
    {"About 1.2k orders sit in process and we finish 300 a day. How long does an order take to get through?",
     "ie_littles_law", R"({"number_in_system": 1200, "arrival_rate": 300})", true, ""},
    {"Trucks arrive at 6 an hour, each dock crew unloads 4 an hour and costs $45 an hour, and a waiting truck costs us $120 an hour. How many crews are cheapest?",
     "ie_queue_server_cost", R"({"arrival_rate": 6, "service_rate": 4, "server_cost_rate": 45, "waiting_cost_rate": 120})", true, ""},
    // Reliability: hours by the thousand, rates per million hours
    {"The chiller's MTBF is 2k hours and a repair takes 90 minutes on average. What's its availability?",
     "ie_availability", R"({"mtbf": 2000, "mttr": 1.5})", true, ""},
    {"The board's failure rate is 1.5 per million hours. What's the probability it survives 20k hours?",
     "ie_exponential_reliability", R"({"failure_rate": 1.5e-06, "time": 20000})", true, ""},
    {"The sensor fails about 2 times per 100k hours. How reliable is it?",
     "ie_exponential_reliability", R"({"failure_rate": 2e-05})", false, "an input missing: time"},
    {"The plant has 4 pumps and needs 3 of them running; each is 92% reliable. What's the system reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.92, "k": 3, "n": 4})", true, ""},
    {"Our time-terminated test logged 12k unit-hours with 3 failures. What's the lower bound on the MTBF at 90% confidence?",
     "ie_mtbf_confidence", R"({"total_time": 12000, "failures": 3, "confidence": 0.9, "test": "time"})", true, ""},
    {"Bearings follow a Weibull with a characteristic life of 50k hours. What's their reliability at 20k hours?",
     "ie_weibull_reliability", R"({"scale": 50000, "time": 20000})", false, "an input missing: shape"},
};
// clang-format on

}  // namespace ie::new_user
