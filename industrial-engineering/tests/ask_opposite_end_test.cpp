// A result asked for at the other end of its scale is no result the capability gives: "which site
// has the highest cost" is not answered with the cheapest site. Asked at its own end, or where
// another result of the capability stands at the asked end (a chart's lower and upper limits), the
// question is answered as before.
// Each answered row's value is worked out by hand, apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"

namespace ie {
namespace ask_opposite_end_test {
namespace {

const char* const kOtherEnd[] = {
    "Site X costs $200k a year to run plus $4 a unit; site Y costs $150k plus $6 a unit. At 20,000 units a year, "
    "which site has the highest cost?",
    "Site A costs $120k a year plus $5 a unit, site B $70k plus $8 a unit. We expect 25,000 units a year. Which site "
    "has the maximum cost?",
};

TEST(AskOppositeEnd, TheOtherEndOfTheResultIsNotAnswered) { testing::expect_unanswered(kOtherEnd); }

// Costs at 20,000: X 200k + 80k = 280k, Y 150k + 120k = 270k: Y (site 2) is cheaper.
// c chart, c-bar = 9: limits 9 +/- 3 x 3 = 0 and 18; the lower one is given first.
const testing::AnsweredRow kOwnEnd[] = {
    {"Site X costs $200k a year to run plus $4 a unit; site Y costs $150k plus $6 a unit. At 20,000 units a year, "
     "which site has the lowest cost?",
     "ie_location_cost_volume", "best_site", 2.0},
    {"Defects per panel average 9 (c chart). What are the lower and upper control limits?", "ie_c_chart_limits", "lcl",
     0.0},
};

TEST(AskOppositeEnd, TheResultsOwnEndIsAnswered) {
  for (const testing::AnsweredRow& row : kOwnEnd) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
}

}  // namespace
}  // namespace ask_opposite_end_test
}  // namespace ie
