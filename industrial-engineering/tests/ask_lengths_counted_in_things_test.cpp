// A length of use counted in things ("2,000 cycles", "800 operations", "1,500 landings") is no
// length of time. It is never placed into a time an input states in hours (an MTBF, an MTTR): the
// input is left empty and the value named. Into a time in any unit (a Weibull life) it goes as its
// own unit, where the question's other times count the same things; beside a time written in a
// unit of time ("reliability at 500 hours") the two are in no one unit, and nothing stated brings
// a count of uses into hours: it is not placed, and the reading says why.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_lengths_counted_in_things_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"MTBF of 2,000 cycles and MTTR of 4 hours. Availability?", "ie_availability", R"({"mttr": 4})", false},
    {"MTBF 800 operations, MTTR 2 hours. Availability?", "ie_availability", R"({"mttr": 2})", false},
    {"MTBF is 1,500 landings and MTTR is 8 hours. Availability?", "ie_availability", R"({"mttr": 8})", false},
    {"Mean time between failures is 12,000 miles and mean time to repair is 6 hours. Inherent availability?",
     "ie_availability", R"({"mttr": 6})", false},
    {"Gear life is Weibull with a shape of 2 and a characteristic life of 20,000 cycles. What is the reliability at 500 hours?",
     "ie_weibull_reliability", R"({"shape": 2, "time": 500})", false},
    // Both in hours; every life in cycles.
    {"MTBF 500 hours and MTTR 4 hours. Availability?", "ie_availability", R"({"mtbf": 500, "mttr": 4})", true},
    {"We ran 6 bearings to failure: 410, 820, 1150, 1600, 2100 and 2900 cycles. Estimate Weibull beta and eta by median rank regression.",
     "ie_weibull_median_rank_regression", R"({"failure_times": [410, 820, 1150, 1600, 2100, 2900]})", true},
    {"Weibull shape 2, scale 20,000 cycles, failure-free life 2,000 cycles. What is the reliability at a mission time of 5,000 cycles?",
     "ie_weibull_reliability", R"({"shape": 2, "scale": 20000, "location": 2000, "time": 5000})", false},
};
// clang-format on

TEST(AskLengthsCountedInThings, ACountOfUsesIsNoTimeInHours) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_lengths_counted_in_things_test
}  // namespace ie
