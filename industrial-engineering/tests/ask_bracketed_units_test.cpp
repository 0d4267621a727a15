// Words in square brackets beside a value are its unit or a note ("lead time [days] 5", "MTBF
// [hours] 400"), read as the same words in parentheses are; brackets that hold numbers are still a
// list.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_bracketed_units_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kBracketedUnits[] = {
    {"Reorder point: daily demand 30 units, lead time [days] 5, safety stock [units] 45.",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5,"safety_stock":45})", nullptr},
    {"Availability: MTBF [hours] 400, MTTR [hours] 8",
     "ie_availability", R"({"mtbf":400,"mttr":8})", nullptr},
    {"Availability: MTBF [hours] 400, MTTR [min] 90",
     "ie_availability", R"({"mtbf":400,"mttr":1.5})", nullptr},
};

// Numbers in square brackets are a list as before.
const Written kBracketedLists[] = {
    {"Moving average forecast with 3 periods, demand [20, 22, 25, 24]",
     "ie_moving_average_forecast", R"({"data":[20,22,25,24],"periods":3})", nullptr},
};
// clang-format on

TEST(AskBracketedUnits, WordsInSquareBracketsAreTheValuesUnit) {
  testing::written_failures(kBracketedUnits, true, "bracketed units");
}
TEST(AskBracketedUnits, NumbersInSquareBracketsAreAList) {
  testing::written_failures(kBracketedLists, true, "bracketed lists");
}

}  // namespace
}  // namespace ask_bracketed_units_test
}  // namespace ie
