// "Due on days 8, 12 and 4": a unit of time written before the values it is the unit of. Where the
// other values are in the same unit ("jobs take 3, 6 and 2 days"), the word changes no value and
// the question is answered. Where they are in another ("take 30, 50 and 20 hours"), due days and
// hours of work are two units the sequence does not convert between: no answer, and the doubt says
// why, wherever in the question the words stand.
// Each answered row's value is worked out by the rule apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_unit_before_values_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// EDD on p = 2, 7, 4, 3 and d = 5, 14, 9, 6: order 1, 4, 3, 2 finishes 2, 5, 9, 16; lateness -3,
// -1, 0, 2: the largest is 2.
const AnsweredRow kSameUnit[] = {
    {"Sequence by earliest due date: jobs need 2, 7, 4 and 3 days and are due on days 5, 14, 9 and 6. Maximum lateness?",
     "ie_edd_sequence", "max_lateness", 2.0},
    {"Schedule by earliest due date: four jobs of 2, 7, 4 and 3 days, due on days 5, 14, 9 and 6. What is the maximum "
     "lateness?",
     "ie_edd_sequence", "max_lateness", 2.0},
};

const char* const kOtherUnit[] = {
    "Sequence by earliest due date: jobs need 20, 70, 40 and 30 hours and are due on days 5, 14, 9 and 6. Maximum "
    "lateness?",
    "Four jobs take 30, 50, 20 and 60 hours and are due on days 4, 12, 3 and 14. Using EDD, what is the maximum "
    "lateness?",
};

TEST(AskUnitBeforeValues, AUnitBeforeValuesAsTheOthersAreInIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kSameUnit) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskUnitBeforeValues, AnotherUnitBeforeValuesIsADoubt) {
  for (const char* question : kOtherUnit) {
    const Value r = ask(question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << question << "\n  " << message;
    EXPECT_NE(message.find("'days'"), std::string::npos) << question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_unit_before_values_test
}  // namespace ie
