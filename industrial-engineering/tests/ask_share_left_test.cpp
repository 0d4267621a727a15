// A percent left over, whose words name no input, goes into the one input left to fill where that
// input takes a share ("the crane sat unused in about 15% of the snapshots", the last input being
// the share of time in the activity); with two inputs left it stays unread.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_share_left_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kShareLeft[] = {
    {"Work sampling pilot: the crane sat unused in about 15% of the snapshots. How many snapshots for ±5 percentage points at 90% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion":0.15,"accuracy":0.05,"confidence":0.9})", nullptr},
    {"Work sampling, first pass: drivers were waiting in 18% of our looks. We want to be within 3 points at 95% confidence. How many looks?",
     "ie_work_sampling_sample_size", R"({"proportion":0.18,"accuracy":0.03,"confidence":0.95})", nullptr},
    // Guards: a share its words name, a percent standing alone, and a percent beside two inputs left,
    // which stay unread.
    {"Our first look had clerks on the phone 35% of the time. We want the answer within 2 points with 95% confidence. Work sampling observations needed?",
     "ie_work_sampling_sample_size", R"({"proportion":0.35,"accuracy":0.02,"confidence":0.95})", nullptr},
    {"Work sampling: the idle proportion is 0.3 and accuracy 0.04, and the press runs at 85%. How many observations?",
     "ie_work_sampling_sample_size", R"({"proportion":0.3,"accuracy":0.04})", "85%"},
    {"Work sampling: the mixer looked idle in 30% of trial visits. How many visits do we need for ±3 points?",
     "ie_work_sampling_sample_size", R"({"accuracy":0.03})", "30%"},
};
// clang-format on

TEST(AskShareLeft, APercentLeftOverGoesIntoTheOneShareLeft) {
  testing::written_failures(std::span<const Written>(kShareLeft), true, "share left");
}

}  // namespace
}  // namespace ask_share_left_test
}  // namespace ie
