// A word the dictionaries do not hold may still be written of words they do: a verb with a prefix of
// doing again or undoing ("resequenced", "deburred"), or two nouns run together ("toolroom",
// "shopfloor"). Where the verb names no quantity, and the last noun names a thing and no measure,
// the word cannot change a value beside it and keeps no answer back. Where a piece is a unit, a
// period or a quantity ("crewhours", "restacked"), the word may still say what a value is counted in,
// and the doubt stays.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"

namespace ie {
namespace ask_run_together_words_test {
namespace {

using testing::AnsweredRow;

const AnsweredRow kAnswered[] = {
    // Balance efficiency = sum of task times / (stations x cycle) = 110 / (4 x 50).
    {"We resequenced the line: cycle time 50 s, 4 stations, task times 14 22 30 19 25 s. What's the balance "
     "efficiency?",
     "ie_line_efficiency", "efficiency", 110.0 / 200.0},
    // 21 + 16 + 24 + 9 = 70 seconds of work over 3 stations at 30 s.
    {"Notes off the shopfloor: the cell runs 3 stations at a 30 s cycle with tasks of 21, 16, 24 and 9 s. Balance "
     "efficiency?",
     "ie_line_efficiency", "efficiency", 70.0 / 90.0},
};

// Questions of a sequence: answered by the capability, whatever the order it gives.
struct SequencedRow {
  const char* question;
  const char* capability;
};

const SequencedRow kSequenced[] = {
    {"Each housing is turned and then deburred: turning takes 4, 7, 3 and 6 h, deburring 5, 2, 6 and 3 h. Which order "
     "finishes soonest?",
     "ie_johnson_two_machine"},
    {"Off the toolroom board: orders K to N need 2, 6, 3 and 5 days and are due in 6, 9, 4 and 15 days. Sequence them "
     "by critical ratio, lowest first.",
     "ie_dispatching_rule"},
};

// Guard rows: a run-together word with a unit or a period in it, a prefixed verb of a quantity, and a
// word that splits into nothing the dictionaries hold, beside a value: each may say what the value is
// counted in, and the question is not answered.
const char* const kStillDoubted[] = {
    "The first frame took 30 crewhours and the learning rate is 85%. How long does the 8th frame take?",
    "Demand is 60 parts an hour, lead time 3 hours, safety 10%, restacked 20 parts to a tote. How many kanban cards?",
    "The zorbel averages 503 ml with a std dev of 1.8 ml against limits of 495 and 510 ml. What is the Cpk?",
};

TEST(AskRunTogetherWords, AWordOfKnownPiecesNamingNoMeasureKeepsNoAnswerBack) {
  for (const AnsweredRow& row : kAnswered) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
  for (const SequencedRow& row : kSequenced) {
    const qz::json::Value r = ie::ask(row.question);
    EXPECT_EQ(testing::text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << testing::text_member(r, "message");
    EXPECT_EQ(testing::text_member(r, "capability"), row.capability) << row.question;
  }
}

TEST(AskRunTogetherWords, AWordThatMayNameAUnitOrAPeriodKeepsTheAnswerBack) { testing::expect_unanswered(kStillDoubted); }

}  // namespace
}  // namespace ask_run_together_words_test
}  // namespace ie
