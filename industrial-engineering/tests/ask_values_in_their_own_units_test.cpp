// Values told by what they are counted in. A plural noun the question writes after more than one of
// its numbers ("520 bottles ... 70 bottles") counts the question's things wherever it stands, though
// the word is a verb as well ("bottles", "doses"). A bound written in the unit a limit is counted in
// ("anything beyond 3 MADs") is that limit. And a cost whose words say neither a period nor a thing
// ("the brass and glass cost $19") is the one cost of a break-even left, where the other is placed.
// A value counted in another thing, a bound on something else, or a sum told by no verb of costing
// stays where it was.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_values_in_their_own_units_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCountedByTheQuestionsNoun[] = {
    {"The mean weekly demand is 520 bottles with a standard deviation of 70 bottles. A bottle costs $2 to fill and sells for $5, and unsold bottles are poured away with no value. How many bottles should we fill?",
     "ie_newsvendor_normal", R"({"mean_demand":520,"sd_demand":70,"cost":2,"price":5,"salvage":0})", nullptr},
    {"Weekly demand is normal, averaging 640 doses with a standard deviation of 90 doses. We pay $7 a dose and sell at $18; expired stock is worthless. How many doses should we order?",
     "ie_newsvendor_normal", R"({"mean_demand":640,"sd_demand":90,"cost":7,"price":18})", nullptr},
};
// Guards: nouns read already, and a count of the noun per another thing, which no input takes.
const Written kCountedGuards[] = {
    {"We go through 150 bottles a day, the supplier takes 4 days, and we keep 300 bottles back as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":150,"lead_time":4,"safety_stock":300})", nullptr},
    {"The clinic uses 35 doses a day, the wholesaler takes 3 days, and we hold 50 doses as safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":35,"lead_time":3,"safety_stock":50})", nullptr},
    {"The mean demand is 300 doses a week with a standard deviation of 45 doses. A dose costs $5 and sells for $12, expired doses are worthless, and each patient gets 2 doses. How many doses should we stock?",
     "ie_newsvendor_normal", R"({"mean_demand":300,"sd_demand":45,"cost":5,"price":12})", "2 doses"},
};
const Written kLimitsAsBounds[] = {
    {"Demand came in at 52, 48, 61, 57 and 66 against forecasts of 50, 50, 55, 55 and 60. Raise an alarm beyond 3 MADs: what is the tracking signal?",
     "ie_tracking_signal", R"({"actual":[52,48,61,57,66],"forecast":[50,50,55,55,60],"limit":3})", nullptr},
    {"Actual 130 128 141 150 vs forecast 125 130 135 140; we act when it goes above 5 MADs. Tracking signal?",
     "ie_tracking_signal", R"({"actual":[130,128,141,150],"forecast":[125,130,135,140],"limit":5})", nullptr},
    {"Actual orders 88, 95, 102, 97 and forecasts 90, 92, 94, 96. We investigate once the signal is more than 4.5 MADs out. Tracking signal each period?",
     "ie_tracking_signal", R"({"actual":[88,95,102,97],"forecast":[90,92,94,96],"limit":4.5})", nullptr},
};
// Guards: a length of time, and a bound on the MAD itself, are no limit counted in MADs.
const Written kNoLimits[] = {
    {"Actual 130 128 141 150 vs forecast 125 130 135 140 over the last 4 months. Tracking signal?",
     "ie_tracking_signal", R"({"actual":[130,128,141,150],"forecast":[125,130,135,140]})", "4 months"},
    {"Actual 130 128 141 150 vs forecast 125 130 135 140; the MAD has been above 6 for a year. Tracking signal?",
     "ie_tracking_signal", R"({"actual":[130,128,141,150],"forecast":[125,130,135,140]})", "6"},
};
const Written kCostsLeft[] = {
    {"Each lamp sells for $45 and the brass and glass cost $19. Studio rent and insurance come to $3,600 a month. How many lamps a month to break even?",
     "ie_break_even", R"({"price":45,"variable_cost":19,"fixed_cost":3600})", nullptr},
    {"We charge $60 a ticket and the materials for each guest cost $22. The hall and band cost $7,600. How many guests to break even?",
     "ie_break_even", R"({"price":60,"variable_cost":22,"fixed_cost":7600})", nullptr},
    {"Our kayaks go for $520; hull and fittings for one kayak come to $310. The boathouse rent is $9,000 a month. How many kayaks a month to break even?",
     "ie_break_even", R"({"price":520,"variable_cost":310,"fixed_cost":9000})", nullptr},
};
const Written kNoCostsLeft[] = {
    {"Each kettle sells for $40 and parts cost $15 a kettle. Rent for a month comes to $3,000. Break-even kettles?",
     "ie_break_even", R"({"price":40,"variable_cost":15,"fixed_cost":3000})", nullptr},
    {"Each lamp sells for $45 and the brass and glass cost $19 a lamp. We have $3,600 in savings. How many lamps to break even?",
     "ie_break_even", R"({"price":45,"variable_cost":19})", "3,600"},
    {"We sell mugs at $12 and the clay and glaze cost $4 a mug. Rent is $2,000 a month and we want $1,500 of profit on top. How many mugs a month?",
     "ie_break_even", R"({"price":12,"variable_cost":4,"fixed_cost":2000,"target_profit":1500})", nullptr},
};
// clang-format on

TEST(AskValuesInTheirOwnUnits, ACountWrittenWithTheQuestionsOwnNoun) {
  testing::written_failures(kCountedByTheQuestionsNoun, true, "counted by the question's noun");
  testing::written_failures(kCountedGuards, true, "counted guards");
}

TEST(AskValuesInTheirOwnUnits, ABoundInTheUnitOfALimitIsThatLimit) {
  testing::written_failures(kLimitsAsBounds, true, "limits as bounds");
  testing::written_failures(kNoLimits, true, "no limits");
}

TEST(AskValuesInTheirOwnUnits, ACostOfNoSaidKindIsTheOneCostLeft) {
  testing::written_failures(kCostsLeft, true, "costs left");
  testing::written_failures(kNoCostsLeft, true, "no costs left");
}

}  // namespace
}  // namespace ask_values_in_their_own_units_test
}  // namespace ie
