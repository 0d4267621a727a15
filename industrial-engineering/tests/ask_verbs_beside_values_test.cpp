// A verb of doing beside a value ("we sent out 405", "Schedule them by due date", "class A ends at
// 70%") says what is done with the things the value counts, not what the value is: it stands as
// the verb of its clause, after its subject or opening a sentence before its object, and it
// withholds no answer though WordNet gives its word a noun sense naming a quantity ("sent": a
// coin, "end": a boundary). A word in that place that GNU units defines as written ("we gross 3":
// 144 each), a period ("every morning") and a rate's period after a value ("405 per batch") keep
// their doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"

namespace ie {
namespace ask_verbs_beside_values_test {
namespace {

using testing::AnsweredRow;

// EDD: due 6, 9, 11, 15 take 2, 5, 3, 6 -> done 2, 7, 10, 16 -> lateness -4, -2, -1, 1: at most 1.
// ABC: 30,000 and 12,000 reach past 70% of 50,800 -> class A holds 42,000 / 50,800.
// Efficiency: 405 / 450 = 0.9.
// DPMO: 18 / (1,200 x 5) x 10^6 = 3,000.
const AnsweredRow kAnswered[] = {
    {"The four repairs are due on days 9, 6, 15 and 11 and need 5, 2, 6 and 3 days. Schedule them by earliest due "
     "date; what is the maximum lateness?",
     "ie_edd_sequence", "max_lateness", 1.0},
    {"Yearly usage value per item ($): 30 000, 2 000, 12 000, 800, 5 000, 1 000. Class A ends at 70% of value and "
     "class B at 90%. Classify them.",
     "ie_abc_classification", "share_a", 42000.0 / 50800.0},
    {"Our bakery was designed for 500 loaves a day, effective capacity is 450 a day, and yesterday we sent out 405. "
     "Efficiency?",
     "ie_capacity_utilization", "efficiency", 0.9},
    {"We sent out 1,200 forms, each with 5 fields that can be wrong, and found 18 defects. DPMO?", "ie_dpmo_sigma_level",
     "dpmo", 3000.0},
};

// Guard rows: a unit written as the verb, a period of a rate beside the value, and a period naming
// when the values are taken keep the question unanswered.
const char* const kUnanswered[] = {
    "Our bakery was designed for 500 loaves a day, effective capacity is 450 a day, and yesterday we gross 3. "
    "Efficiency?",
    "Our bakery was designed for 500 loaves a day, effective capacity is 450 a day, and yesterday we sent out 405 per "
    "batch. Efficiency?",
    "Every morning we check 120 boards; rejects were 5, 3, 7, 4, 6 and 2. Control limits for the fraction defective?",
};

TEST(AskVerbsBesideValues, AVerbOfDoingBesideAValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskVerbsBesideValues, AUnitOrAPeriodInAVerbsPlaceKeepsItsDoubt) { testing::expect_unanswered(kUnanswered); }

}  // namespace
}  // namespace ask_verbs_beside_values_test
}  // namespace ie
