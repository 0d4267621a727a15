// Values after a label as people type them into tickets and chats: a range written with a hyphen
// after the label of both limits ("Spec: 7.95-8.05 mm"), a value marked as rough with "~" or
// "approx." after a comma, a target profit stated per the fixed cost's period ("$6k/mo") and rows
// headed by a range of months or weeks, named items set apart by ";" and a header of names split by
// "|" over a row of values.
// Beside each, the forms that must stay unplaced and named.
#include <gtest/gtest.h>

#include <span>
#include <string>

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
// Rows headed by a range of months or of week numbers, and the period asked named the same way: the
// range is read as a label and the week's number as the week it names, so the message names neither.
const Written kCalendarRangeHeads[] = {
    {"Sales Feb-Jul: 410 395 430 452 418 440. 3-month moving average for Aug?",
     "ie_moving_average_forecast", R"({"data":[410,395,430,452,418,440],"periods":3})", "feb-jul"},
    {"mar-aug demand: 410, 395, 430, 452, 418, 440. exp smoothing alpha 0.3, forecast for mar was 400. forecast for sep?",
     "ie_exponential_smoothing", R"({"data":[410,395,430,452,418,440],"alpha":0.3,"initial_forecast":400})", "mar-aug"},
    {"cases shipped wk 14-19: 612 588 640 601 625 633. 4-wk moving avg for wk 20?",
     "ie_moving_average_forecast", R"({"data":[612,588,640,601,625,633],"periods":4})", "'20'"},
};

// Guard: a month's name joined to a word that names no month stays a word this reader does not know.
const Written kCalendarPairsLeft[] = {
    {"Sales Feb-ish: 410 395 430 452 418 440. 3-month moving average for Aug?",
     "ie_moving_average_forecast", R"({"data":[410,395,430,452,418,440],"periods":3})", "'feb-ish'"},
};
// Items with a name each ("P1", "K3") set apart by ";" after a list's name and colon, the unit in the
// name's brackets: one list, in the order written.
const Written kSemicolonItems[] = {
    {"Run times at the paint booth (min): P1 40; P2 15; P3 25; P4 10 - SPT order?",
     "ie_spt_sequence", R"({"processing_times":[40,15,25,10]})", nullptr},
    {"Job times on the mill (hrs): K1 2.5; K2 0.75; K3 4; K4 1.5. Sequence them shortest processing time first.",
     "ie_spt_sequence", R"({"processing_times":[2.5,0.75,4,1.5]})", nullptr},
};

// Guards: a list closed by ";" before the next list's name keeps its own items, and values each
// after its own label or symbol and set apart by ";" stay one value each.
const Written kSemicolonItemsLeft[] = {
    {"EDD order? Times (days): A 4, B 6, C 3; due: A 10, B 12, C 8",
     "ie_edd_sequence", R"({"processing_times":[4,6,3],"due_dates":[10,12,8]})", nullptr},
    {"EOQ? Demand: 12,000/yr; Order cost: $75; Holding: $2.50/unit/yr",
     "ie_eoq", R"({"demand":12000,"order_cost":75,"holding_cost":2.5})", nullptr},
    {"EOQ with all-units discounts: order_cost = 60; holding_rate = 0.25; break_quantities = [0, 500, 1500]; unit_prices = [8, 7.6, 7.3]; demand = 9000",
     "ie_eoq_quantity_discount", R"({"order_cost":60,"holding_rate":0.25,"break_quantities":[0,500,1500],"unit_prices":[8,7.6,7.3],"demand":9000})", nullptr},
};

// A header of names split by "|" before ":", over as many values split by "|": each value is
// the one its name stands over.
const Written kBarHeaders[] = {
    {"EOQ please. annual demand | order cost | holding cost per unit-yr: 12,000 | $75 | $2.50",
     "ie_eoq", R"({"demand":12000,"order_cost":75,"holding_cost":2.5})", nullptr},
    {"capacity check - design cap | effective cap | actual output: 500 | 450 | 405 units/day. utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":500,"effective_capacity":450,"actual_output":405})", nullptr},
    {"ROP? daily usage | lead time (days): 40 | 6",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6})", nullptr},
};

// Guards: names and values of unequal count pair nothing, names closed by "=" (which also reads
// as the last name's value) pair nothing, and a label with a unit after its value before a bar
// reads as it did.
const Written kBarHeadersLeft[] = {
    {"ROP? daily usage | lead time (days): 40 | 6 | 9",
     "ie_reorder_point", R"({})", "'40"},
    {"capacity check - design cap | effective cap | actual output = 500 | 450 | 405 units/day. utilization and efficiency?",
     "ie_capacity_utilization", R"({})", nullptr},
    {"Reorder point? Usage: 45/day | Lead time: 8 days | Safety stock: 60",
     "ie_reorder_point", R"({"demand_rate":45,"lead_time":8,"safety_stock":60})", nullptr},
};

// Labels each with its own value, the parts set apart by "|": each bar parts two clauses as ";" does,
// so no value is left out and the bar is no word asked.
const Written kBarsBetweenLabels[] = {
    {"EOQ? Demand: 12,000/yr | Order cost: $75 | Holding: $2.50/unit/yr",
     "ie_eoq", R"({"demand":12000,"order_cost":75,"holding_cost":2.5})", "placed in no input"},
    {"Break-even units? Fixed: $40,000/mo | Price: $25 | Variable: $15/unit",
     "ie_break_even", R"({"fixed_cost":40000,"price":25,"variable_cost":15})", "placed in no input"},
    {"p chart limits - avg fraction defective: 4% | sample size: 150",
     "ie_p_chart_limits", R"({"p_bar":0.04,"sample_size":150})", "'|'"},
};
// clang-format on

// The questions of `table` read as written whose message still names the text each row names.
size_t still_named(std::span<const Written> table) {
  size_t failed = 0;
  for (const Written& w : table) {
    const qz::json::Value r = ask(w.question);
    Written values = w;
    values.named = nullptr;
    std::string fault = testing::written_fault(values, r);
    const qz::json::Value* message = r.find("message");
    if (message && message->is_string() && message->text().find(w.named) != std::string::npos)
      fault += std::string(" '") + w.named + "' named;";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << w.question << "\n  " << fault << "\n  got " << qz::json::write(r).substr(0, 500);
  }
  return failed;
}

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

TEST(AskLabelledForms, ARangeOfMonthsOrAWeeksNumberIsALabel) { EXPECT_EQ(still_named(kCalendarRangeHeads), 0u); }
TEST(AskLabelledForms, AMonthJoinedToAnotherWordStaysUnknown) {
  testing::written_failures(kCalendarPairsLeft, true, "calendar pairs left");
}

TEST(AskLabelledForms, NamedItemsSetApartBySemicolonsAreOneList) {
  testing::written_failures(kSemicolonItems, true, "semicolon items");
}
TEST(AskLabelledForms, ListsAndValuesSetApartBySemicolonsKeepTheirOwnReading) {
  testing::written_failures(kSemicolonItemsLeft, true, "semicolon items left");
}
TEST(AskLabelledForms, ANameHeaderSplitByBarsGivesEachValueBelowItsName) {
  testing::written_failures(kBarHeaders, true, "bar headers");
}
TEST(AskLabelledForms, BarsOfUnequalCountOrAfterEachLabelPairNothingNew) {
  testing::written_failures(kBarHeadersLeft, true, "bar headers left");
}
TEST(AskLabelledForms, ABarBetweenLabelledValuesPartsThemAsASemicolonDoes) {
  EXPECT_EQ(still_named(kBarsBetweenLabels), 0u);
}

}  // namespace
}  // namespace ask_labelled_forms_test
}  // namespace ie
