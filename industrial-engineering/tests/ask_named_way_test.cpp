// A way of working named in the question: "by Moore's rule", "with the ranked positional weight
// method", "by the usual method", "as a rule". Where the words before "rule" or "method" are the
// capability's own, or name nothing, it is the capability's own way and changes no value: the
// question is answered. Where they name a way the capability does not hold ("the critical ratio
// rule" beside a count of late jobs), the way may be another capability's: no answer by this one.
// Each answered row's value is worked out by the procedure apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_named_way_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Moore-Hodgson on p = 4, 7, 2, 5, d = 6, 12, 5, 14: EDD order 3, 1, 2, 4 finishes 2, 6, 13: job 2
// is late and the longest so far, dropped; job 4 ends at 11. One late job.
// Ranked positional weight on t = 4, 6, 5, 3 with 1 before 2 and 3, both before 4, cycle 10:
// weights 18, 9, 8, 3; stations {1, 2} (10) and {3, 4} (8): efficiency 18 / (2 x 10) = 0.9.
// Order cost: 6,000 / 500 x 50 + 500 / 2 x 2 = 600 + 500 = 1,100 a year.
const AnsweredRow kOwnWay[] = {
    {"Minimise the number of late jobs with Moore's rule: processing times 4, 7, 2, 5; due dates 6, 12, 5, 14.",
     "ie_moore_hodgson", "number_late", 1.0},
    {"Minimise the number of late jobs by the usual method: processing times 4, 7, 2, 5; due dates 6, 12, 5, 14.",
     "ie_moore_hodgson", "number_late", 1.0},
    {"Balance this line with the ranked positional weight method, cycle time 10 min. Tasks 1 to 4 take 4, 6, 5 and 3 "
     "min; 1 comes before 2 and 3, and 2 and 3 come before 4. Line efficiency?",
     "ie_ranked_positional_weight", "efficiency", 0.9},
    {"As a rule we order 500 units at a time. Annual demand 6,000, ordering cost $50 per order, holding $2 per unit "
     "per year. Annual inventory cost?",
     "ie_inventory_total_cost", "total_cost", 1100.0},
};

struct OtherWay {
  const char* question;
  const char* not_key;  // the capability that must not answer it
};

const OtherWay kOtherWay[] = {
    {"Minimise the number of late jobs by the critical ratio rule: processing times 4, 7, 2, 5; due dates 6, 12, 5, 14.",
     "ie_moore_hodgson"},
    {"Balance the line by the longest task time rule: task 1 = 4, task 2 = 6, task 3 = 5, task 4 = 3. 1->2, 1->3, "
     "2->4, 3->4. Cycle time 10 min. How many stations?",
     "ie_ranked_positional_weight"},
};

TEST(AskNamedWay, TheCapabilitysOwnWayIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kOwnWay) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskNamedWay, AWayOfWordsTheCapabilityDoesNotHoldIsNotAnsweredByIt) {
  for (const OtherWay& row : kOtherWay) {
    const Value r = ask(row.question);
    EXPECT_FALSE(text_member(r, "outcome") == "SOLVED" && text_member(r, "capability") == row.not_key)
        << row.question << "\n  " << text_member(r, "message");
  }
}

}  // namespace
}  // namespace ask_named_way_test
}  // namespace ie
