// "Over the last four days: 50, 54, 48, 52": the past periods a list was counted over, as many as
// its values, say which observations they are, not a period any value is per; "last" there withholds
// no answer. Where the count differs from the values listed, or no list is placed ("demand over the
// last 2 weeks was 700"), the periods may be a total's, and the doubt stays.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_periods_a_list_was_counted_over_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Smoothing from 50 with alpha 0.2 over 50, 54, 48, 52: 50, 50.8, 50.24, 50.592.
// p chart: p-bar = (4 + 6 + 3 + 5 + 2) / (5 x 100) = 0.04; UCL = 0.04 + 3 sqrt(0.04 x 0.96 / 100).
const AnsweredRow kAnswered[] = {
    {"Orders over the last four days: 50, 54, 48, 52. Alpha 0.2 and a starting forecast of 50. Next day's forecast?",
     "ie_exponential_smoothing", "forecast", 50.592},
    {"Defectives in samples of 100 over the last five days: 4, 6, 3, 5, 2. p chart limits?", "ie_p_chart_from_samples",
     "ucl", 0.04 + 3.0 * 0.019595917942265423},
};

const char* const kUnanswered[] = {
    // A total over two weeks is no demand per day.
    "Demand over the last 2 weeks was 700 units and the lead time is 3 days. Reorder point?",
    // Six days named, four values listed: which periods the values are is not what the words say.
    "Orders over the last six days: 50, 54, 48, 52. Alpha 0.2 and a starting forecast of 50. Next day's forecast?",
};

TEST(AskPeriodsAListWasCountedOver, PastPeriodsAsManyAsTheValuesWithholdNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskPeriodsAListWasCountedOver, PastPeriodsOfATotalOrOfAnotherCountKeepTheirDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_periods_a_list_was_counted_over_test
}  // namespace ie
