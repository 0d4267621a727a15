// The verb a value is the object of names it through the words that stand between them: a word of
// approximation ("we use about 9,000 a year", "we sell roughly 40 a week"), and a passive verb of
// building before the infinitive of making ("the mill was built to pack 300 sacks a shift": a
// design capacity, as "built for 300" is). A verb of using stock before a total
// over past periods still gives no rate, and what a plant made is still no design capacity.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_verb_before_value_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kNamedByItsVerb[] = {
    {"We use roughly 4,000 gaskets a year, each order costs $50 to place and holding one gasket for a year costs $2.50. EOQ?",
     "ie_eoq", R"({"demand":4000,"order_cost":50,"holding_cost":2.5})", nullptr},
    {"We sell about 35 lamps a day and the supplier takes 4 days to deliver. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":35,"lead_time":4})", nullptr},
    {"The clinic goes through 7,200 syringes a year; an order costs $40 to place and keeping a syringe for a year costs $0.90. EOQ?",
     "ie_eoq", R"({"demand":7200,"order_cost":40,"holding_cost":0.9})", nullptr},
    {"The mill was built to pack 300 sacks a shift; realistically it manages 270 and last shift it packed 243. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity":300,"effective_capacity":270,"actual_output":243})", nullptr},
    {"Our oven was designed to bake 800 loaves a day. Realistically it manages 720, and yesterday it baked 648. Efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":800,"effective_capacity":720,"actual_output":648})", nullptr},
};

// Guard rows: what they write stays as it is.
const Written kStillAsWritten[] = {
    // A total used over two past weeks, however near its verb, is no demand per day.
    {"We consumed about 700 units over the past 2 weeks and the lead time is 3 days. Reorder point?",
     "ie_reorder_point", R"({"lead_time":3})", "700"},
    // What the crew built is what it made, no capacity it was built for.
    {"The crew built 300 frames yesterday and the shop can realistically make 320 a day. Utilization?",
     "ie_capacity_utilization", R"({"effective_capacity":320,"actual_output":300})", nullptr},
};
// clang-format on

TEST(AskVerbBeforeValue, AValueIsNamedByItsVerbAcrossTheWordsBetween) {
  testing::written_failures(std::span<const Written>(kNamedByItsVerb), true, "named by its verb");
}

TEST(AskVerbBeforeValue, ATotalAndWhatWasMadeStayAsTheyAreWritten) {
  testing::written_failures(std::span<const Written>(kStillAsWritten), true, "still as written");
}

}  // namespace
}  // namespace ask_verb_before_value_test
}  // namespace ie
