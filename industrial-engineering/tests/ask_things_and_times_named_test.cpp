// Words that name what a question counts, when its values were taken or what a stated time is spent
// doing, which change no value the capability computes. A thing the question counts by a number or by "how many" ("7,200 cartons a
// year", "how many kegs") is the same thing where it stands beside a value ("keeping a carton for a
// year costs $1"): it says what the value is per, as its count does. A period said as a time ("last
// month") beside counts of a capability whose inputs are per no period scales nothing. A noun
// written between a count and what it counts ("2,500 purchase orders") names those things, and one
// of a count noun ("holding one unit") is what a value is per. What a
// stated time is spent doing ("4,000 hours of running") says what the time is, as its unit does. A
// relative word ("a pump whose MTBF is") joins a clause, and a star joined to a result's symbol ("Q*")
// writes that result at its best. A thing the question does not count, a time said beside a value
// that is per a period, a noun that can measure before a count, and a star on an input's symbol keep
// their doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <cmath>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_things_and_times_named_test {
namespace {

using testing::AnsweredRow;

// EOQ: sqrt(2 x 7,200 x 25 / 1) = sqrt(360,000) = 600.
// Break-even: 6,000 / (90 - 50) = 150.
// DPMO: 75 / (5,000 x 5) x 10^6 = 3,000; 60 / (2,500 x 4) x 10^6 = 6,000.
// Annual cost of ordering 500: 12,000 / 500 x 60 + 500 / 2 x 2 = 1,440 + 500 = 1,940.
const AnsweredRow kThingsCounted[] = {
    {"We checked 2,500 purchase orders; each has 4 fields that can be wrong and we found 60 errors. DPMO?",
     "ie_dpmo_sigma_level", "dpmo", 6000.0},
    {"What does it cost a year to order 500 at a time if we use 12k a year, each order costs 60 and holding one unit "
     "costs 2 a year?",
     "ie_inventory_total_cost", "total_cost", 1940.0},
    {"We sell 7,200 cartons a year. Placing an order costs $25 and keeping a carton on the shelf for a year costs $1. "
     "Economic order quantity?",
     "ie_eoq", "Q", 600.0},
    {"We sell the kegs at $90 apiece, each one costs us $50 in malt and hops, and the brewery runs $6,000 a month in "
     "rent and wages. How many kegs a month to break even?",
     "ie_break_even", "break_even_units", 150.0},
};

const AnsweredRow kTimesSaid[] = {
    {"We processed 5,000 claims last month, each with 5 fields that can go wrong, and found 75 errors. What's the DPMO?",
     "ie_dpmo_sigma_level", "dpmo", 3000.0},
};

// Exponential: exp(-1,500 / 30,000). Weibull: exp(-(4,000 / 12,000)^1.8).
// Backorders: Q = sqrt(2 x 30,000 x 90 / 6 x (6 + 18) / 18) = sqrt(1,200,000).
const AnsweredRow kJoiningWords[] = {
    {"What is the reliability at 1,500 h of a pump whose MTBF is 30,000 h?", "ie_exponential_reliability", "reliability",
     std::exp(-0.05)},
    {"Bearings fail as a Weibull with shape 1.8 and a characteristic life of 12,000 hours. What is their reliability "
     "over 4,000 hours of running?",
     "ie_weibull_reliability", "reliability", std::exp(-std::pow(1.0 / 3.0, 1.8))},
    {"Planned backorders: D = 30,000 a year, S = $90, H = $6 per unit a year, backorder cost $18 per unit a year. Find "
     "Q* and the largest backorder.",
     "ie_eoq_backorders", "Q", std::sqrt(1200000.0)},
};

// Guard rows: a thing the question counts nowhere may be what a value is per (a keg of what is
// sold by the carton), and a quarter's sales are no year's demand.
const char* const kUnanswered[] = {
    "We sell 7,200 cartons a year. Placing an order costs $25 and keeping a keg for a year costs $1. Economic order "
    "quantity?",
    "We sold 3,000 lamps last quarter. Each order costs $40 and holding a lamp for a year costs $2. EOQ?",
    // A batch is an amount: 2,500 batches of orders are no count of the orders.
    "We checked 2,500 batch orders; each has 4 fields that can be wrong and we found 60 errors. DPMO?",
    // One dozen is twelve units: the holding cost is not per unit.
    "What does it cost a year to order 500 at a time if we use 12k a year, each order costs 60 and holding one dozen "
    "costs 2 a year?",
    // H is the holding cost, an input: no result is asked by its star.
    "Planned backorders: D = 30,000 a year, S = $90, H = $6 per unit a year, backorder cost $18 per unit a year. Find "
    "H* and the largest backorder.",
};

TEST(AskThingsAndTimesNamed, AThingTheQuestionCountsIsKnownBesideAValue) {
  size_t failed = 0;
  for (const AnsweredRow& row : kThingsCounted) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskThingsAndTimesNamed, APeriodSaidAsATimeScalesNoCountsTakenPerNoPeriod) {
  size_t failed = 0;
  for (const AnsweredRow& row : kTimesSaid) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskThingsAndTimesNamed, ARelativeWordATimeSpentDoingAndAStarredResultAreRead) {
  size_t failed = 0;
  for (const AnsweredRow& row : kJoiningWords) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskThingsAndTimesNamed, AThingNotCountedOrATimeOfAnotherPeriodKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_things_and_times_named_test
}  // namespace ie
