// The fixed cost of an order, written by what it is paid for or the act that incurs it: a purchase
// order (a PO) raised or placed, a delivery's fee, its paperwork. The words name the input as its
// name would; a cost of each unit, or a cost with no such word beside it, stays unplaced.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_order_cost_words_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// EOQ: sqrt(2 x 6,000 x 75 / 3) = sqrt(300,000) = 547.72255...
// EOQ: sqrt(2 x 4,500 x 40 / 1.25) = sqrt(288,000) = 536.65631...
// EOQ: sqrt(2 x 7,200 x 55 / 2.2) = sqrt(360,000) = 600.
// EOQ: sqrt(2 x 24,000 x 30 / 6) = sqrt(240,000) = 489.89794... (2,000 a month, $0.50 a month to hold)
// EOQ: sqrt(2 x 3,600 x 90 / 4) = sqrt(162,000) = 402.49223...
const AnsweredRow kAnswered[] = {
    {"Setting up each order costs $75, we sell 6,000 units a year and holding a unit costs $3 a year. EOQ?", "ie_eoq",
     "Q", 547.7225575051661},
    {"Every delivery from the mill carries a $40 fee. We use 4,500 sacks a year and keeping a sack for a year costs "
     "$1.25. Economic order quantity?",
     "ie_eoq", "Q", 536.6563145999495},
    {"Raising a PO costs $55 in paperwork, we use 7,200 bags a year and holding a bag costs $2.20 a year. EOQ?", "ie_eoq",
     "Q", 600.0},
    {"We go through 2,000 cans of paint a month; each PO costs $30 to raise and holding a can costs $0.50 a month. "
     "EOQ?",
     "ie_eoq", "Q", 489.89794855663564},
    {"The paperwork for each order comes to $90, we use 3,600 reels a year and a reel costs $4 a year to hold. EOQ?",
     "ie_eoq", "Q", 402.49223594996215},
};

// Guard rows: no value here is the cost of an order, and the question stays unanswered.
const char* const kUnanswered[] = {
    // A price of each thing bought is no cost of an order.
    "We use 5,000 valves a year and each valve costs $40; keeping one for a year costs $8. EOQ?",
    // A fee on every drum is a cost of each unit.
    "The supplier adds a $2 handling fee on every drum; we use 3,000 drums a year and holding a drum costs $4 a year. "
    "EOQ?",
    // A changeover's length of time is no cost.
    "We need 20,000 caps a year, the press makes 80,000 a year, a changeover takes 45 minutes and holding a cap costs "
    "$0.50 a year. Economic run size?",
};

TEST(AskOrderCostWords, TheActThatIncursACostNamesItsInput) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskOrderCostWords, ACostOfEachUnitIsNoCostOfAnOrder) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_order_cost_words_test
}  // namespace ie
