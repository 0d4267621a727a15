// A series of weights written one end first and the rest after "then" ("weights 0.1 on the oldest
// week, then 0.2, 0.3 and 0.4") is one list: the value before "then" is its first item. Only a value
// whose words name an end of the series, or none, heads the list after "then"; another value said
// before "and then" stays its own.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_list_after_then_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"Demand over the last four weeks was 310, 295, 330 and 340, oldest first. Weights 0.1 on the oldest week, then 0.2, 0.3 and 0.4. Weighted moving average forecast?",
     "ie_weighted_moving_average", R"({"data": [310, 295, 330, 340], "weights": [0.1, 0.2, 0.3, 0.4]})"},
    {"Sales for the last three months, oldest to newest: 52, 61, 58. Use weights of 0.2 for the oldest month, then 0.3 and 0.5. Weighted moving average?",
     "ie_weighted_moving_average", R"({"data": [52, 61, 58], "weights": [0.2, 0.3, 0.5]})"},
    {"Quarterly demand was 120, 135, 128 and 140 from oldest to newest; weight 0.1 on the earliest quarter, then 0.2, 0.3 and 0.4 on the latest. Forecast with a weighted moving average.",
     "ie_weighted_moving_average", R"({"data": [120, 135, 128, 140], "weights": [0.1, 0.2, 0.3, 0.4]})"},
    {"Weighted moving average of 40, 44, 47 and 45, oldest first, with weights 0.1, then 0.2, 0.3 and 0.4.",
     "ie_weighted_moving_average", R"({"data": [40, 44, 47, 45], "weights": [0.1, 0.2, 0.3, 0.4]})"},
    // Guard: a value of its own before "and then".
    {"Use alpha 0.3 and then 40, 44, 47, 45 and 50 as the demand. Exponential smoothing forecast?",
     "ie_exponential_smoothing", R"({"data": [40, 44, 47, 45, 50], "alpha": 0.3})"},
};
// clang-format on

TEST(AskListAfterThen, TheValueBeforeThenHeadsTheList) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_list_after_then_test
}  // namespace ie
