// Values told by what happens rather than by their input's name: "we use 3,600 kits a year" is a
// demand, "the line can make 90,000 a year" a production rate, "we charge $45" a price, "costs $28 to
// build" a variable cost, "unsold cakes return $0.40" a salvage value, "we inspect 200 welds" a sample
// size. The verb (and the word joined to it, "go through", "turn out") says which input the value is
// the way the input's name does; a verb never reaches across "and" or ";" into the next clause
// ("cost $4 to print and sell for $11": 11 is the price).
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_verb_values_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kInventory[] = {
    {"The garage consumes 25 filters a day and the distributor takes 4 days to deliver. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":4})", nullptr},
    {"Our clinic uses 3,600 test kits a year. Placing an order costs $40 and holding one kit for a year costs $1.20. What is the EOQ?",
     "ie_eoq", R"({"demand":3600,"order_cost":40,"holding_cost":1.2})", nullptr},
    {"We go through 900 cartons a year, an order costs $60 and holding a carton costs $3 a year. EOQ?",
     "ie_eoq", R"({"demand":900,"order_cost":60,"holding_cost":3})", nullptr},
    {"We sell 30,000 bottles a year and the bottling line can make 90,000 a year. A setup costs $250 and holding is $0.80 per unit per year. What is the economic production quantity?",
     "ie_epq", R"({"demand":30000,"production_rate":90000,"order_cost":250,"holding_cost":0.8})", nullptr},
    // A weekly demand told by a verb is no yearly one: named, not placed.
    {"We use 250 boxes of gloves a week; an order costs $30 and holding a box costs $2 a year. EOQ?",
     "ie_eoq", R"({"order_cost":30,"holding_cost":2})", "250 boxes of gloves a week"},
};

const Written kNewsvendor[] = {
    {"Calendars cost $4 to print and sell for $11; any left over are recycled for $0.50. Demand is normal with mean 800 and standard deviation 150. How many should we print?",
     "ie_newsvendor_normal", R"({"cost":4,"price":11,"salvage":0.5,"mean_demand":800,"sd_demand":150})", nullptr},
    {"A bakery pays $1.50 for a cake, sells it at $4 and an unsold cake returns $0.40. Demand is Poisson with mean 6. How many cakes should it stock?",
     "ie_newsvendor_poisson", R"({"cost":1.5,"price":4,"salvage":0.4,"mean_demand":6})", nullptr},
};

// Values told by verbs the records do not carry yet: a price by "charge", a variable cost by "costs $28 to build",
// a sample by "inspect", an output by "turned out", a flow time by "spends". Reported, not yet held.
const Written kNotYet[] = {
    {"We charge $45 per seat, each seat costs $28 to build and fixed costs are $34,000 a month. What is the break-even volume?",
     "ie_break_even", R"({"price":45,"variable_cost":28,"fixed_cost":34000})", nullptr},
    {"Each mug sells for $12 and costs $5 to make; fixed costs are $21,000 a year. How many mugs to break even?",
     "ie_break_even", R"({"price":12,"variable_cost":5,"fixed_cost":21000})", nullptr},
    {"We inspect 200 welds a shift and on average 3% are defective. What are the np chart limits?",
     "ie_np_chart_limits", R"({"sample_size":200,"p_bar":0.03})", nullptr},
    {"Auditors checked 800 claims with 6 opportunities for error each and found 30 errors. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"units":800,"opportunities":6,"defects":30})", nullptr},
    {"The plant was designed for 2,000 units a week, its effective capacity is 1,800 and it actually turned out 1,500. What are the utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":2000,"effective_capacity":1800,"actual_output":1500})", nullptr},
    {"By Little's law, if a cell completes 40 jobs a day and each job spends 3 days in it, how much WIP is there?",
     "ie_littles_law", R"({"arrival_rate":40,"time_in_system":3})", nullptr},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskVerbValues, DemandAndLeadTimeToldByWhatIsUsedAndDelivered) { failures(kInventory); }
TEST(AskVerbValues, NewsvendorValuesToldByWhatIsPaidSoldAndRecovered) { failures(kNewsvendor); }
TEST(AskVerbValues, ValuesOfVerbsNotYetInTheRecordsAreReported) {
  testing::written_failures(kNotYet, false, "verbs not yet read");
}

}  // namespace
}  // namespace ask_verb_values_test
}  // namespace ie
