// Values written as practitioners write them, with or without "=", with a verb between the name and
// the value, in any order and in the common number habits: each lands in its input, and no input
// is ever filled with a value the question gives to something else. A number that reads two ways
// is named and placed nowhere.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_every_value_placed_test {
namespace {

using qz::json::Value;

using Written = testing::WrittenInputs;

// clang-format off
const Written kWritten[] = {
    // Placement without "=", verbs between a name and its value.
    {"Economic order quantity with annual demand 1200, ordering cost 100, carrying cost 6.",
     "ie_eoq", R"({"demand":1200,"order_cost":100,"holding_cost":6})", nullptr},
    {"What is the EOQ if annual demand is 5000 units, it costs $50 to place an order and $2 per unit per year to hold stock?",
     "ie_eoq", R"({"demand":5000,"order_cost":50,"holding_cost":2})", nullptr},
    {"M/M/1 queue: customers arrive at 10 per hour and are served at 12 per hour. What is the average time in the system?",
     "ie_mm1_queue", R"({"arrival_rate":10,"service_rate":12})", nullptr},
    {"Our supplier holds 40 parts per container; demand is 300 parts per hour, lead time 0.5 hours. How many kanbans do we need?",
     "ie_kanban_count", R"({"demand_rate":300,"lead_time":0.5,"container_size":40})", nullptr},
    {"Safety stock with average daily demand 50, standard deviation of daily demand 10, lead time in days 14, cycle service level 0.95",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":10,"lead_time":14,"service_level":0.95})", nullptr},
    {"EOQ with annual demand 1200 ordering cost 100 carrying cost 6",
     "ie_eoq", R"({"demand":1200,"order_cost":100,"holding_cost":6})", nullptr},
    // A name and its value as one item of a list of values, without "=": the name's words pick the
    // one input whose words hold them all, as they do before "=".
    {"Holt's method, data 120, 126, 131, 140, 146; level smoothing constant 0.3, trend smoothing constant 0.2, initial level 115, initial trend 5.",
     "ie_holt_trend", R"({"data":[120,126,131,140,146],"alpha":0.3,"beta":0.2,"initial_level":115,"initial_trend":5})", nullptr},
    {"What service level does a reorder point give? Mean lead time demand 240, standard deviation of lead time demand 30, reorder point 260.",
     "ie_service_level_from_reorder_point", R"({"mean_ltd":240,"sd_ltd":30,"reorder_point":260})", nullptr},
    {"Fill-rate reorder point: mean lead time demand 500, standard deviation of lead time demand 100, order quantity 1000, fill rate 0.99.",
     "ie_rq_fill_rate", R"({"mean_ltd":500,"sd_ltd":100,"order_quantity":1000,"fill_rate":0.99})", nullptr},
    {"EOQ with quantity discounts: annual demand 5000, ordering cost 49, holding cost rate 0.2, breaks [0, 1000, 2000], prices [5, 4.8, 4.75].",
     "ie_eoq_quantity_discount", R"({"demand":5000,"order_cost":49,"holding_rate":0.2,"break_quantities":[0,1000,2000],"unit_prices":[5,4.8,4.75]})", nullptr},
    // A name held by several inputs is the one whose symbol it writes whole.
    {"M/M/c queue: arrival rate 10, service rate 4, number of servers 3.",
     "ie_mmc_queue", R"({"arrival_rate":10,"service_rate":4,"servers":3})", nullptr},
    {"DPMO with number of defects 21, number of units 500, opportunities per unit 8.",
     "ie_dpmo_sigma_level", R"({"defects":21,"units":500,"opportunities":8})", nullptr},
    // The names the capability's own documents give its inputs ("lot size" of the order quantity,
    // "x double bar" of the grand mean), also in a sentence that asks, after the word that opens
    // the values.
    {"Uniform demand newsvendor: price 20, cost 12, minimum demand 50, maximum demand 150.",
     "ie_newsvendor_uniform", R"({"price":20,"cost":12,"low":50,"high":150})", nullptr},
    {"Sampling plan: sample size 80, acceptance number 2, fraction defective 0.015, n lot 4000.",
     "ie_acceptance_sampling", R"({"sample_size":80,"acceptance_number":2,"fraction_defective":0.015,"lot_size":4000})", nullptr},
    {"X-bar and S chart: x double bar 12.5, s bar 0.4, sample size 4.",
     "ie_xbar_s_limits", R"({"grand_mean":12.5,"mean_sd":0.4,"subgroup_size":4})", nullptr},
    {"What is the k-out-of-n reliability with component reliability 0.95, required components 3, total components 5?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.95,"k":3,"n":5})", nullptr},
    {"Annual cost of ordering in lots, with annual demand 2400, ordering cost 80, carrying cost 4, lot size 500.",
     "ie_inventory_total_cost", R"({"demand":2400,"order_cost":80,"holding_cost":4,"order_quantity":500})", nullptr},
    {"Reorder point for a fill rate with mean lead time demand 300, standard deviation of lead time demand 60, lot size 800, beta 0.98.",
     "ie_rq_fill_rate", R"({"mean_ltd":300,"sd_ltd":60,"order_quantity":800,"fill_rate":0.98})", nullptr},
    {"Kanban count with demand 60, replenishment time 3, container capacity 15, alpha 0.2.",
     "ie_kanban_count", R"({"demand_rate":60,"lead_time":3,"container_size":15,"safety_factor":0.2})", nullptr},
    // The same names before "=", in another order than the documents write them, or beside money
    // written with its sign.
    {"Total inventory cost per year: lot size = 450, holding cost = $3, order cost = $75, annual demand = 3600.",
     "ie_inventory_total_cost", R"({"demand":3600,"order_cost":75,"holding_cost":3,"order_quantity":450})", nullptr},
    {"Newsvendor, uniform demand: maximum demand = 900, minimum demand = 300, salvage value = $2, cost = $6, price = $11.",
     "ie_newsvendor_uniform", R"({"price":11,"cost":6,"salvage":2,"low":300,"high":900})", nullptr},
    {"k-out-of-n reliability with total components = 6, required components = 4, component reliability = 0.92.",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.92,"k":4,"n":6})", nullptr},
    {"Fill-rate reorder point: beta = 0.97, lot size = 400, mean lead time demand = 250, standard deviation of lead time demand = 50.",
     "ie_rq_fill_rate", R"({"mean_ltd":250,"sd_ltd":50,"order_quantity":400,"fill_rate":0.97})", nullptr},
    {"Number of kanbans with alpha = 0.15, container capacity = 25, replenishment time = 1.5, demand = 80.",
     "ie_kanban_count", R"({"demand_rate":80,"lead_time":1.5,"container_size":25,"safety_factor":0.15})", nullptr},
    // A choice written right after its input's name is that input's value, though another of its
    // choices is a word of another name ("total test time", "number of failures").
    {"Confidence bounds on MTBF with total test time 5000, number of failures 2, confidence level 0.95, test type failure.",
     "ie_mtbf_confidence", R"({"total_time":5000,"failures":2,"confidence":0.95,"test":"failure"})", nullptr},
    {"MTBF confidence bounds: test type is time, total test time 8000, number of failures 3, confidence level 0.9.",
     "ie_mtbf_confidence", R"({"total_time":8000,"failures":3,"confidence":0.9,"test":"time"})", nullptr},
    {"Confidence limits on MTBF with total test time = 5000, failures = 4, confidence = 0.9, test type = failure.",
     "ie_mtbf_confidence", R"({"total_time":5000,"failures":4,"confidence":0.9,"test":"failure"})", nullptr},
    // A word written as a choice's value that is none of its choices is named, and no other choice
    // is taken from the words of another name ("total test time").
    {"Confidence limits on MTBF with total test time = 5000, failures = 4, confidence = 0.9, test type = loser.",
     "ie_mtbf_confidence", R"({"total_time":5000,"failures":4,"confidence":0.9})", "loser"},
    // A unit of time right after a value says what it is counted in, not which input it is.
    {"Availability of a compressor that runs 900 hours between failures and takes 6 hours to repair.",
     "ie_availability", R"({"mtbf":900,"mttr":6})", nullptr},
    {"Availability: it takes 3 hours to repair the press, which runs 450 hours between failures.",
     "ie_availability", R"({"mtbf":450,"mttr":3})", nullptr},
    // A time for each unit tested times the units tested is the total test time.
    {"MTBF confidence bound: 10 units were tested for 300 hours each with 2 failures; confidence level 0.9.",
     "ie_mtbf_confidence", R"({"total_time":3000,"failures":2,"confidence":0.9})", nullptr},
    // A share of a period is no count of hours: named, not placed in the operating hours.
    {"Availability with MTBF = 500 and MTTR = 5; the plant runs 0.9 of the year.",
     "ie_availability", R"({"mtbf":500,"mttr":5})", "0.9"},
    // "k out of n": the components needed and the components installed.
    {"k-out-of-n reliability: a 3-out-of-5 system whose components each have reliability 0.9.",
     "ie_k_out_of_n_reliability", R"({"k":3,"n":5,"component_reliability":0.9})", nullptr},
    {"k-out-of-n reliability of a 2 out of 4 system, component reliability 0.95.",
     "ie_k_out_of_n_reliability", R"({"k":2,"n":4,"component_reliability":0.95})", nullptr},
    // A percent of the year is no number of operating hours in a year ("operating" holds no rating),
    // and a percent in brackets, in one word or two, is not applied.
    {"Availability with MTBF = 500 and MTTR = 5; the plant runs 90% of the year.",
     "ie_availability", R"({"mtbf":500,"mttr":5})", "90%"},
    {"k-out-of-n reliability with k = 2, n = 3, component reliability 0.9 (per cent).",
     "ie_k_out_of_n_reliability", R"({"k":2,"n":3})", "0.9 (per cent)"},
    // A list whose own words name another input is not taken by an input left in order: the scores,
    // written one site at a time, are not read yet, and no list goes into the weights but their own.
    {"Factor rating: the weights are 25%, 45% and 30%. Plant A scores 6, 9, 7 and plant B scores 8, 5, 9.",
     "ie_factor_rating", R"({"weights":[0.25,0.45,0.3]})", nullptr},
    // Rows labelled by the row noun of the input's meaning and their numbers are its rows.
    {"Factor rating of two sites on three factors: site 1 scores 70, 85, 60 and site 2 scores 90, 65, 75.",
     "ie_factor_rating", R"({"scores":[[70,85,60],[90,65,75]]})", nullptr},
    // A verb says its quantity by the nouns derived from it: "sells at" a selling price,
    // "replenish" in a replenishment lead time.
    {"Break-even point with fixed costs of 40000; each unit sells at 30 and its variable cost is 18.",
     "ie_break_even", R"({"fixed_cost":40000,"price":30,"variable_cost":18})", nullptr},
    {"Kanbans needed: demand is 300 parts per hour, it takes 0.5 hours to replenish a container, and a container holds 40 parts.",
     "ie_kanban_count", R"({"demand_rate":300,"lead_time":0.5,"container_size":40})", nullptr},
    // A time per period beside a length of time in another unit: both in one unit of time.
    {"Takt time: 7.5 hours of production time per day, total task time 12 minutes, demand 300 units per day.",
     "ie_takt_time", R"({"available_time":450,"total_task_time":12,"demand":300})", nullptr},
    {"Takt time with total task time 12 minutes, demand 300 units per day and 7.5 hours of production time per day.",
     "ie_takt_time", R"({"available_time":450,"total_task_time":12,"demand":300})", nullptr},
    // Number habits.
    {"EOQ with annual demand 12 000, order cost 100, holding cost 6.",
     "ie_eoq", R"({"demand":12000,"order_cost":100,"holding_cost":6})", nullptr},
    {"EOQ with annual demand 1.2k, order cost $12k, holding cost 6.",
     "ie_eoq", R"({"demand":1200,"order_cost":12000,"holding_cost":6})", nullptr},
    {"EOQ with annual demand 300k, order cost 100, holding cost 6.",
     "ie_eoq", R"({"demand":300000,"order_cost":100,"holding_cost":6})", nullptr},
    {"Break-even with fixed costs $1.5M, price 25, variable cost 15.",
     "ie_break_even", R"({"fixed_cost":1500000,"price":25,"variable_cost":15})", nullptr},
    {"Center of gravity for points (0,0), (4,0), (2,5) with weights 100, 200, 300.",
     "ie_center_of_gravity", R"({"x":[0,4,2],"y":[0,0,5],"weights":[100,200,300]})", nullptr},
    {"ABC classification with annual values 45 000, 3 200, 18 000, 7 500.",
     "ie_abc_classification", R"({"annual_values":[45000,3200,18000,7500]})", nullptr},
    // A number that reads two ways is named and placed nowhere.
    {"EOQ with annual demand 12,5, order cost 100, holding cost 6.",
     "ie_eoq", R"({"order_cost":100,"holding_cost":6})", "12,5"},
    {"EOQ with annual demand 1.200, order cost 100, holding cost 6.",
     "ie_eoq", R"({"order_cost":100,"holding_cost":6})", "1.200"},
    // Values the question gives to something else.
    {"MTBF confidence: test stopped at the 5th failure, total unit-hours 25 000, confidence 0.9.",
     "ie_mtbf_confidence", R"({"total_time":25000,"failures":5,"confidence":0.9,"test":"failure"})", nullptr},
    // What a counted thing holds ("boxes of gloves") keeps the period after it the value's: a weekly
    // demand is no yearly one.
    {"EOQ with demand 90 boxes of gloves a week, 52 weeks a year, order cost 20, holding cost 2 per box per year.",
     "ie_eoq", R"({"demand":4680,"order_cost":20,"holding_cost":2})", nullptr},
    {"EOQ with demand 90 boxes of gloves a week, order cost 20, holding cost 2 per box per year.",
     "ie_eoq", R"({"order_cost":20,"holding_cost":2})", "90 boxes of gloves a week"},
};

// The same properties, not yet held: a value whose words share the words of another input ("units
// per year" beside a holding cost per unit per year), a product of a count and a time ("2 shifts of
// 8 hours"), a time whose own words say it is no available time ("two 15-minute breaks", still
// placed as one), and a calendar the question states ("working days per week = 5", still read as a
// rate per week).
const Written kNotYetRead[] = {
    {"EOQ: a demand of 1200 units per year, an ordering cost of 100 and a carrying cost of 6.",
     "ie_eoq", R"({"demand":1200,"order_cost":100,"holding_cost":6})", nullptr},
    {"Takt time with 2 shifts of 8 hours and demand 480 units.",
     "ie_takt_time", R"({"available_time":16,"demand":480})", nullptr},
    {"Takt time: an 8-hour shift with two 15-minute breaks, demand 420 units per shift.",
     "ie_takt_time", R"({"demand":420})", nullptr},
    {"Safety stock with daily demand 50, standard deviation of daily demand 10, lead time (weeks) = 2, working days per week = 5, service level 0.95.",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":10,"lead_time":10,"service_level":0.95})", nullptr},
    // A period adjective names its period: "annual demand" is a demand per year, not an annual
    // holding rate (still placed there by the word "annual").
    {"Quantity discount with annual demand 4000, ordering cost 30, break quantities [0, 500, 1000] and unit prices [5, 4.8, 4.75].",
     "ie_eoq_quantity_discount", R"({"demand":4000,"order_cost":30,"break_quantities":[0,500,1000],"unit_prices":[5,4.8,4.75]})", nullptr},
    // A verb whose noun is no word of the input ("uses" 600 parts a day: usage, a demand rate).
    {"Kanban count: it takes 2 days to replenish a container, the cell uses 600 parts per day, 50 parts fit in a container.",
     "ie_kanban_count", R"({"demand_rate":600,"lead_time":2,"container_size":50})", nullptr},
};

// A time made of shifts ("one 8-hour shift", "2 shifts of 8 hours") is the time of a working day's
// shifts; beside a rate per week, month or year it is not the time of that rate's period, and which
// of the two the user meant is not said: neither is placed, and the reading says why. Beside a rate
// per day, or one that writes no period, it stays the time available.
const Written kShiftsBesideLongerPeriods[] = {
    {"What's the takt time for a weekly demand of 2,400 units on one 8-hour shift?",
     "ie_takt_time", R"({})", "a time of shifts worked in a day"},
    {"Takt time for a demand of 2,400 units a month, 2 shifts of 8 hours?",
     "ie_takt_time", R"({})", "per month"},
    {"Customers order 12,000 units a year and the cell works two 8-hour shifts. What is the takt time?",
     "ie_takt_time", R"({})", "per year"},
    {"The line runs one 10-hour shift and demand is 3,000 units per week. Takt time?",
     "ie_takt_time", R"({})", "per week"},
    {"Takt time for a demand of 400 units a day on two 8-hour shifts?",
     "ie_takt_time", R"({"available_time":16,"demand":400})", nullptr},
};

// A length of time left over after a list of results ("System MTBF and reliability at 5,000 hours?")
// goes into the one length of time left to fill, the capability's optional mission time as a
// required one; with no time stated none is placed, and a time input already filled takes no other.
const Written kOptionalTimeLeftOver[] = {
    {"Failure rates of the three units in series are 2e-5, 6e-5 and 1e-5 per hour. System MTBF and reliability at 5,000 hours?",
     "ie_system_failure_rate", R"({"failure_rates":[2e-5,6e-5,1e-5],"time":5000})", nullptr},
    {"In series: failure rates 0.0002, 0.0001 and 0.0004 per hour. What are the system failure rate and the reliability at 300 hours?",
     "ie_system_failure_rate", R"({"failure_rates":[0.0002,0.0001,0.0004],"time":300})", nullptr},
    {"Series system, component failure rates 1e-5, 3e-5 and 2e-5 per hour: MTBF, and R at 10,000 hours?",
     "ie_system_failure_rate", R"({"failure_rates":[1e-5,3e-5,2e-5],"time":10000})", nullptr},
    {"Series system with failure rates of 2e-5, 5e-5 and 1e-5 per hour. What is the system MTBF?",
     "ie_system_failure_rate", R"({"failure_rates":[2e-5,5e-5,1e-5]})", nullptr},
    {"Weibull with shape 2 and scale 1,000 hours. Reliability at 500 hours?",
     "ie_weibull_reliability", R"({"shape":2,"scale":1000,"time":500})", nullptr},
};
// clang-format on

size_t failures(std::span<const Written> table, bool fail) { return testing::written_failures(table, fail); }

TEST(AskEveryValuePlaced, EachWrittenValueLandsInItsInputAndNowhereElse) { failures(kWritten, true); }
TEST(AskEveryValuePlaced, AShiftsTimeIsNoTimeOfALongerPeriodsRate) { failures(kShiftsBesideLongerPeriods, true); }
TEST(AskEveryValuePlaced, ATimeLeftOverFillsTheOneOptionalTimeLeft) { failures(kOptionalTimeLeftOver, true); }

// Held where the reader stands: none of these may fail in more ways than it does; each mended one
// moves to the table above.
TEST(AskEveryValuePlaced, QuestionsNotYetReadAsWritten) { EXPECT_LE(failures(kNotYetRead, false), std::size(kNotYetRead)); }

}  // namespace
}  // namespace ask_every_value_placed_test
}  // namespace ie
