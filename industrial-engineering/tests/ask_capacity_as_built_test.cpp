// A design capacity is written as what the plant was built, rated or set up for ("built for 2,000
// meals a day", "rated at 1,200 units a shift"), and the actual output as what it made in a period
// gone by ("yesterday it packed 1,620", "last week we filled 9,700"). Beside an effective capacity
// each goes into its own input.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_capacity_as_built_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCapacityAsBuilt[] = {
    {"The bakery was built for 5,000 loaves a day, its effective capacity is 4,500 and yesterday it baked 4,000. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":5000,"effective_capacity":4500,"actual_output":4000})", nullptr},
    {"The press is rated at 1,200 parts a shift, effective capacity 1,000, and actual output 900. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":1200,"effective_capacity":1000,"actual_output":900})", nullptr},
    {"Our line was set up for 800 units a day; effective capacity is 700 units and yesterday we made 630. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":800,"effective_capacity":700,"actual_output":630})", nullptr},
};
// clang-format on

TEST(AskCapacityAsBuilt, WhatAPlantWasBuiltForAndWhatItMadeGoIntoTheirOwnInputs) {
  testing::written_failures(std::span<const Written>(kCapacityAsBuilt), true, "capacity as built");
}

}  // namespace
}  // namespace ask_capacity_as_built_test
}  // namespace ie
