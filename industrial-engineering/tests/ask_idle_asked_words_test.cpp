// An answer shows every result of its capability, so a word of the asked phrase holds the answer
// back only where it could change what is answered. The things counted or handled ("tubs", "water"),
// a period or a calendar word ("next month's", "for next week") and a word of chance asked of a
// capability whose result is a probability ("odds", "likelihood") change nothing. A word of chance
// asked of a capability that gives no probability, and a word of a result the capability does not
// give, keep the question withheld.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_idle_asked_words_test {
namespace {

using Row = ie::testing::AskedRow;

const Row kRows[] = {
    // The things counted or handled.
    {"How many cases of water should we order each time? We go through 6,000 cases a year, each order costs $40 and "
     "a case costs $0.50 a year to store.",
     "ie_eoq", "Q"},
    {"Our deli goes through 3,000 tubs of olives a year; an order costs $30 and a tub costs $1.50 a year to store. "
     "Tubs per order?",
     "ie_eoq", "Q"},
    // A period or a calendar word.
    {"A fan fails at a constant 0.0001 per hour. Reliability for next month's 720 hours?", "ie_exponential_reliability",
     "reliability"},
    {"Weekly demand 150 units, lead time 2 weeks. Reorder point for next week?", "ie_reorder_point", "reorder_point"},
    // A word of chance, of a capability whose result is a probability.
    {"A sensor fails at a constant rate of 0.0002 per hour. Odds it survives 1,500 hours?", "ie_exponential_reliability",
     "reliability"},
    {"A pump's failure rate is constant at 0.0003 an hour. Likelihood it survives 2,000 hours?",
     "ie_exponential_reliability", "reliability"},

    // Guard rows. A word of chance of a capability that gives no probability.
    {"A bakery uses 7,800 sacks of flour a year; placing an order costs $38 and keeping a sack for a year costs "
     "$1.90. Odds of a stockout?",
     "ie_eoq", nullptr},
    // A word of a result the capability does not give, beside a period word.
    {"Smooth the demand with alpha 0.3: 220, 235, 228, 241, 250, first forecast 220. Next week's error?",
     "ie_exponential_smoothing", nullptr},
};

TEST(AskIdleAskedWords, WordsThatChangeNothingAsked) { ie::testing::expect_asked(kRows); }

}  // namespace
}  // namespace ask_idle_asked_words_test
}  // namespace ie
