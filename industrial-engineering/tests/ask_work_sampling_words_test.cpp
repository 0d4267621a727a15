// A work-sampling study's figures as supervisors say them: how sure they want to be is the
// confidence ("95% sure"), and a share of delay or idleness from a first round of looks is the
// proportion ("a 35% delay share", "a 15% idleness share"). Guard rows: a
// share stated with its own name and a question that gives no share hold as they read.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_work_sampling_words_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kHowSureIsTheConfidence[] = {
    {"A preliminary estimate puts idle time at 10%. How many snap readings do we need to be within 2 points, "
     "95% sure?",
     "ie_work_sampling_sample_size", R"({"proportion":0.1,"accuracy":0.02,"confidence":0.95})", nullptr},
    {"Work sampling of the loaders: a pilot round found them idle 22% of the time. How many random "
     "observations to be within 3 points, 90% sure?",
     "ie_work_sampling_sample_size", R"({"proportion":0.22,"accuracy":0.03,"confidence":0.9})", nullptr},
};

const Written kAShareOfDelayIsTheProportion[] = {
    {"Our pilot study shows a 35% delay share for the welders. How many random observations do we need to be "
     "within 5 points, 95% confident?",
     "ie_work_sampling_sample_size", R"({"proportion":0.35,"accuracy":0.05,"confidence":0.95})", nullptr},
    {"Activity sampling on the packers: the first round gave a 15% idleness share. How many random "
     "observations for 3 percentage points at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion":0.15,"accuracy":0.03,"confidence":0.95})", nullptr},
};

// Guard rows: a share named as such, and no share at all.
const Written kNamedShareAndNone[] = {
    {"Work sampling of the pickers: a pilot round found them idle 18% of the time. How many observations to be "
     "within 4 points at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion":0.18,"accuracy":0.04,"confidence":0.95})", nullptr},
    {"We are not sure how often the kiln crew is idle. How many random observations for 5 points at 95% "
     "confidence?",
     "ie_work_sampling_sample_size", R"({"accuracy":0.05,"confidence":0.95})", nullptr},
};
// clang-format on

TEST(AskWorkSamplingWords, HowSureIsTheConfidence) {
  testing::written_failures(std::span<const Written>(kHowSureIsTheConfidence), true, "how sure");
}

TEST(AskWorkSamplingWords, AShareOfDelayIsTheProportion) {
  testing::written_failures(std::span<const Written>(kAShareOfDelayIsTheProportion), true, "share of delay");
}

TEST(AskWorkSamplingWords, ANamedShareAndNoShareHold) {
  testing::written_failures(std::span<const Written>(kNamedShareAndNone), true, "named share and none");
}

}  // namespace
}  // namespace ask_work_sampling_words_test
}  // namespace ie
