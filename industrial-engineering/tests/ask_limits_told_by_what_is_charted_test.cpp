// Control limits asked with the plural alone ("between what limits should the leak fraction stay?")
// are the chart's limits where the question writes what the chart plots in words of that chart's
// own that its rivals on the same inputs do not share ("fraction" of the p chart, "number
// defective" of the np chart). Without such a word, or with the singular, the answer stays held.
#include <gtest/gtest.h>

#include <string>

#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_limits_told_by_what_is_charted_test {
namespace {

using qz::json::Value;
using testing::text_member;

using Answered = testing::AnsweredWithInputs;

// clang-format off
const Answered kToldApart[] = {
    {"Every day we test 250 seals and on average 2% of them leak. Between what limits should the daily leak fraction stay?",
     "ie_p_chart_limits", R"({"p_bar":0.02,"sample_size":250})"},
    {"We check 300 invoices a day and on average 4% of them are wrong. What limits should the daily fraction wrong "
     "stay between?",
     "ie_p_chart_limits", R"({"p_bar":0.04,"sample_size":300})"},
    {"Samples of 50, on average 6% defective. Between what limits should the number defective stay?",
     "ie_np_chart_limits", R"({"p_bar":0.06,"sample_size":50})"},
};

// The plural with no word telling the chart apart, or the singular: held back.
const char* const kStillHeld[] = {
    "We check 120 forms a day; on average 5% are defective. What are the limits?",
    "We check 120 forms a day; on average 5% are defective. Between what limits should it stay?",
    "Every day we test 250 seals and on average 2% of them leak. What is the limit for the daily leak fraction?",
};
// clang-format on

TEST(AskLimitsToldByWhatIsCharted, ThePluralWithTheChartsOwnWordIsItsLimits) {
  EXPECT_EQ(testing::answered_otherwise(kToldApart), 0u);
}

TEST(AskLimitsToldByWhatIsCharted, WithoutSuchAWordTheAnswerStaysHeld) {
  for (const char* q : kStillHeld) {
    const Value r = ask(q);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << q << "\n  " << qz::json::write(r).substr(0, 400);
  }
}

}  // namespace
}  // namespace ask_limits_told_by_what_is_charted_test
}  // namespace ie
