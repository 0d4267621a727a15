// The confidence level written on the bound it is of: "the 90% lower bound on MTBF", "two-sided 80%
// limits", "MTBF lower limit at 95%". A percent right before a bound, a limit or an interval (its
// sides and "confidence" between them), or after one with "at", is that bound's confidence level;
// a percent said of anything else stays unplaced. So is a percent right before the adjective of the
// level's noun ("90% confident", of "confidence"); a percent before another adjective stays unplaced.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_bound_confidence_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kBoundConfidences[] = {
    {"Eight units ran 500 hours each and 3 failed. What is the 90% lower bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":4000,"failures":3,"confidence":0.9})", nullptr},
    {"A life test logged 12,000 unit-hours with 3 failures. MTBF lower limit at 95%?",
     "ie_mtbf_confidence", R"({"total_time":12000,"failures":3,"confidence":0.95})", nullptr},
    {"A life test logged 12,000 unit-hours with 3 failures. Two-sided 90% limits on the MTBF?",
     "ie_mtbf_confidence", R"({"total_time":12000,"failures":3,"confidence":0.9})", nullptr},
    // Guard: a percent of the units is no confidence level.
    {"A life test logged 12,000 unit-hours with 3 failures, and 20% of the units were new. Lower bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":12000,"failures":3})", "20%"},
};
// clang-format on

TEST(AskBoundConfidence, APercentOnABoundIsItsConfidenceLevel) {
  testing::written_failures(kBoundConfidences, true, "confidence levels of bounds");
}

// clang-format off
const Written kConfidentPercents[] = {
    {"Work sampling: estimated idle proportion 0.25, accuracy 0.05, and we want to be 90% confident. How many "
     "observations?",
     "ie_work_sampling_sample_size", R"({"proportion":0.25,"accuracy":0.05,"confidence":0.9})", nullptr},
    {"Work sampling study with an idle proportion of 0.4 and an accuracy of 0.03; we need to be 99% confident in "
     "the answer. How many observations?",
     "ie_work_sampling_sample_size", R"({"proportion":0.4,"accuracy":0.03,"confidence":0.99})", nullptr},
    // Guard: a percent before another adjective is no confidence level.
    {"Work sampling: estimated idle proportion 0.25 and accuracy 0.05; the crew is 80% efficient. How many "
     "observations?",
     "ie_work_sampling_sample_size", R"({"proportion":0.25,"accuracy":0.05})", "80%"},
};
// clang-format on

TEST(AskBoundConfidence, APercentBeforeTheLevelsAdjectiveIsTheLevel) {
  testing::written_failures(kConfidentPercents, true, "confidence levels said as confident");
}

}  // namespace
}  // namespace ask_bound_confidence_test
}  // namespace ie
