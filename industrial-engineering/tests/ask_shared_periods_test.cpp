// A period written beside each of two values whose ratio the capability takes ("480 minutes
// available per shift and 240 units per shift") cancels in that ratio: it is no word the question
// asks about, whether or not it is a calendar unit. Where the values are per different periods, or
// only one of them names its period, the period can change the answer: the question is not
// answered and the doubt names it.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_shared_periods_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Takt time = available time / demand over the same period.
const AnsweredRow kShared[] = {
    {"Takt time for 480 minutes available per shift and demand of 240 units per shift", "ie_takt_time", "cycle_time", 2.0},
    {"We have 480 minutes of production a day and must ship 240 units a day. Takt time?", "ie_takt_time", "cycle_time", 2.0},
    {"The cell has 420 minutes available per shift and the customer orders 140 units per shift. What takt time do we need?",
     "ie_takt_time", "cycle_time", 3.0},
    {"Takt time when 960 minutes are available per day and we must deliver 320 units per day?", "ie_takt_time",
     "cycle_time", 3.0},
};

// A period named beside one value only, or different periods: it stays a doubt, named.
struct Doubted {
  const char* question;
  const char* word;
};

const Doubted kNotShared[] = {
    {"Takt time: 420 minutes available per shift, demand 1,050 units per week?", "shift"},
    {"The line has 420 minutes available per shift and the demand is 210 units. Takt time?", "shift"},
    {"We have 480 minutes of production per shift and must ship 240 units a day. Takt time?", "shift"},
};

TEST(AskSharedPeriods, APeriodBothValuesOfARatioShareCancels) {
  size_t failed = 0;
  for (const AnsweredRow& row : kShared) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskSharedPeriods, APeriodOfOneValueOnlyIsStillADoubt) {
  for (const Doubted& row : kNotShared) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_shared_periods_test
}  // namespace ie
