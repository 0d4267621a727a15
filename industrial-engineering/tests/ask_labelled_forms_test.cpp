// Values after a label as people type them into tickets and chats: a range written with a hyphen
// after the label of both limits ("Spec: 7.95-8.05 mm"), a value marked as rough with "~" or
// "approx." after a comma, and a target profit stated per the fixed cost's period ("$6k/mo").
// Beside each, the forms that must stay unplaced and named.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_labelled_forms_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kHyphenRanges[] = {
    {"Cpk for the pin diameter? Spec: 7.95-8.05 mm; mean: 8.012 mm; std dev: 0.014 mm",
     "ie_process_capability", R"({"usl":8.05,"lsl":7.95,"mean":8.012,"sd":0.014})", nullptr},
    {"cpk for the seal temp? spec 180-200, avg 191.5, sd 2.1",
     "ie_process_capability", R"({"usl":200,"lsl":180,"mean":191.5,"sd":2.1})", nullptr},
    {"Cpm for the cap torque - Target: 18 Nm; Spec: 15-21 Nm; mean 18.6 Nm, SD 0.9 Nm",
     "ie_cpm_taguchi", R"({"target":18,"usl":21,"lsl":15,"mean":18.6,"sd":0.9})", nullptr},
    {"Tolerance: 49.8-50.2 g; mean: 50.05 g; sd: 0.06 g. Cpk?",
     "ie_process_capability", R"({"usl":50.2,"lsl":49.8,"mean":50.05,"sd":0.06})", nullptr},
};

// Guards: a hyphenated pair after a label of neither limit, or of one input alone, stays unplaced.
const Written kHyphenPairsLeft[] = {
    {"Cpk? Shift: 6-14; USL: 8.05 mm; LSL: 7.95 mm; mean: 8.01 mm; sd: 0.01 mm",
     "ie_process_capability", R"({"usl":8.05,"lsl":7.95,"mean":8.01,"sd":0.01})", "'6"},
    {"Cpk? USL: 8.05 mm; LSL: 7.95 mm; mean: 8.00-8.02 mm; sd: 0.01 mm",
     "ie_process_capability", R"({"usl":8.05,"lsl":7.95,"sd":0.01})", "'8.00-8.02"},
};

const Written kRoughValues[] = {
    {"one repair bench, jobs arrive at random, ~6/hr; a repair takes 8 min on avg. how long does a job wait in line?",
     "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":7.5})", nullptr},
    {"One weighbridge: trucks arrive at random, approx. 4/hr; weighing takes 12 min on avg (exponential). Average wait in line?",
     "ie_mm1_queue", R"({"arrival_rate":4,"service_rate":5})", nullptr},
};

// Guard: a rough value whose label names no input stays unplaced and named.
const Written kRoughValuesLeft[] = {
    {"Reorder point? Usage: ~30/day; Lead time: 5 days; Shelf life: ~90 days",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5})", "'90"},
};

const Written kTargetProfitPerPeriod[] = {
    {"Units per month to reach our goal? Fixed costs: $12k/mo; Price: $45 ea; Variable: $27/unit; Target profit: $6k/mo.",
     "ie_break_even", R"({"fixed_cost":12000,"price":45,"variable_cost":27,"target_profit":6000})", nullptr},
    {"Break-even with a profit: rent and wages come to $9,000 a month, we sell at $30 and it costs $18 to make, and we want a profit of $3,000 a month. How many a month?",
     "ie_break_even", R"({"fixed_cost":9000,"price":30,"variable_cost":18,"target_profit":3000})", nullptr},
};

// Guard: a target profit per year beside a fixed cost per month is not taken as a month's: it is
// turned into the month's twelfth.
const Written kTargetProfitOtherPeriod[] = {
    {"Units per month? Fixed costs: $12k/mo; Price: $45 ea; Variable: $27/unit; Target profit: $72k/yr.",
     "ie_break_even", R"({"fixed_cost":12000,"price":45,"variable_cost":27,"target_profit":6000})", nullptr},
};
// clang-format on

TEST(AskLabelledForms, AHyphenatedRangeAfterTheLabelOfBothLimitsFillsThem) {
  testing::written_failures(kHyphenRanges, true, "hyphen ranges");
}
TEST(AskLabelledForms, AHyphenatedPairAfterAnotherLabelStaysUnplaced) {
  testing::written_failures(kHyphenPairsLeft, true, "hyphen pairs left");
}
TEST(AskLabelledForms, ARoughValueAfterACommaIsReadAsItsClausesValue) {
  testing::written_failures(kRoughValues, true, "rough values");
}
TEST(AskLabelledForms, ARoughValueNamingNoInputStaysUnplaced) {
  testing::written_failures(kRoughValuesLeft, true, "rough values left");
}
TEST(AskLabelledForms, ATargetProfitPerTheFixedCostsPeriodIsPlaced) {
  testing::written_failures(kTargetProfitPerPeriod, true, "target profit per period");
}
TEST(AskLabelledForms, ATargetProfitOfAnotherPeriodIsTurnedIntoTheFixedCostsPeriod) {
  testing::written_failures(kTargetProfitOtherPeriod, true, "target profit of another period");
}

}  // namespace
}  // namespace ask_labelled_forms_test
}  // namespace ie
