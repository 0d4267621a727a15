// A capability of another family whose inputs merely count alike (three numbers, one list) is no
// rival of the one read when it cannot take what the question writes: a list of reliabilities is
// no list of yearly usage values, a Weibull shape, scale and age are no costs and price, an order
// quantity's costs are no servers' costs. The question then needs no word of the read capability's
// name to tell the two apart, and is answered. Where the rival takes the same values and differs
// only in meaning (series or parallel, centre of gravity or weighted median, earliest due date
// or shortest processing time), the word still decides the answer and the question stays
// unanswered.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_far_rivals_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Weibull: exp(-(500 / 2,000)^1.5) = exp(-0.125) = 0.8824969...
// Yearly cost: 12,000 / 600 x 50 + 600 / 2 x 4 + 12,000 x 9 = 1,000 + 1,200 + 108,000 = 110,200.
const AnsweredRow kAnswered[] = {
    // A shape, a scale and an age are no fixed cost, price and variable cost (break-even point).
    {"beta 1.5, eta 2,000 h; probability of surviving 500 hours?", "ie_weibull_reliability", "reliability",
     0.8824969025845955},
    {"Shape 1.5, scale 2,000 hours: chance it survives 500 hours?", "ie_weibull_reliability", "reliability",
     0.8824969025845955},
    // Order and holding costs of an order quantity are no costs of servers and of waiting.
    {"D = 12,000 per year, S = $50, H = $4 per unit per year, Q = 600, unit price $9. TC including purchase cost?",
     "ie_inventory_total_cost", "total_cost", 110200.0},
};

// Guard rows: the rival takes the same values and means another thing; the question stays unanswered.
const char* const kUnanswered[] = {
    // Series or parallel: the same list of reliabilities.
    "Three parts with reliabilities 0.9, 0.95 and 0.8. What is the system reliability?",
    // Centre of gravity or the weighted median: the same points and loads.
    "Shops at (1,2), (4,6) and (7,3) get 100, 200 and 150 tonnes a month. Where should the warehouse go?",
    // Earliest due date or shortest processing time: the same times and due dates.
    "Jobs take 4, 2 and 6 hours and are due at 8, 5 and 12 hours. Sequence them.",
    // A far rival that cannot take the values, beside a reading that asks for a result by no name of
    // its own (the time in a queue): the question may be about a third capability, and stays unanswered.
    "A conveyor stops every 300 h on average and getting it going again takes 6 h. How much of the time is it up?",
};

TEST(AskFarRivals, ARivalThatCannotTakeTheValuesWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

// Capabilities of another family that cannot take the question's values, which its message must not
// name as what a word of the name would tell the read capability from.
struct UnnamedRival {
  const char* question;
  const char* rival;
};
const UnnamedRival kUnnamed[] = {
    // A list of reliabilities is no list of yearly usage values.
    {"Four links of a chain, R = 0.98, 0.95, 0.99 and 0.97. R_system?", "ABC inventory classification"},
    // A design capacity, an effective one and an output are no demand, spread and reorder point.
    {"Designed for 300 a shift, realistically 270, and we made 240. How hard are we running?",
     "Service level of a reorder point"},
};

TEST(AskFarRivals, ARivalThatCannotTakeTheValuesIsNotNamed) {
  for (const UnnamedRival& row : kUnnamed) {
    const std::string message = text_member(ask(row.question), "message");
    EXPECT_EQ(message.find(row.rival), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskFarRivals, ARivalTakingTheSameValuesKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_far_rivals_test
}  // namespace ie
