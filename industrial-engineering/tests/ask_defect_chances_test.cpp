// The defect opportunities of a unit are written as the fields or ways it has to go
// wrong: "each form has 6 fields that can be wrong", "each order can go wrong in 3 ways", "each
// with 10 fields that can be keyed wrong". Such a count is the opportunities per unit; the units and the
// defects found stay where their own words put them.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_defect_chances_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kChancesToGoWrong[] = {
    {"We inspected 2,000 forms and found 50 defects; each form has 7 fields that can be wrong. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":50,"units":2000,"opportunities":7})", nullptr},
    {"DPMO: 900 claims inspected and 40 defects found; each claim has 12 fields that can be keyed wrong.",
     "ie_dpmo_sigma_level", R"({"defects":40,"units":900,"opportunities":12})", nullptr},
    {"We inspected 5,000 orders, each of which can go wrong in 4 ways, and found 60 defects. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":60,"units":5000,"opportunities":4})", nullptr},
    {"Sigma level: we checked 1,000 claims, each with 10 fields that can be keyed wrong, and found 25 defects.",
     "ie_dpmo_sigma_level", R"({"defects":25,"units":1000,"opportunities":10})", nullptr},
};
// clang-format on

TEST(AskDefectChances, ThePlacesAUnitCanGoWrongAreItsOpportunities) {
  testing::written_failures(std::span<const Written>(kChancesToGoWrong), true, "chances to go wrong");
}

}  // namespace
}  // namespace ask_defect_chances_test
}  // namespace ie
