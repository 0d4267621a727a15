// A sample taken every period: "we take 50 parts a day", "we inspect 200 welds a shift", "we pull
// 100 pieces each shift". Where the capability takes no rate and no time, the period says how often
// the sample is drawn, and the count is the size of each sample; a count per period that no sampling
// verb tells ("we make 2,000 parts a day") is no sample.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_samples_per_period_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kSamples[] = {
    {"We take 50 parts a day and on average 8% are defective. Limits for the number defective (np chart)?",
     "ie_np_chart_limits", R"({"sample_size":50,"p_bar":0.08})", nullptr},
    {"We inspect 200 welds a shift and on average 3% are defective. What are the np chart limits?",
     "ie_np_chart_limits", R"({"sample_size":200,"p_bar":0.03})", nullptr},
    {"We test 150 chips a day and the average fraction defective is 0.05. What are the p chart limits?",
     "ie_p_chart_limits", R"({"sample_size":150,"p_bar":0.05})", nullptr},
    {"Inspectors examine 80 cans per hour and the average fraction defective is 4%. Compute the p chart control limits.",
     "ie_p_chart_limits", R"({"sample_size":80,"p_bar":0.04})", nullptr},
};

// A count per period told by no sampling verb is no sample size: named, not placed.
const Written kNoSample[] = {
    {"We make 2,000 parts a day and on average 8% are defective. What are the np chart limits?",
     "ie_np_chart_limits", R"({"p_bar":0.08})", "2,000 parts a day"},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskSamplesPerPeriod, ACountSampledEachPeriodIsTheSampleSize) { failures(kSamples); }
TEST(AskSamplesPerPeriod, ACountPerPeriodNoVerbSamplesIsNoSampleSize) { failures(kNoSample); }

}  // namespace
}  // namespace ask_samples_per_period_test
}  // namespace ie
