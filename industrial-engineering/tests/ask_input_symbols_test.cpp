// Inputs written by the symbols and abbreviations of the field ("D = 2400, S = $75, H = $4",
// "n = 80, c = 2", "LSL 9.95", "COGS", "λ", "β", "x-double-bar", "R-bar", "p-bar", "sigma"): each
// value lands in the input its symbol stands for. A one-letter symbol is read in its own letter
// case (N is the lot, n the sample) and only beside "=" or ":" or directly before its value; a
// symbol that stands for two inputs of one capability places nothing and is named.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "asked_rows.h"
#include "written_inputs.h"

namespace ie {
namespace ask_input_symbols_test {
namespace {

using qz::json::Value;

using Written = testing::WrittenInputs;

// clang-format off
const Written kSymbols[] = {
    {"EOQ with D = 2400 units per year, S = $75 per order and H = $4 per unit per year.",
     "ie_eoq", R"({"demand":2400,"order_cost":75,"holding_cost":4})", nullptr},
    {"EOQ: D 2400, S 75, H 4.",
     "ie_eoq", R"({"demand":2400,"order_cost":75,"holding_cost":4})", nullptr},
    {"Single sampling plan: N = 2000, n = 80, c = 2, incoming fraction defective 0.01.",
     "ie_acceptance_sampling", R"({"lot_size":2000,"sample_size":80,"acceptance_number":2,"fraction_defective":0.01})", nullptr},
    {"Process capability with LSL 9.95, USL 10.05, process mean 10.01 and sd 0.012.",
     "ie_process_capability", R"({"lsl":9.95,"usl":10.05,"mean":10.01,"sd":0.012})", nullptr},
    {"Inventory turnover when COGS is 2.4M a year and average inventory is 400k.",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":2400000,"average_inventory":400000})", nullptr},
    {"Exponential reliability with λ = 0.0002 per hour over a mission time of 1,500 hours.",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":1500})", nullptr},
    {"Weibull reliability with β = 2.1 and η = 8,000 hours at t = 3,000 hours.",
     "ie_weibull_reliability", R"({"shape":2.1,"scale":8000,"time":3000})", nullptr},
    {"X-bar and R chart limits: x-double-bar = 50.2, R-bar = 1.4, n = 5.",
     "ie_xbar_r_limits", R"({"grand_mean":50.2,"mean_range":1.4,"subgroup_size":5})", nullptr},
    {"X-bar and S chart: s-bar = 0.8, x-double-bar = 12.5, n = 4. What are the limits?",
     "ie_xbar_s_limits", R"({"grand_mean":12.5,"mean_sd":0.8,"subgroup_size":4})", nullptr},
    {"p chart with p-bar = 0.03 and n = 400: what are the control limits?",
     "ie_p_chart_limits", R"({"p_bar":0.03,"sample_size":400})", nullptr},
    {"M/M/1 queue with λ = 6 per hour and μ = 9 per hour: average wait in the queue?",
     "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":9})", nullptr},
    {"M/M/c queue with c = 3 servers, λ = 20 per hour and μ = 8 per hour.",
     "ie_mmc_queue", R"({"servers":3,"arrival_rate":20,"service_rate":8})", nullptr},
    {"Safety stock: daily demand mean 80, sigma 15 per day, lead time 6 days, 95% service level.",
     "ie_safety_stock", R"({"mean_demand":80,"sd_demand":15,"lead_time":6,"service_level":0.95})", nullptr},
    {"EOQ with backorders: D = 1,200; S = 100; H = 6; backorder cost = 18",
     "ie_eoq_backorders", R"({"demand":1200,"order_cost":100,"holding_cost":6,"backorder_cost":18})", nullptr},
    {"Cumulative-average learning curve: what is the cumulative average time for 25 units if T1 = 36 min and the learning rate is 80%?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":36,"learning_rate":0.8,"units":25})", nullptr},
    // A Greek letter written out by its name stands for what the letter does.
    {"Little's law: lambda = 12 per hour, W = 0.5 hours. What is L?",
     "ie_littles_law", R"({"arrival_rate":12,"time_in_system":0.5})", nullptr},
    {"M/M/c queue with lambda 10, mu 4 and c = 3.",
     "ie_mmc_queue", R"({"arrival_rate":10,"service_rate":4,"servers":3})", nullptr},
    // A form of "be" between a symbol and its value joins them as "=" does.
    {"Little's law with lambda is 15, W is 0.25.",
     "ie_littles_law", R"({"arrival_rate":15,"time_in_system":0.25})", nullptr},
    {"Little's law: L is 40 and W is 2.",
     "ie_littles_law", R"({"number_in_system":40,"time_in_system":2})", nullptr},
    {"EOQ where D is 2400, S is 75 and H is 4.",
     "ie_eoq", R"({"demand":2400,"order_cost":75,"holding_cost":4})", nullptr},
    {"Process capability: LSL is 9.95, USL is 10.05, mean 10.01, sd 0.012.",
     "ie_process_capability", R"({"lsl":9.95,"usl":10.05,"mean":10.01,"sd":0.012})", nullptr},
    {"Weibull reliability with beta 2, eta 1000 hours, at 500 hours.",
     "ie_weibull_reliability", R"({"shape":2,"scale":1000,"time":500})", nullptr},
    {"Exponential reliability: lambda = 0.0004 per hour, mission 1000 hours.",
     "ie_exponential_reliability", R"({"failure_rate":0.0004,"time":1000})", nullptr},
    // The review period of a periodic review by its symbol, T as its method writes it, or R.
    {"Periodic review with R = 7 days, L = 2 days, daily demand mean 40 and sd 9, CSL 95%. Order-up-to level?",
     "ie_order_up_to_level", R"({"review_period":7,"lead_time":2,"mean_demand":40,"sd_demand":9,"service_level":0.95})", nullptr},
    {"Fixed-period system: T = 4 weeks, L = 1 week, mean weekly demand 250, sigma 50 per week, service level 0.9. Target level?",
     "ie_order_up_to_level", R"({"review_period":4,"lead_time":1,"mean_demand":250,"sd_demand":50,"service_level":0.9})", nullptr},
    {"Order-up-to level: review period R = 10 days, lead time 3 days, mean demand 12 per day, sd 4 per day, CSL 0.97.",
     "ie_order_up_to_level", R"({"review_period":10,"lead_time":3,"mean_demand":12,"sd_demand":4,"service_level":0.97})", nullptr},
    // A share of another input's value, written by its symbol, is no value of its own.
    {"Work sampling sample size with p = 20%, accuracy 5% of p, 95% confidence.",
     "ie_work_sampling_sample_size", R"({"proportion":0.2,"confidence":0.95})", "5%"},
    // A one-letter symbol in the other letter case stands for nothing here.
    {"EOQ: d = 2400, S = 75, H = 4.",
     "ie_eoq", R"({"order_cost":75,"holding_cost":4})", "2400"},
    // A symbol that stands for two inputs of the capability places nothing, and is named.
    {"Safety stock with variable lead time: mean demand = 100, σ = 20, mean lead time = 5, sd of lead time = 1, service level = 0.95.",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":100,"mean_lead_time":5,"sd_lead_time":1,"service_level":0.95})", "σ"},
};

// A count written as a word ("two identical compressors", "three servers") is the count its own
// words name, where the capability takes a whole count of them; nowhere else.
// A symbol written before the period its value is over ("COGS last year was $4.8M"): the period's
// unit of time says which year, not which input ("days in the year").
const Written kSymbolsBeforeTheirPeriod[] = {
    {"COGS last year was $4.8M and average inventory was $600k. How many inventory turns is that?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":4800000,"average_inventory":600000})", nullptr},
    {"COGS in the last year was $2.2M and average inventory $275k. What are the inventory turns?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":2200000,"average_inventory":275000})", nullptr},
    {"COGS for the past year came to $3.6M and average inventory was $450k. Inventory turnover?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":3600000,"average_inventory":450000})", nullptr},
    {"Last year COGS was $5M and average inventory was $1M. Inventory turns?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":5000000,"average_inventory":1000000})", nullptr},
};

const Written kCountWords[] = {
    {"MTTF of two identical compressors in parallel, each with a failure rate of 0.001 per hour.",
     "ie_parallel_mttf", R"({"failure_rate":0.001,"n":2})", nullptr},
    {"Cold standby system of three units in all, failure rate 0.0005 per hour, mission time 1,000 hours: reliability?",
     "ie_standby_redundancy", R"({"failure_rate":0.0005,"time":1000,"units":3})", nullptr},
    {"M/M/c queue with four servers, arrival rate 20 per hour and service rate 6 per hour.",
     "ie_mmc_queue", R"({"servers":4,"arrival_rate":20,"service_rate":6})", nullptr},
    {"Moving average forecast over the last three periods: sales were 12, 15, 14, 18 and 20.",
     "ie_moving_average_forecast", R"({"periods":3,"data":[12,15,14,18,20]})", nullptr},
    // A count of things no input counts stays out of every input.
    {"EOQ for two suppliers alike: annual demand 1200, order cost 100, holding cost 6.",
     "ie_eoq", R"({"demand":1200,"order_cost":100,"holding_cost":6})", nullptr},
    {"k-out-of-n reliability of a 2 out of 3 system with two spare parts in stock, component reliability 0.9.",
     "ie_k_out_of_n_reliability", R"({"k":2,"n":3,"component_reliability":0.9})", nullptr},
};
// clang-format on

size_t failures(std::span<const Written> table) { return testing::written_failures(table, true); }

// Machines written M1, M2, M3: each list after one goes to the times on that machine, and the
// sequence is answered.
const ie::testing::AskedRow kMachineSymbols[] = {
    {"Three machines in series. Times on M1: 8, 6, 7, 9; on M2: 3, 2, 4, 1; on M3: 6, 9, 5, 7. Johnson's rule for three machines: what sequence?",
     "ie_johnson_three_machine", "sequence"},
    {"Johnson's rule for three machines. M1: 10, 12, 9 min; M2: 4, 5, 3 min; M3: 8, 11, 12 min. What is the job sequence?",
     "ie_johnson_three_machine", "sequence"},
    {"Johnson's rule with M2 times 6, 2, 5 and M1 times 4, 7, 3 hours. What is the job sequence?",
     "ie_johnson_two_machine", "sequence"},
};

TEST(AskInputSymbols, EachSymbolPlacesItsValueInTheInputItStandsFor) { failures(kSymbols); }

TEST(AskInputSymbols, ACountWrittenAsAWordIsTheCountItsWordsName) { failures(kCountWords); }
TEST(AskInputSymbols, ASymbolBeforeThePeriodOfItsValue) { failures(kSymbolsBeforeTheirPeriod); }

// The field's symbol of an input ("T1" of the first unit's time) is a word of the capability, not
// something else the question asks about.
TEST(AskInputSymbols, AnInputsSymbolIsAWordOfItsCapability) {
  const ie::testing::AskedRow rows[] = {
      {"T1 = 90 h, 80% learning curve. Time for the 16th unit?", "ie_learning_curve_unit", "unit_time"},
      {"T1 = 250 h on an 85% learning curve. What is the unit time of unit 20?", "ie_learning_curve_unit", "unit_time"},
      {"Cumulative average learning curve (Wright): T1 = 60 min, learning rate 90%, 8 units. What is the cumulative "
       "average time?",
       "ie_learning_curve_cumulative_average", "cumulative_average_time"},
      {"Learning curve with T1 = 1,200 hours and a learning rate of 0.8. Total time for 10 units?",
       "ie_learning_curve_total", "total_time"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskInputSymbols, MachinesWrittenByTheirSymbolsTakeTheirOwnTimes) { ie::testing::expect_asked(kMachineSymbols); }

}  // namespace
}  // namespace ask_input_symbols_test
}  // namespace ie
