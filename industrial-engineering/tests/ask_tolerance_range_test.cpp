// A range told as a tolerance ("the tolerance is 48 to 52 mm", "tolerance between 4.90 and 5.10"):
// a tolerance is the band a measure may lie in, so its two ends are the lower and the upper limit,
// as a nominal with its plus-or-minus gives them. Where a capability takes no limits, or a word
// before the range names one bound only, the range fills nothing. A plus-or-minus with no nominal
// before it ("within ±3%") is the half-width of an estimate's band: the accuracy of a sample size, as
// is a share of the mean where the accuracy is counted as one ("within 5% of the mean"); an accuracy
// counted in points, not as a share, still takes no share of another input ("accuracy 5% of p").
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_tolerance_range_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kToleranceRanges[] = {
    {"Cpk for a bore whose tolerance is 9.8 to 10.2 mm, with mean 10.05 mm and standard deviation 0.04 mm?",
     "ie_process_capability", R"({"lsl":9.8,"usl":10.2,"mean":10.05,"sd":0.04})", nullptr},
    {"The tolerance is 48 to 52 mm; the mean is 50.4 mm, standard deviation 0.5 mm. What is the Cpk?",
     "ie_process_capability", R"({"lsl":48,"usl":52,"mean":50.4,"sd":0.5})", nullptr},
    {"Cp and Cpk: tolerances 0.495 to 0.505, process mean 0.5012, standard deviation 0.0011.",
     "ie_process_capability", R"({"lsl":0.495,"usl":0.505,"mean":0.5012,"sd":0.0011})", nullptr},
    {"Taguchi Cpm with a target of 20, a tolerance of 19.5 to 20.5, process mean 20.1 and standard deviation 0.12.",
     "ie_cpm_taguchi", R"({"target":20,"lsl":19.5,"usl":20.5,"mean":20.1,"sd":0.12})", nullptr},
    {"Fraction nonconforming when the tolerance is between 4.90 and 5.10, the mean is 5.02 and the standard deviation 0.04.",
     "ie_fraction_nonconforming", R"({"lsl":4.9,"usl":5.1,"mean":5.02,"sd":0.04})", nullptr},
    // A tolerance range with no spread: the limits placed, the capability still wanting its sd.
    {"The tolerance is 30 to 31 and the mean is 30.4. What is the Cpk?",
     "ie_process_capability", R"({"lsl":30,"usl":31,"mean":30.4})", nullptr},
};
const Written kHalfWidthsOfAnEstimate[] = {
    {"Machines seem idle about 25% of the time. How many observations to estimate that within ±3% at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion":0.25,"accuracy":0.03,"confidence":0.95})", nullptr},
    {"Pilot cycles averaged 40 seconds with a standard deviation of 5 seconds. How many cycles to time to be within ±5% of the mean at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":40,"sd":5,"accuracy":0.05,"confidence":0.95})", nullptr},
    {"A pilot time study averaged 1.5 min with a standard deviation of 0.2 min. How many cycles must we time to be within 5% of the mean with 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":1.5,"sd":0.2,"accuracy":0.05,"confidence":0.95})", nullptr},
    // An accuracy in points is no share of the proportion.
    {"Work sampling: p = 0.3, accuracy 5% of p, 95% confidence. Observations needed?",
     "ie_work_sampling_sample_size", R"({"proportion":0.3,"confidence":0.95})", "5%"},
};
// clang-format on

TEST(AskToleranceRange, ARangeToldAsTheToleranceGivesBothLimits) {
  testing::written_failures(std::span<const Written>(kToleranceRanges), true, "tolerance ranges");
}

TEST(AskToleranceRange, APlusOrMinusAloneIsTheAccuracyOfAnEstimate) {
  testing::written_failures(std::span<const Written>(kHalfWidthsOfAnEstimate), true, "half-widths of an estimate");
}

}  // namespace
}  // namespace ask_tolerance_range_test
}  // namespace ie
