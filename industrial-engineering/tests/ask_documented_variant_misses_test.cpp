// The documented questions some rewritings leave unfilled, and why each refusal is the right one.
// The originals are answered from their documented readings: the model's own reading of which
// number fills which input. Rewritten, they are read by the reader's general rules, which never
// guess what the words do not say:
// - "average lead time 6" beside "average daily demand 100": the original writes no unit for the
//   lead time either (its input is counted "in periods" of the demand, a convention of the model,
//   not of the question). A number without a unit is not taken as days; the same question that
//   writes "6 days" fills, however its clauses are ordered and whatever joins a name to its value.
// - "its time = 51.2, second unit number = 8, its time = 100, ...": with the clauses reversed each
//   "its" points back at the clause before it, which makes 100 the time of unit 8, where the
//   original gives it 51.2. Neither time is placed; each "its" after its own unit fills. (The
//   rewriting that reverses clauses now moves each "its" with the clause it points to.)
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_documented_variant_misses_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRefusedAsWritten[] = {
    {"Safety stock with variable lead time with average daily demand 100, standard deviation of daily demand 20, average lead time 6, standard deviation of lead time 2, cycle service level 0.95.",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":100,"sd_demand":20,"service_level":0.95})", "writes no unit of time"},
    {"Safety stock with variable lead time with cycle service level = 0.95, standard deviation of lead time = 2, average lead time = 6, standard deviation of daily demand = 20, average daily demand = 100.",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":100,"sd_demand":20,"service_level":0.95})", "writes no unit of time"},
    {"Learning rate from two units with its time = 51.2, second unit number = 8, its time = 100, first unit number = 1.",
     "ie_learning_rate_from_two_units", R"({"unit1":1,"unit2":8})", "'51.2' and '100'"},
};

const Written kFilledWhereTheWordsSayIt[] = {
    {"Safety stock with variable lead time with average daily demand 100, standard deviation of daily demand 20, average lead time 6 days, standard deviation of lead time 2 days, cycle service level 0.95.",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":100,"sd_demand":20,"mean_lead_time":6,"sd_lead_time":2,"service_level":0.95})", nullptr},
    {"Safety stock with variable lead time with average daily demand is 40, standard deviation of daily demand is 10, average lead time is 12 days, standard deviation of lead time is 1.5 days, cycle service level is 0.98.",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":40,"sd_demand":10,"mean_lead_time":12,"sd_lead_time":1.5,"service_level":0.98})", nullptr},
    {"Safety stock with variable lead time with cycle service level = 0.95, standard deviation of lead time = 2 days, average lead time = 6 days, standard deviation of daily demand = 20, average daily demand = 100.",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":100,"sd_demand":20,"mean_lead_time":6,"sd_lead_time":2,"service_level":0.95})", nullptr},
    {"Learning rate from two units with second unit number = 8, its time = 51.2, first unit number = 1, its time = 100.",
     "ie_learning_rate_from_two_units", R"({"unit1":1,"time1":100,"unit2":8,"time2":51.2})", nullptr},
    {"Tracking signal over time with actual values [90, 95, 115, 100, 125, 140], forecasts [100, 100, 100, 110, 110, 110].",
     "ie_tracking_signal", R"({"actual":[90,95,115,100,125,140],"forecast":[100,100,100,110,110,110]})", nullptr},
};
// clang-format on

TEST(AskDocumentedVariantMisses, AValueTheWordsDoNotPlaceIsLeftUnplacedAndNamed) {
  testing::written_failures(kRefusedAsWritten, true, "refused as written");
}
TEST(AskDocumentedVariantMisses, TheSameQuestionFillsWhereItsWordsSayWhatTheOriginalLeftToTheModel) {
  testing::written_failures(kFilledWhereTheWordsSayIt, true, "filled where the words say it");
}

}  // namespace
}  // namespace ask_documented_variant_misses_test
}  // namespace ie
