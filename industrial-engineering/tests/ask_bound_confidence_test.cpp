// The confidence level written on the bound it is of: "the 90% lower bound on MTBF", "two-sided 80%
// limits", "MTBF lower limit at 95%". A percent right before a bound, a limit or an interval (its
// sides and "confidence" between them), or after one with "at", is that bound's confidence level;
// a percent said of anything else stays unplaced.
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

}  // namespace
}  // namespace ask_bound_confidence_test
}  // namespace ie
