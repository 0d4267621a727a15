// On a c chart the average count of defects is named by the chart's own words for a defect (flaws,
// scratches, blemishes, defects); the size of the stretch counted over ("per 8 square metres of
// glass") is the inspection unit, never the average. A count of the units inspected stays unread.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_defect_count_average_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kDefectAverage[] = {
    {"Our inspectors find about 4.1 scratches per roof tile on average. c-chart limits?",
     "ie_c_chart_limits", R"({"c_bar":4.1})", nullptr},
    {"Blemishes per square foot of veneer average 1.9. Give me the c chart limits.",
     "ie_c_chart_limits", R"({"c_bar":1.9})", nullptr},
    {"Per 20 metres of hose, defects have averaged 6.3. Where do the c chart limits go?",
     "ie_c_chart_limits", R"({"c_bar":6.3})", nullptr},
    // Guards: an average its notation names; a count of the units inspected beside a defect word;
    // the size of the stretch counted over, which never goes into the average (both values stay
    // unread there, with the chart's defect word or another).
    {"c chart with c-bar = 7.5. What are the limits?",
     "ie_c_chart_limits", R"({"c_bar":7.5})", nullptr},
    {"Scratches turned up on 25 roof tiles last week. c chart limits?",
     "ie_c_chart_limits", R"({})", nullptr},
    {"Scratches per 8 square metres of glass have averaged 4.4. c chart limits?",
     "ie_c_chart_limits", R"({})", nullptr},
    {"Dents per 12 square feet of hull have averaged 3.3. c chart limits?",
     "ie_c_chart_limits", R"({})", nullptr},
};
// clang-format on

TEST(AskDefectCountAverage, TheChartsDefectWordsNameTheAverageCount) {
  testing::written_failures(std::span<const Written>(kDefectAverage), true, "defect average");
}

}  // namespace
}  // namespace ask_defect_count_average_test
}  // namespace ie
