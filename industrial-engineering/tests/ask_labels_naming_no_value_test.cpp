// Labels a question writes beside its values that change none of them: the name of a day of the week
// or of a month saying which day or month a value is of ("Saturday demand averages 120", "on Fridays
// we inspect 200 welds"). They withhold no answer. A day's name after a word making it the period
// of a rate ("40 every Saturday", "300 per Monday") can scale a value, and keeps its doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_labels_naming_no_value_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Newsvendor, no salvage: critical ratio (5 - 2) / 5 = (3 - 1.2) / 3 = 0.6, z = 0.25334710313579978;
// 120 + 20 z = 125.066942062716; 180 + 30 z = 187.600413094074.
// p chart: 0.03 + 3 sqrt(0.03 x 0.97 / 200) = 0.06618701424544446.
const AnsweredRow kAnswered[] = {
    {"How many cakes should the bakery bake for Saturday? Each costs $2 to make and sells for $5, unsold ones are "
     "thrown away, and Saturday demand averages 120 with a standard deviation of 20.",
     "ie_newsvendor_normal", "Q", 125.066942062716},
    {"Monday demand averages 180 with a standard deviation of 30. Each paper costs $1.20 and sells for $3, and "
     "unsold ones are thrown away. How many papers should we stock?",
     "ie_newsvendor_normal", "Q", 187.600413094074},
    {"On Fridays we inspect 200 welds and on average 3% of them fail. p chart limits?", "ie_p_chart_limits", "ucl",
     0.06618701424544446},
};

// Guard rows: the word can change a value here, and the question stays unanswered.
const char* const kUnanswered[] = {
    // A day after "every" is the period the amount is per: no annual demand.
    "We sell 40 cakes every Saturday. Ordering costs $30 and holding a cake costs $1 a year. EOQ?",
    // Nor after "a".
    "We sell 40 cakes a Saturday. Ordering costs $30 and holding a cake costs $1 a year. EOQ?",
    // Nor after "per".
    "Demand is 300 units per Monday, the lead time is 4 days and safety stock is 50. Reorder point?",
};

TEST(AskLabelsNamingNoValue, ALabelNamingNoValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskLabelsNamingNoValue, TheSameWordWhereItCanChangeAValueKeepsItsDoubt) {
  for (const char* question : kUnanswered) {
    const Value r = ask(question);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << question << "\n  " << text_member(r, "message");
  }
}

}  // namespace
}  // namespace ask_labels_naming_no_value_test
}  // namespace ie
