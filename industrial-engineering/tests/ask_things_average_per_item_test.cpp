// "Typos average 9 per report": the things counted are the subject of "average" and the number is
// their average per item, whatever the item is called. It goes into the one input that is an
// average count per item, as "an average of 9 typos per report" does.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_things_average_per_item_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kSubjectAverages[] = {
    {"Paint runs average 4.5 per door. What are the c chart limits?",
     "ie_c_chart_limits", R"({"c_bar":4.5})"},
    {"Solder bridges average 1.8 per board. Where do the c chart limits go?",
     "ie_c_chart_limits", R"({"c_bar":1.8})"},
    {"Knots average 1.2 per plank and each sample is 5 planks. Give the u chart limits.",
     "ie_u_chart_limits", R"({"u_bar":1.2,"units":5})"},
};

// Guards: the things written after the number (read before), a rate per unit of time, which is no
// count per item, and a count per item with no things named.
const MeantCase kGuards[] = {
    {"Our boards show an average of 1.8 solder bridges per board. What are the c chart limits?",
     "ie_c_chart_limits", R"({"c_bar":1.8})"},
    {"Defects average 3.5 per unit. c chart limits?",
     "ie_c_chart_limits", R"({"c_bar":3.5})"},
    {"Calls average 12 per hour. c chart limits?",
     "", R"({})", false},
};
// clang-format on

TEST(AskThingsAveragePerItem, TheSubjectNamesTheThingsCounted) {
  EXPECT_EQ(testing::failed_meant_cases(kSubjectAverages, false), 0u);
}
TEST(AskThingsAveragePerItem, GuardsStayAsRead) { EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u); }

}  // namespace
}  // namespace ask_things_average_per_item_test
}  // namespace ie
