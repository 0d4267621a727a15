// Spec limits written as two numbers joined by a hyphen ("spec 30.00-30.08 mm", "limits 18-22 Nm")
// are a range as "30.00 to 30.08" is: where the capability takes a lower and an upper limit of one
// quantity, the smaller end is the lower limit and the larger the upper. Ends written high to low
// are no range this reader takes, and a hyphenated number beside a capability with no limits fills
// nothing.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_hyphen_range_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kHyphenRanges[] = {
    {"Bore spec is 30.00-30.08 mm; mean 30.05 mm, sd 0.01 mm. Cp and Cpk?",
     "ie_process_capability", R"({"lsl":30.0,"usl":30.08,"mean":30.05,"sd":0.01})", nullptr},
    {"Torque limits 18-22 Nm, process mean 20.6 Nm with a standard deviation of 0.5 Nm. What is the Cpk?",
     "ie_process_capability", R"({"lsl":18,"usl":22,"mean":20.6,"sd":0.5})", nullptr},
    {"Target 75 g, spec 72-78 g, mean 75.9 g, sd 0.8 g. Cpm?",
     "ie_cpm_taguchi", R"({"target":75,"lsl":72,"usl":78,"mean":75.9,"sd":0.8})", nullptr},
};
// Guards: ends written high to low stay unplaced; a range with "to" reads as before.
const Written kGuards[] = {
    {"Spec 12.05-12.00 mm, mean 12.03 mm, sd 0.005 mm. Cpk?",
     "ie_process_capability", R"({"mean":12.03,"sd":0.005})", "12.05-12.00"},
    {"Spec 72 to 78 g, mean 75.9 g, sd 0.8 g. What is the Cpk?",
     "ie_process_capability", R"({"lsl":72,"usl":78,"mean":75.9,"sd":0.8})", nullptr},
};
// clang-format on

TEST(AskHyphenRange, TwoNumbersJoinedByAHyphenAreTheLimits) {
  testing::written_failures(std::span<const Written>(kHyphenRanges), true, "hyphen ranges");
}

TEST(AskHyphenRange, GuardsStayAsRead) { testing::written_failures(std::span<const Written>(kGuards), true, "guards"); }

}  // namespace
}  // namespace ask_hyphen_range_test
}  // namespace ie
