// The estimated share of a work sampling study is written p-hat as well as p.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_estimate_notation_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kEstimateNotation[] = {
    {"Work sampling: p-hat = 0.4, accuracy 0.05 and confidence 0.9. How many observations?",
     "ie_work_sampling_sample_size", R"({"proportion":0.4,"accuracy":0.05,"confidence":0.9})", nullptr},
    // Guard: the plain letter, read already.
    {"Work sampling: p = 0.4, accuracy 0.05 and confidence 0.9. How many observations?",
     "ie_work_sampling_sample_size", R"({"proportion":0.4,"accuracy":0.05,"confidence":0.9})", nullptr},
};
// clang-format on

TEST(AskEstimateNotation, AnEstimatedShareIsWrittenPHat) {
  testing::written_failures(std::span<const Written>(kEstimateNotation), true, "estimate notation");
}

}  // namespace
}  // namespace ask_estimate_notation_test
}  // namespace ie
