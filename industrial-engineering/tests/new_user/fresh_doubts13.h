// Questions whose values are all stated plainly but carry the words a practitioner writes around
// them, written before the reader was asked any of them: a period shared by the two values of a
// ratio ("per run", "per batch", "each shift"), count nouns for the items of a list ("our 6
// SKUs"), negations that state a value ("no safety stock", "no downtime", "binned with no value"),
// bounds that restate a value ("at most 2 defectives"), the noun of the thing counted ("scratches
// per square metre of glass"), the unit of the data as a noun ("cycles", "operations") and a
// closing question that changes what is asked ("at the new price?").
// Same format and conventions as practitioner_questions.h (percentages as decimals; `inputs` of an
// incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshDoubts13Questions[] = {
    // A period shared by both values of a ratio
    {"The packing cell gets 420 minutes of working time per run and every run has to ship 140 cartons. What takt time should the cell work to?",
     "ie_takt_time", R"({"available_time": 420, "demand": 140})", true, ""},
    {"Per batch we have 96 minutes on the filler and the batch is 64 drums. Takt?",
     "ie_takt_time", R"({"available_time": 96, "demand": 64})", true, ""},
    {"We have 450 minutes per shift and the customer wants 900 units per week. What takt time do we need?",
     "ie_takt_time", R"({"available_time": 450})", false, "time per shift beside demand per week, with no shifts per week"},
    {"Per shift the press line is rated at 1,200 stampings by design and 1,000 effectively, and this shift it made 880 stampings. Utilisation and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 1200, "effective_capacity": 1000, "actual_output": 880})", true, ""},
    // Count nouns and nouns of what is counted
    {"Our 7 work elements take 20, 31, 17, 44, 25, 38 and 29 seconds; we balance to a cycle time of 48 seconds per board on 5 stations. What is the line efficiency?",
     "ie_line_efficiency", R"({"task_times": [20, 31, 17, 44, 25, 38, 29], "cycle_time": 48, "stations": 5})", true, ""},
    {"Annual usage values of our 6 SKUs: $52,000, $18,500, $9,000, $4,200, $2,100 and $900. Which ones are A items?",
     "ie_abc_classification", R"({"annual_values": [52000, 18500, 9000, 4200, 2100, 900]})", true, ""},
    {"Scratches per square metre of sheet glass have averaged 4.6. What are the c chart limits?",
     "ie_c_chart_limits", R"({"c_bar": 4.6})", true, ""},
    {"Blemishes average 2.4 per roll of fabric and each inspection covers 3 rolls. Limits for the u chart?",
     "ie_u_chart_limits", R"({"u_bar": 2.4, "units": 3})", true, ""},
    {"We check 150 invoices per day and over the month 4% of them had an error. p chart limits?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 150})", true, ""},
    // Sample sizes per lot, subgroup sizes in words, bounds that restate a value
    {"Lots are 2,000 castings; we pull n = 80 from each lot and accept it with at most 2 defectives. What's the chance of accepting a lot that is 1.5% defective?",
     "ie_acceptance_sampling", R"({"lot_size": 2000, "sample_size": 80, "acceptance_number": 2, "fraction_defective": 0.015})", true, ""},
    {"Lots of 1,000 valves, 50 sampled per lot, and the supplier runs at 2% defective. Probability we accept a lot?",
     "ie_acceptance_sampling", R"({"lot_size": 1000, "sample_size": 50, "fraction_defective": 0.02})", false, "an input missing: acceptance_number"},
    {"Every hour we measure five shafts per sample. Grand mean 25.02 mm, average range 0.06 mm. What are the X-bar and R chart limits?",
     "ie_xbar_r_limits", R"({"grand_mean": 25.02, "mean_range": 0.06, "subgroup_size": 5})", true, ""},
    {"Subgroups are two consecutive readings and the average moving range is 0.8. Estimate the process sigma.",
     "ie_sigma_from_range", R"({"mean_range": 0.8, "subgroup_size": 2})", true, ""},
    {"Sales were 120, 135, 128 and 140 against forecasts of 125, 125, 130 and 130. We flag the model once it drifts past 4 MADs. What's the tracking signal?",
     "ie_tracking_signal", R"({"actual": [120, 135, 128, 140], "forecast": [125, 125, 130, 130], "limit": 4})", true, ""},
    // Negations that state a value
    {"Kanban sizing: the line eats 150 brackets an hour, a refill takes 2 hours, each bin holds 60 brackets and we carry no safety factor. How many bins?",
     "ie_kanban_count", R"({"demand_rate": 150, "lead_time": 2, "container_size": 60, "safety_factor": 0})", true, ""},
    {"Each loaf costs us $1.10 to bake and sells for $3.00; loaves left at closing are binned with no value. Daily demand is normal, mean 400 and standard deviation 60 loaves. How many should we bake?",
     "ie_newsvendor_normal", R"({"cost": 1.1, "price": 3, "salvage": 0, "mean_demand": 400, "sd_demand": 60})", true, ""},
    {"Each wreath costs $4 and sells for $10; leftovers are sold off cheaply after the holidays. Demand is normal with mean 200 and sd 40. How many wreaths do we order?",
     "ie_newsvendor_normal", R"({"cost": 4, "price": 10, "mean_demand": 200, "sd_demand": 40})", false, "the salvage value of a leftover is not stated"},
    {"What's the average run length of an x-bar chart with 3 sigma limits and samples of 4 while the process has not moved at all (no shift)?",
     "ie_arl_shewhart", R"({"limit_sigma": 3, "subgroup_size": 4, "shift": 0})", true, ""},
    {"Planned production time 480 minutes with no downtime; ideal cycle time 0.5 minutes per piece; 900 pieces made, 870 of them good. OEE?",
     "ie_oee", R"({"planned_time": 480, "downtime": 0, "ideal_cycle_time": 0.5, "total_count": 900, "good_count": 870})", true, ""},
    {"We use 40 litres of coolant a day, the supplier takes 6 days and we hold no safety stock. When do we reorder?",
     "ie_reorder_point", R"({"demand_rate": 40, "lead_time": 6, "safety_stock": 0})", true, ""},
    // The unit of the data as a noun
    {"A spring's fatigue life is Weibull with shape 2.2 and a characteristic life of 80,000 cycles. What share of springs survive 30,000 cycles?",
     "ie_weibull_reliability", R"({"shape": 2.2, "scale": 80000, "time": 30000})", true, ""},
    {"A relay fails at a constant rate of 0.00002 per operation. What is its reliability over 10,000 operations?",
     "ie_exponential_reliability", R"({"failure_rate": 0.00002, "time": 10000})", true, ""},
    {"How many kits a month cover our costs? Fixed costs run $9,600 a month, a kit sells for $32 and parts and labour are $20 a kit.",
     "ie_break_even", R"({"fixed_cost": 9600, "price": 32, "variable_cost": 20})", true, ""},
    // A closing question that changes a value
    {"Annual demand 12,000 units, ordering cost $50 per order, H = $2.40 per unit per year. What is the EOQ at the new price?",
     // "H = $2.40 per unit per year" is written in the input's own unit; the question stays incomplete all the same.
     "ie_eoq", R"({"demand": 12000, "order_cost": 50, "holding_cost": 2.4})", false, "the new price is not stated and the holding cost may change with it"},
};
// clang-format on

}  // namespace ie::new_user
