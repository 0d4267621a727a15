// A life counted in uses, not in time: where every length of life the question writes counts one
// thing ("a characteristic life of 60,000 cycles"), the count of that thing a result is asked at
// ("R at 25,000 cycles") is the time the capability takes, in the same unit as the life. Where a
// value writes a time or a rate per unit of time ("5,000 hours", "0.0004 per hour"), a count of uses
// is no time in that unit and fills nothing.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_point_of_use_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kPointsOfUse[] = {
    {"Valve seats wear out following a Weibull with shape 1.9 and characteristic life 60,000 cycles. What is R at 25,000 cycles?",
     "ie_weibull_reliability", R"({"shape":1.9,"scale":60000,"time":25000})", nullptr},
    {"Weibull life: shape 3.1, characteristic life 12,000 operations. Reliability at 8,000 operations?",
     "ie_weibull_reliability", R"({"shape":3.1,"scale":12000,"time":8000})", nullptr},
};
const Written kUsesBesideTimes[] = {
    {"A sensor fails at a constant rate of 0.0004 per hour. What is its reliability at 700 cycles?",
     "ie_exponential_reliability", R"({"failure_rate":0.0004})", "700"},
    {"Weibull with shape 2 and characteristic life 5,000 hours. What is R at 1,200 cycles?",
     "ie_weibull_reliability", R"({"shape":2,"scale":5000})", "1,200"},
};
// clang-format on

TEST(AskPointOfUse, ACountOfUsesAskedAtIsTheTimeWhereTheLifeCountsThem) {
  testing::written_failures(std::span<const Written>(kPointsOfUse), true, "points of use");
}

TEST(AskPointOfUse, ACountOfUsesBesideATimeFillsNothing) {
  testing::written_failures(std::span<const Written>(kUsesBesideTimes), true, "uses beside times");
}

}  // namespace
}  // namespace ask_point_of_use_test
}  // namespace ie
