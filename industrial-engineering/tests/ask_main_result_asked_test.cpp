// A question that asks in words naming no result of the capability ("How long will the 10th one
// take?", "How many hours will unit 12 take?") asks for what the capability is named after, where the
// capability's name names that one result alone. Where the name names several results, or a
// result other than the one the capability leads with (the number of servers of a cost rule,
// whose leading result is the total cost), or the asked words name a quantity of their own ("what
// share"), the question stays withheld.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_main_result_asked_test {
namespace {

using Row = ie::testing::AskedRow;

const Row kRows[] = {
    {"The first unit took 2 shifts of 8 hours. On an 85% learning curve, how many hours will unit 12 take?",
     "ie_learning_curve_unit", "unit_time"},
    {"85% learning, unit one needed 50 hrs. How long will the 10th one take?", "ie_learning_curve_unit", "unit_time"},
    // The name names no result: the capability leads with the number in the system.
    {"A one-chair barber shop holds at most 4 customers; people arrive at 6 an hour and a haircut takes 8 minutes "
     "on average. What share of customers is lost?",
     "ie_mm1k_queue", nullptr},
    // The name says the number of servers, the capability leads with the total cost.
    {"Trucks arrive 10 per hour; a crew unloads 4 per hour and costs $50 an hour, and a waiting truck costs $80 an "
     "hour. How many crews keep the cost lowest?",
     "ie_queue_server_cost", nullptr},
    // The name names the order quantity, the capability leads with the expected profit. ("How many
    // should we hold" is an everyday name of the order quantity itself, and is answered by it.)
    {"Demand is Poisson with mean 6 a week. A part costs $40, sells for $70 and leftovers are scrapped at $10. "
     "How many should we carry?",
     "ie_newsvendor_poisson", nullptr},
    {"Demand is Poisson with mean 6 a week. A part costs $40, sells for $70 and leftovers are scrapped at $10. "
     "How many should we hold?",
     "ie_newsvendor_poisson", "Q"},
    // The name names three results.
    {"5 stations, cycle time 60 s, task times 30, 25, 40, 20, 35 and 45 s. How much of the time goes unused?",
     "ie_line_efficiency", nullptr},
    // A share is a quantity of its own, no word of the order quantity.
    {"Annual demand is 4,800 units, an order costs $60 and holding costs $3 per unit per year. What share goes to "
     "holding?",
     "ie_eoq", nullptr},
};

TEST(AskMainResultAsked, AskedInWordsNamingNoResult) { ie::testing::expect_asked(kRows); }

}  // namespace
}  // namespace ask_main_result_asked_test
}  // namespace ie
