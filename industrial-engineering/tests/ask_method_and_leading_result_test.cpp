// A question that tells the capability's method as an order ("ABC them.", "Sequence these orders
// shortest first") asks for what the method gives: the result the answer leads with. So does one of a
// capability whose name names several results, asked in words that name the one the answer leads
// with, or nothing but the things handled, a period or a chance of it ("calls next week?", "the odds
// we accept the lot"). A chance of another result, a word of a result the capability does not give,
// or the name used beside a request for something else keeps the question withheld.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_method_and_leading_result_test {
namespace {

using Row = ie::testing::AskedRow;

const Row kRows[] = {
    // The capability's name used as the verb of its method.
    {"Yearly usage value per item: 41k, 6k, 23k, 900, 2.5k and 12k. ABC them.", "ie_abc_classification", "share_a"},
    {"Please ABC these: 18,000, 2,400, 9,100, 650 and 300 dollars a year.", "ie_abc_classification", "share_a"},
    // The verb the method is done by, with the rule's words after it.
    {"Sequence these orders shortest first: 4, 9, 2 and 7 hours.", "ie_spt_sequence", "mean_flow_time"},
    {"Sequence the four repairs shortest first: they take 3, 1, 6 and 2 hours.", "ie_spt_sequence", "mean_flow_time"},
    // A capability whose name names several results, asked for the one the answer leads with.
    {"Smooth the weekly calls with alpha 0.2: 310, 296, 325, 331, forecast starting at 300. Calls next week?",
     "ie_exponential_smoothing", "forecast"},
    {"We inspect 60 items from lots of 1,500 and accept with at most 1 defective. At 2% defective, what are the odds "
     "we accept the lot?",
     "ie_acceptance_sampling", "probability_accept"},
    {"Lots of 800 arrive; we check 40 and take the lot if 2 or fewer fail. The supplier runs 4% defective. What's the "
     "chance we accept?",
     "ie_acceptance_sampling", "probability_accept"},

    // Guard rows. A period the values are not stated in: which step ahead is asked is not known.
    {"Simple exponential smoothing with alpha 0.3 on 88, 95, 91 and 102, first forecast 90. Next week's demand?",
     "ie_exponential_smoothing", nullptr},
    // A word of a result the capability does not give, beside a period word.
    {"Smooth the weekly calls with alpha 0.2: 310, 296, 325, 331, forecast starting at 300. Error next week?",
     "ie_exponential_smoothing", nullptr},
    // The chance of another of the capability's results.
    {"Lots of 800 arrive; we check 40 and take the lot if 2 or fewer fail. The supplier runs 4% defective. What's the "
     "chance we reject?",
     "ie_acceptance_sampling", nullptr},
    // The name as a verb, asked for something it does not give.
    {"Yearly usage value per item: 41k, 6k, 23k, 900, 2.5k and 12k. ABC them by how often they sell?",
     "ie_abc_classification", nullptr},
};

TEST(AskMethodAndLeadingResult, OrdersAndLeadingResultsAnswered) { ie::testing::expect_asked(kRows); }

}  // namespace
}  // namespace ask_method_and_leading_result_test
}  // namespace ie
