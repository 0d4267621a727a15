// Questions where a value is stated by what it counts or by a business habit, written before the
// reader ran on them: a count and its noun ("63 errors across 4,200 invoices", "each invoice has 5
// fields"), a lot or a sample in pieces, an acceptance number "or fewer", an area of opportunity
// ("per 100 m of cloth"), a scale suffix on a named metric ("$8.4M", "$600k", "at $13k of spend"), a
// zero or a one in words ("no safety stock", "with no value", "a subgroup of one"), a count made of
// parts ("one running plus two spares (3 units in total)") and ordinals ("the 20th unit", "unit 1"),
// as billing leads, quality engineers, planners, students and owners type them. Same format and
// conventions as practitioner_questions.h.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshCounts11Questions[] = {
    {"Our billing team processed 4,200 invoices last quarter; each invoice has 5 fields that can be keyed wrong, and the audit found 63 errors across them. DPMO and sigma level?",
     "ie_dpmo_sigma_level", R"({"defects": 63, "units": 4200, "opportunities": 5})", true, ""},
    {"3 600 harnesses inspected, 12 defect opportunities each, 54 defects. Sigma level?",
     "ie_dpmo_sigma_level", R"({"units": 3600, "opportunities": 12, "defects": 54})", true, ""},
    {"We found 40 defects in 2,500 forms. What's the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects": 40, "units": 2500})", false, "an input missing: opportunities"},
    {"Lots are 5,000 bearings. We pull 80 and take the lot if c = 2 or fewer are bad. Incoming quality runs 1.5% defective. Probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size": 5000, "sample_size": 80, "acceptance_number": 2, "fraction_defective": 0.015})", true, ""},
    {"Our supplier ships in lots of 2,000 valves; we check a sample of 50 valves and accept on 1 defective or fewer. At 3% defective, what's the AOQ?",
     "ie_acceptance_sampling", R"({"lot_size": 2000, "sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.03})", true, ""},
    {"n = 150 per lot, and the fraction defective has averaged 4% over the last weeks. p chart limits?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 150})", true, ""},
    {"Weave flaws per 100 m of cloth have averaged 3.2. Set up a c chart for us.",
     "ie_c_chart_limits", R"({"c_bar": 3.2})", true, ""},
    {"Each sample is 4 cabinets and we average 1.8 paint blemishes per cabinet. u chart limits?",
     "ie_u_chart_limits", R"({"u_bar": 1.8, "units": 4})", true, ""},
    {"Every shift we check 120 bottles and on average 2.5% of them fail the leak test. np chart limits?",
     "ie_np_chart_limits", R"({"p_bar": 0.025, "sample_size": 120})", true, ""},
    {"COGS came to $8.4M and our average inventory was $600k. How many inventory turns a year?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 8400000, "average_inventory": 600000})", true, ""},
    {"We hold $450k of stock on average and sold goods costing 3.6 last year. Turns?",
     "ie_inventory_turnover", R"({"average_inventory": 450000})", false, "the cost of goods sold has no scale: 3.6 of what"},
    {"Marketing spend (in $k) by month: 10, 12, 15, 11, 14; units sold (thousands): 52, 58, 66, 55, 63. What volume do we expect at $13k of spend?",
     "ie_regression_forecast", R"({"x": [10, 12, 15, 11, 14], "y": [52, 58, 66, 55, 63], "x_new": 13})", true, ""},
    {"Daily demand for fresh bread is normal with mean 300 loaves and standard deviation 40 loaves. A loaf costs $1.20 to bake and sells for $3.00; leftovers are thrown out with no value. How many loaves should we bake?",
     "ie_newsvendor_normal", R"({"mean_demand": 300, "sd_demand": 40, "cost": 1.2, "price": 3.0, "salvage": 0})", true, ""},
    {"X-bar chart with 3 sigma limits and samples of five: what is the in-control ARL, i.e. with no shift (delta = 0)?",
     "ie_arl_shewhart", R"({"shift": 0, "subgroup_size": 5, "limit_sigma": 3})", true, ""},
    {"Individuals chart, so a subgroup of one, 3-sigma limits, and the mean moves by 2 sigma. Average run length?",
     "ie_arl_shewhart", R"({"shift": 2, "subgroup_size": 1, "limit_sigma": 3})", true, ""},
    {"A cell uses 200 brackets an hour, a bin holds 50 brackets, replenishment takes 3 hours and we run with no safety factor. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 200, "container_size": 50, "lead_time": 3, "safety_factor": 0})", true, ""},
    {"The cost of unit 1 was EUR 40,000 and we're on an 85% learning curve. What should the 20th unit cost?",
     "ie_learning_curve_unit", R"({"first_unit_time": 40000, "learning_rate": 0.85, "unit": 20})", true, ""},
    {"Unit 1 took 120 labour hours. With a 90% curve, how many hours will unit 32 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 120, "learning_rate": 0.9, "unit": 32})", true, ""},
    {"The first hull took 9,000 hours and we learn at 80%. How many hours in total for all twelve hulls?",
     "ie_learning_curve_total", R"({"first_unit_time": 9000, "learning_rate": 0.8, "units": 12})", true, ""},
    {"One compressor running plus two spares in cold standby (3 units in total), each failing at 0.001 per hour, perfect switching. Reliability over a 1,500-hour mission?",
     "ie_standby_redundancy", R"({"failure_rate": 0.001, "units": 3, "time": 1500})", true, ""},
    {"One generator runs and one waits as a spare in cold standby, each with an MTBF of 2,000 hours. Reliability?",
     "ie_standby_redundancy", R"({"failure_rate": 0.0005, "units": 2})", false, "an input missing: time"},
    {"Each kit sells for $85 and costs $35 in parts and packing; our overhead is $120k a year. How many kits a year to break even?",
     "ie_break_even", R"({"fixed_cost": 120000, "price": 85, "variable_cost": 35})", true, ""},
    {"Fixed costs are $60k and we sell each chair at $150. Break-even chairs?",
     "ie_break_even", R"({"fixed_cost": 60000, "price": 150})", false, "an input missing: variable_cost"},
    {"Design capacity is 12k units a month, effective capacity 10.5k a month, and last month we actually made 9.8k. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 12000, "effective_capacity": 10500, "actual_output": 9800})", true, ""},
    {"Ten units ran 1,000 hours each in a time-terminated test and two of them failed. 95% lower bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 10000, "failures": 2, "test": "time", "confidence": 0.95})", true, ""},
    {"Units ran 500 hours each in a failure-terminated test with 4 failures. 90% lower bound on the MTBF?",
     "ie_mtbf_confidence", R"({"failures": 4, "test": "failure", "confidence": 0.9})", false, "the number of units on test is missing, so the total time is not known"},
    {"Three fans in active parallel, each with an MTTF of 5k hours. What's the system MTTF?",
     "ie_parallel_mttf", R"({"failure_rate": 0.0002, "n": 3})", true, ""},
    {"The plane has four engines and needs at least 2 of the 4 to fly; each engine is 0.97 reliable. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.97, "k": 2, "n": 4})", true, ""},
    {"Three tellers, each serving 12 customers per hour; 30 customers arrive an hour. Mean time in the queue?",
     "ie_mmc_queue", R"({"servers": 3, "service_rate": 12, "arrival_rate": 30})", true, ""},
    {"We use 24k cans of paint a year, an order costs $75 to place and holding a can costs $1.50 a year. EOQ?",
     "ie_eoq", R"({"demand": 24000, "order_cost": 75, "holding_cost": 1.5})", true, ""},
    {"Ordering costs $50 and carrying one crate costs $3 a year, and we use 400 crates. EOQ?",
     "ie_eoq", R"({"order_cost": 50, "holding_cost": 3})", false, "a demand with no period"},
    {"We run 450 minutes a day and customers take 900 units a day. Takt time?",
     "ie_takt_time", R"({"available_time": 450, "demand": 900})", true, ""},
    {"Plant X: $300k fixed a year plus $8 a unit; plant Y: $180k plus $14 a unit. For 25k units a year, which plant?",
     "ie_location_cost_volume", R"({"fixed_costs": [300000, 180000], "variable_costs": [8, 14], "volume": 25000})", true, ""},
    {"Shift planned at 480 minutes with 40 minutes of stoppages; ideal cycle is 0.5 minutes per piece; 780 pieces made, 750 of them good. OEE?",
     "ie_oee", R"({"planned_time": 480, "downtime": 40, "ideal_cycle_time": 0.5, "total_count": 780, "good_count": 750})", true, ""},
    {"We ship 80 drums a day, lead time is 4 days and we carry no safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 80, "lead_time": 4, "safety_stock": 0})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
