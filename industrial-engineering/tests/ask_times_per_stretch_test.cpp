// "Fails 3 times per 100,000 hours" states a count in a stretch of time, as "3 failures per 100,000
// hours" does: a rate of 3 per 100,000 hours, never 3 per some unit the question does not write.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_times_per_stretch_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kTimesPerStretch[] = {
    {"A relay fails 3 times per 100,000 hours. What is its reliability over 2,000 hours?",
     "ie_exponential_reliability", R"({"failure_rate":3e-05,"time":2000})"},
    {"The controller fails about 4 times per 1,000,000 hours. What is its reliability over 10,000 hours?",
     "ie_exponential_reliability", R"({"failure_rate":4e-06,"time":10000})"},
    {"A pump fails 5 times every 10,000 hours. What is its reliability over 400 hours?",
     "ie_exponential_reliability", R"({"failure_rate":0.0005,"time":400})"},
};

// Guards: a count of times in one unit of time, and the count named by its own noun.
const MeantCase kGuards[] = {
    {"The valve fails 3 times a year. What is its reliability over 2 years?",
     "ie_exponential_reliability", R"({"failure_rate":3,"time":2})"},
    {"A relay has 2 failures per 100,000 hours. What is its reliability over 500 hours?",
     "ie_exponential_reliability", R"({"failure_rate":2e-05,"time":500})"},
};
// clang-format on

TEST(AskTimesPerStretch, ACountOfTimesPerStretchIsARate) { EXPECT_EQ(testing::failed_meant_cases(kTimesPerStretch, false), 0u); }
TEST(AskTimesPerStretch, GuardsStayAsRead) { EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u); }

}  // namespace
}  // namespace ask_times_per_stretch_test
}  // namespace ie
