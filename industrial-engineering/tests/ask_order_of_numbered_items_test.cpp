// A range of item numbers saying the order the items go in ("the jobs go in order 1 to 3" beside
// "job 1 ...; job 2 ...; job 3 ..."): it numbers the items from the first to the last in the order
// they are written, states no value, and withholds no answer. A range that starts past the first
// item or reaches past the last one numbered is no such order and stays unread.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"

namespace ie {
namespace ask_order_of_numbered_items_test {
namespace {

using testing::AnsweredRow;

// Flow shop, jobs in the order 1, 2, 3 on machines 1 and 2:
//   6, 2 / 1, 4 / 3, 5: machine 1 ends 6, 7, 10; machine 2 ends 8, 12, 17.
//   2, 7 / 5, 3 / 4, 4: machine 1 ends 2, 7, 11; machine 2 ends 9, 12, 16.
const AnsweredRow kAnswered[] = {
    {"Job 1 needs 6 and 2 h, job 2 needs 1 and 4 h, job 3 needs 3 and 5 h on the two machines, and the jobs go in "
     "order 1 to 3. Makespan?",
     "ie_flow_shop_makespan", "makespan", 17.0},
    {"Two machines; the jobs go through them in the order 1 to 3. Job 1: 2, 7 h; job 2: 5, 3 h; job 3: 4, 4 h. "
     "Makespan?",
     "ie_flow_shop_makespan", "makespan", 16.0},
};

const char* const kUnanswered[] = {
    "Two machines; the jobs go through them in the order 2 to 4. Job 1: 2, 7 h; job 2: 5, 3 h; job 3: 4, 4 h. "
    "Makespan?",
    "Two machines; the jobs go through them in the order 1 to 4. Job 1: 2, 7 h; job 2: 5, 3 h; job 3: 4, 4 h. "
    "Makespan?",
};

TEST(AskOrderOfNumberedItems, ARangeNumberingTheItemsInOrderWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskOrderOfNumberedItems, ARangeBeyondTheItemsNumberedStaysUnread) { testing::expect_unanswered(kUnanswered); }

}  // namespace
}  // namespace ask_order_of_numbered_items_test
}  // namespace ie
