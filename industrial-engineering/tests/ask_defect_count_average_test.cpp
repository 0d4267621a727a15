// On a c chart the average count of defects is named by the chart's own words for a defect (flaws,
// scratches, blemishes, defects); the size of the stretch counted over ("per 8 square metres of
// glass") is the inspection unit, never the average, and where it is the only size named the
// average is the count per that unit. A count of the units inspected stays unread.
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
    // The size of the stretch counted over, the only size named, is the inspection unit: the
    // average is the count per that unit, and the size goes into no input.
    {"Scratches per 8 square metres of glass have averaged 4.4. c chart limits?",
     "ie_c_chart_limits", R"({"c_bar":4.4})", nullptr},
    {"Dents per 12 square feet of hull have averaged 3.3. c chart limits?",
     "ie_c_chart_limits", R"({"c_bar":3.3})", nullptr},
    // Guards: an average its notation names; a count of the units inspected beside a defect word;
    // an average over one size with the chart asked over another, which is the count of neither
    // (both sizes and the average stay unread).
    {"c chart with c-bar = 7.5. What are the limits?",
     "ie_c_chart_limits", R"({"c_bar":7.5})", nullptr},
    {"Scratches turned up on 25 roof tiles last week. c chart limits?",
     "ie_c_chart_limits", R"({})", nullptr},
    {"Scratches per 8 square metres of glass have averaged 4.4. What are the c chart limits per 10 square metres?",
     "ie_c_chart_limits", R"({})", "4.4"},
    {"Dents per 12 square feet of hull have averaged 3.3; the chart is kept per 20 square feet. c chart limits?",
     "ie_c_chart_limits", R"({})", "3.3"},
};
// clang-format on

TEST(AskDefectCountAverage, TheChartsDefectWordsNameTheAverageCountPerInspectionUnit) {
  testing::written_failures(std::span<const Written>(kDefectAverage), true, "defect average");
}

}  // namespace
}  // namespace ask_defect_count_average_test
}  // namespace ie
