// A verb one of whose lesser noun senses is a period ("run", "go") names no period where it stands
// as the verb of the thing priced: "wax and wick run $4.50 a candle", "every pie goes for $6". The
// period a break-even volume is asked per is then the one the fixed costs are stated per, and the
// volume is answered; a period no stated value is per still leaves it unanswered.
#include <gtest/gtest.h>

#include <span>

#include "answered_rows.h"

namespace ie {
namespace ask_verbs_of_priced_things_test {
namespace {

using testing::AnsweredRow;

// clang-format off
// Break-even units F / (p - v), worked out by hand.
const AnsweredRow kPricedByTheirVerbs[] = {
    // Two subjects joined by "and" take the plural verb.
    {"Each lamp sells for $40, glass and wire run $22 a lamp, and fixed overhead is $6,000 a month. Break-even volume per month?",
     "ie_break_even", "break_even_units", 6000.0 / 18.0},
    // "every" opens the subject as "each" does.
    {"Our stall pays $1,800 a month in rent whatever happens. Every pie goes for $6 and eats up $2.40 of ingredients. How many pies each month just to cover costs?",
     "ie_break_even", "break_even_units", 500.0},
    {"Every ticket goes for $25, the variable cost is $10 a guest and fixed costs are $3,000 a month. Break-even volume per month?",
     "ie_break_even", "break_even_units", 200.0},
};

// The volume asked per a period no stated value is per.
const char* const kOtherPeriod[] = {
    "Each lamp sells for $40, glass and wire run $22 a lamp, and fixed overhead is $6,000 a month. Break-even volume per week?",
    "Every ticket goes for $25, the variable cost is $10 a guest and fixed costs are $3,000 a month. Break-even volume per week?",
    "Our stall pays $1,800 a year in rent whatever happens. Every pie goes for $6 and eats up $2.40 of ingredients. How many pies each month just to cover costs?",
};
// clang-format on

TEST(AskVerbsOfPricedThings, AVerbOfThePricedThingNamesNoPeriod) {
  size_t wrong = 0;
  for (const AnsweredRow& row : kPricedByTheirVerbs) wrong += !testing::answered_as_meant(row);
  EXPECT_EQ(wrong, 0u);
}

TEST(AskVerbsOfPricedThings, AVolumePerAnotherPeriodStaysUnanswered) {
  testing::expect_unanswered(std::span<const char* const>(kOtherPeriod));
}

}  // namespace
}  // namespace ask_verbs_of_priced_things_test
}  // namespace ie
