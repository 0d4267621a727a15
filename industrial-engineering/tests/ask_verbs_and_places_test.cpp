// Values placed by the verbs that go with their inputs, and "place" read as ordering only where an
// order is what is placed. Arrivals "come" or "reach" the server at their rate; "each board has 10
// places a joint can fail" counts defect opportunities, no cost of placing an order. The same words
// keep ordering where an order is placed, and a value no verb or word names stays unplaced.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_verbs_and_places_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// DPMO: 20 / (1,000 x 5) x 10^6 = 4,000; 12 / (400 x 10) x 10^6 = 3,000.
// M/M/1: Wq = 6 / (8 (8 - 6)) = 0.375; utilization 10 / 12.
// EOQ: sqrt(2 x 4,000 x 80 / 4) = 400; sqrt(2 x 1,800 x 50 / 4) = sqrt(45,000).
const AnsweredRow kAnswered[] = {
    {"We audited 1,000 orders, each order has 5 places where it can go wrong, and found 20 defects. DPMO?",
     "ie_dpmo_sigma_level", "dpmo", 4000.0},
    {"We inspected 400 boards; each board has 10 places a joint can fail, and we found 12 defects. DPMO?",
     "ie_dpmo_sigma_level", "dpmo", 3000.0},
    {"Trucks reach the gate at 6 per hour and the guard clears 8 per hour. Average wait in line?", "ie_mm1_queue", "Wq",
     0.375},
    {"Cars come to the single pump at 10 an hour and one attendant serves 12 an hour. What is the server utilization?",
     "ie_mm1_queue", "utilization", 10.0 / 12.0},
    // Guards: an order placed is still the ordering cost.
    {"Placing an order costs $80, we use 4,000 units a year and holding costs $4 per unit a year. EOQ?", "ie_eoq", "Q",
     400.0},
    {"It costs $50 to place an order; annual demand is 1,800 units and holding a unit costs $4 a year. EOQ?", "ie_eoq",
     "Q", 212.13203435596427},
};

// Guard rows: a value no verb or word of an input names stays unplaced, and the question unanswered.
const char* const kUnanswered[] = {
    // "have" joins a subject to anything it has: no verb of the available time.
    "We have 480 minutes a day and the tasks add up to 22 minutes. Minimum number of stations?",
    "We have 480 minutes a day, 6 operators, and customers want 96 units a day. Takt time?",
    // Places with no count of defects found are no DPMO.
    "Each invoice has 6 places it can go wrong and we checked 1,800 invoices. DPMO?",
};

TEST(AskVerbsAndPlaces, AValueIsPlacedByTheVerbOfItsInput) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskVerbsAndPlaces, AValueNoVerbOrWordNamesStaysUnplaced) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_verbs_and_places_test
}  // namespace ie
