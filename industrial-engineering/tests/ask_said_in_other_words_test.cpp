// A doubt is kept only where a word can change what is answered. A question that says the rule
// telling one capability from another in other words than its name ("biggest task first" of the
// largest candidate rule, "redundant" units of a parallel system, aisles in a rectangular grid of a
// rectilinear distance) has said which one is meant; and a list whose own noun is a unit of time
// ("hours 50, 41, 33") is the one list input of times, beside a list named by its own input. Where
// the question leaves the choice open, the doubt stays.
// Each answered row's value is worked out by hand, apart from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "answer_output.h"
#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"
#include "same_inputs.h"

namespace ie {
namespace ask_said_in_other_words_test {
namespace {

using qz::json::Value;
using testing::text_member;

using Answered = testing::AnsweredWithInputs;

struct Withheld {
  const char* question;
  const char* why;  // a piece of the reason the answer is held back
};

// clang-format off
const Answered kTold[] = {
    // Largest first: station 1 takes 12 and 9 (21; 14 does not fit in 30), station 2 takes 14 and 7:
    // 2 stations, E = 42 / (2 x 30).
    {"Balance the line biggest task first with a 30 s cycle time: task times are 12, 9, 14 and 7 s; 1 precedes 2, 2 "
     "precedes 3 and 3 precedes 4.",
     "ie_largest_candidate_rule", R"({"task_times":[12,9,14,7],"precedence":[[1,2],[2,3],[3,4]],"cycle_time":30})",
     "efficiency", 0.7},
    // Redundant units work in parallel: 1 - 0.08 x 0.12.
    {"Two redundant fans with reliabilities 0.92 and 0.88 cool the cabinet. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities":[0.92,0.88]})", "reliability", 0.9904},
    // Aisles in a rectangular grid measure distance along them: the weighted median of x is 4 (loads 10
    // at 2 and 20 at 4 reach 30 of 55).
    {"Presses stand at (2, 3), (7, 1) and (4, 6) and make 10, 25 and 20 trips a day to the crib; the aisles form a "
     "rectangular grid. Best spot for the crib?",
     "ie_rectilinear_location", R"({"x":[2,7,4],"y":[3,1,6],"weights":[10,25,20]})", "x", 4.0},
    {"Presses stand at (2, 3), (7, 1) and (4, 6) and make 10, 25 and 20 trips a day to the crib; the aisles run at "
     "right angles. Best spot for the crib?",
     "ie_rectilinear_location", R"({"x":[2,7,4],"y":[3,1,6],"weights":[10,25,20]})", "x", 4.0},
    // The list after "hours" is the times, beside the units named by their own input.
    {"units 2, 4, 8; hours 50, 41, 33. Estimate the learning rate.",
     "ie_learning_curve_fit", R"({"units":[2,4,8],"times":[50,41,33]})", nullptr, 0.0},
    {"Units 1, 3, 6 and 12; hours 64, 48, 40 and 33. Fit a learning curve.",
     "ie_learning_curve_fit", R"({"units":[1,3,6,12],"times":[64,48,40,33]})", nullptr, 0.0},
    // A chain fails with its weakest link: the units are in series, 0.95 x 0.97 x 0.99 x 0.9.
    {"Four links in a chain, R = 0.95, 0.97, 0.99, 0.9. R_system?",
     "ie_series_reliability", R"({"reliabilities":[0.95,0.97,0.99,0.9]})", "reliability", 0.8210565},
    // Beside the weights named by their input, with words giving the lists their order in time, the
    // one list left is the series: 0.1 x 420 + 0.3 x 450 + 0.6 x 470.
    {"Weights oldest to newest 0.1, 0.3, 0.6. Visits over the last three days were 420, 450 and 470 (oldest first). "
     "Forecast tomorrow.",
     "ie_weighted_moving_average", R"({"data":[420,450,470],"weights":[0.1,0.3,0.6]})", "forecast", 459.0},
    // 0.1 x 80 + 0.3 x 95 + 0.6 x 90.
    {"Weights newest to oldest 0.6, 0.3 and 0.1; orders, oldest first, 80, 95 and 90. Weighted moving average "
     "forecast?",
     "ie_weighted_moving_average", R"({"data":[80,95,90],"weights":[0.1,0.3,0.6]})", "forecast", 90.5},
};

// The same questions without the words that tell: the choice stays open.
const Withheld kStillOpen[] = {
    {"Balance the line with a 30 s cycle time: task times are 12, 9, 14 and 7 s; 1 precedes 2, 2 precedes 3 and 3 "
     "precedes 4.", "which tells this capability from"},
    {"Two fans with reliabilities 0.92 and 0.88 cool the cabinet. System reliability?",
     "which tells this capability from"},
    {"Presses stand at (2, 3), (7, 1) and (4, 6) and make 10, 25 and 20 trips a day to the crib. Best spot for the "
     "crib?", "which tells this capability from"},
    {"units 2, 4, 8; 50, 41, 33. Estimate the learning rate.", "which list is which"},
    {"Units 1, 3, 6 and 12; 64, 48, 40 and 33. Fit a learning curve.", "which list is which"},
    {"Weights 0.1, 0.3, 0.6. Visits over the last three days were 420, 450 and 470. Forecast tomorrow.",
     "which list is which"},
};

// A unit of time that counts the periods the lists cover ("past three weeks") is no unit of either
// list's items: it names neither, and neither is placed by it.
const char* const kSpanOfPeriods[] = {
    "Past three weeks: 210, 190, 205 and 200, 196, 199. What is the bias?",
    "Over the last four days: 31, 35, 30, 33 and 30, 30, 34, 34. Tracking signal?",
};
// clang-format on

TEST(AskSaidInOtherWords, WordsThatSayTheRuleTellTheCapabilityApart) {
  EXPECT_EQ(testing::answered_otherwise(kTold), 0u);
}

TEST(AskSaidInOtherWords, WithoutThemTheChoiceStaysOpen) {
  for (const Withheld& row : kStillOpen) {
    const Value r = ask(row.question);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question;
    EXPECT_NE(text_member(r, "message").find(row.why), std::string::npos) << row.question << "\n  " << text_member(r, "message");
  }
}

TEST(AskSaidInOtherWords, ACountedUnitOfTimeNamesNoList) {
  for (const char* question : kSpanOfPeriods) {
    const Value r = ask(question);
    const Value* inputs = r.find("inputs");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << question;
    EXPECT_TRUE(!inputs || !inputs->is_object() || inputs->size() == 0) << question << "\n  " << text_member(r, "message");
  }
}

}  // namespace
}  // namespace ask_said_in_other_words_test
}  // namespace ie
