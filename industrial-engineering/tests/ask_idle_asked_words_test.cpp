// An answer shows every result of its capability, so a word of the asked phrase holds the answer
// back only where it could change what is answered. The things counted or handled ("sacks",
// "lots", "jobs"), a period or a calendar word ("next", "yearly"), a word of chance asked of a
// capability that gives a probability ("odds") and a bare imperative of the capability's method
// ("sequence") change nothing. A word of chance asked of a capability that gives no probability,
// and a word of a result the capability does not give, keep the question withheld.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_idle_asked_words_test {
namespace {

using Row = ie::testing::AskedRow;

const Row kRows[] = {
    // The things counted or handled.
    {"A bakery uses 7,800 sacks of flour a year; placing an order costs $38 and keeping a sack for a year costs "
     "$1.90. Sacks per order?",
     "ie_eoq", "Q"},
    {"Lots of 1,500 arrive, we sample 60 and accept if 1 or fewer are defective. At 2% defective, what's the "
     "probability we accept a lot?",
     "ie_acceptance_sampling", "probability_accept"},
    // A period or a calendar word.
    {"Smooth the demand with alpha 0.3: 220, 235, 228, 241, 250, first forecast 220. Next week's demand?",
     "ie_exponential_smoothing", "forecast"},
    {"Yearly spend per item: 40k, 6k, 22k, 900, 3k, 1.2k. ABC them.", "ie_abc_classification", "share_a"},
    // A word of chance, of a capability whose result is a probability.
    {"A sensor fails at a constant rate of 0.0002 per hour. Odds it lasts 1,500 hours?", "ie_exponential_reliability",
     "reliability"},
    {"A pump's failure rate is constant at 0.0003 an hour. Likelihood it survives 2,000 hours?",
     "ie_exponential_reliability", "reliability"},
    // A bare imperative of the capability's method.
    {"Sequence the jobs, shortest first: 3, 8, 5 and 6 hours.", "ie_spt_sequence", "mean_flow_time"},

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
