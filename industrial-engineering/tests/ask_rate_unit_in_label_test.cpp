// A rate's unit written in brackets after the value's label, as in a ticket or a spreadsheet column
// ("Usage (units/day): 55", "Available time (min/shift) 420"), reads as the same unit written after
// the number. A bracketed unit that is not the input's kind of quantity leaves the value unplaced.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_rate_unit_in_label_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRateUnitInLabel[] = {
    {"Reorder point for gaskets. Usage (units/day): 55; Lead time (days): 4",
     "ie_reorder_point", R"({"demand_rate":55,"lead_time":4})", nullptr},
    {"Takt time? Available time (min/shift): 420; Demand (units/shift): 280",
     "ie_takt_time", R"({"available_time":420,"demand":280})", nullptr},
    {"Reorder point? Demand (units/wk): 350, Lead time (days): 6",
     "ie_reorder_point", R"({"demand_rate":350,"lead_time":0.8571428571428571})", nullptr},
    {"Reorder point - demand (pcs/wk) 350 - lead time (wks) 2",
     "ie_reorder_point", R"({"demand_rate":350,"lead_time":2})", nullptr},
    {"EOQ please. Demand (units/yr): 9,600; Order cost ($/order): 75; Holding cost ($/unit/yr): 3",
     "ie_eoq", R"({"demand":9600,"order_cost":75,"holding_cost":3})", nullptr},
};

// Guards: a label's bracket that writes a duration for a rate, or a count for a time, and a label
// that names no input, leave their values unplaced and named.
const Written kUnplacedLabels[] = {
    {"Reorder point? Demand (days): 40; Lead time (days): 6",
     "ie_reorder_point", R"({"lead_time":6})", "'40'"},
    {"Takt time? Available time (units/shift): 420; Demand (units/shift): 280",
     "ie_takt_time", R"({"demand":280})", "'420'"},
    {"Reorder point? Usage (units/day): 40; Lead time (days): 6; Shelf life (days): 90",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6})", "'90'"},
};

// A line, machine or site named by its number at the head of a ticket ("Press 2: ...", "Line 4 -
// ...") is named, not a value; a second such item of the same noun makes them items of a list.
const Written kNumberedHeads[] = {
    {"Press 2: planned 450 min; downtime: 30 min; ideal cycle: 0.4 min; output: 900 units; good: 870",
     "ie_oee", R"({"planned_time":450,"downtime":30,"ideal_cycle_time":0.4,"total_count":900,"good_count":870})", nullptr},
    {"OEE check. Line 4 - planned 480 min; downtime: 40 min; ideal cycle: 0.5 min; output: 800 units; good: 784",
     "ie_oee", R"({"planned_time":480,"downtime":40,"ideal_cycle_time":0.5,"total_count":800,"good_count":784})", nullptr},
};

// Guards: a line's number away from the head, and two lines of the same noun, stay unplaced and named.
const Written kNumbersThatStayUnplaced[] = {
    {"Reorder point? Lead time 6 days, demand 40 units/day, line 2",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6})", "'2'"},
    {"OEE? Line 1 - planned 480 min; Line 2 - downtime 40 min; ideal cycle: 0.5 min; output: 800 units; good: 784",
     "ie_oee", R"({"planned_time":480,"downtime":40,"ideal_cycle_time":0.5,"total_count":800,"good_count":784})", "'1' and '2'"},
};
// clang-format on

TEST(AskRateUnitInLabel, ARateUnitInTheLabelsBracketIsTheValuesUnit) {
  testing::written_failures(kRateUnitInLabel, true, "rate unit in label");
}
TEST(AskRateUnitInLabel, ABracketOfAnotherKindOrANamelessLabelPlacesNothing) {
  testing::written_failures(kUnplacedLabels, true, "unplaced labels");
}
TEST(AskRateUnitInLabel, ANumberNamingTheLineAtTheHeadIsNoValue) {
  testing::written_failures(kNumberedHeads, true, "numbered heads");
}
TEST(AskRateUnitInLabel, ALinesNumberAwayFromTheHeadOrBesideAnotherStaysUnplaced) {
  testing::written_failures(kNumbersThatStayUnplaced, true, "numbers that stay unplaced");
}

}  // namespace
}  // namespace ask_rate_unit_in_label_test
}  // namespace ie
