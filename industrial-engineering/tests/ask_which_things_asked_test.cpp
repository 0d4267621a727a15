// Words of an asked clause that say only WHICH things the asked result is of, not which result is
// asked: the things "how many" counts and the nouns that say which of them ("how many Easter hams",
// "how many lamps a month cover our costs"), the thing an ordinal picks out ("how long will the 8th
// pump take": the 8th one), the things a count of the first ones is of ("the first 4 cabins"), the
// things a share is of ("what share of bearings survive") and the unit of time of a value the
// clause states ("to last 500 hours"). The clause is the result's everyday name without them, and
// the question is answered. The same words beside a clause that names another result, or no
// result, keep it unanswered.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_which_things_asked_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Newsvendor: critical ratio (45 - 20) / (45 - 5) = 0.625, z = 0.31863936..., Q = 300 + 60 z = 319.11836...
// Break-even: 6,000 / (45 - 25) = 300 lamps a month.
// Learning curve: 50 x 0.8^log2(8) = 50 x 0.512 = 25.6 hours.
// Exponential reliability: exp(-0.001 x 500) = 0.60653...
// Weibull: exp(-(10,000 / 20,000)^1.8) = 0.75038...
// Learning curve total: 300 (1 + 2^b + 3^b + 4^b), b = log2 0.85: 1,003.62445...
const AnsweredRow kAnswered[] = {
    {"How many Easter hams should we stock? They cost us $20, sell for $45 and leftovers fetch $5. Demand is normal "
     "with mean 300 and sd 60.",
     "ie_newsvendor_normal", "Q", 319.1183618378625},
    {"Rent is $6,000 a month, each lamp sells for $45 and costs $25 to make. How many lamps a month cover our costs?",
     "ie_break_even", "break_even_units", 300.0},
    {"Rent is $6,000 a month, each lamp sells for $45 and costs $25 to make. How many desk lamps cover our costs?",
     "ie_break_even", "break_even_units", 300.0},
    {"Our fitters are on an 80% learning curve and the first pump took 50 hours. How long will the 8th pump take?",
     "ie_learning_curve_unit", "unit_time", 25.6},
    {"A pump has a constant failure rate of 0.001 per hour. How likely is it to last 500 hours?",
     "ie_exponential_reliability", "reliability", 0.6065306597126334},
    {"Bearing life is Weibull with shape 1.8 and characteristic life 20,000 hours. What share of bearings survive "
     "10,000 hours?",
     "ie_weibull_reliability", "reliability", 0.7503807093706215},
    // "The first 4 cabins" are the first N units the total is of.
    {"The first cabin took 300 hours and we learn at 85%. How long will the first 4 cabins take altogether?",
     "ie_learning_curve_total", "total_time", 1003.6244510095004},
    {"The first cabin took 300 hours and we learn at 85%. How long will the first 4 units take altogether?",
     "ie_learning_curve_total", "total_time", 1003.6244510095004},
};

TEST(AskWhichThingsAsked, WordsSayingWhichThingsWithholdNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

// Guard rows: the words left once the things are set aside name another result than the one the
// capability is named after, or none, and the question stays unanswered.
const char* const kUnanswered[] = {
    // The leftovers are a result of their own, not the order quantity.
    "How many Easter hams will be left over? They cost us $20, sell for $45 and leftovers fetch $5. Demand is normal "
    "with mean 300 and sd 60.",
    // A share that fails is no share that survives.
    "Bearing life is Weibull with shape 1.8 and characteristic life 20,000 hours. What share of bearings fail by "
    "10,000 hours?",
    // The crews idle are no cost-optimal count.
    "Ships arrive 9 per day and one berth crew unloads 4 per day. A crew costs $500 a day and a waiting ship "
    "$2,000 a day. How many crews stand idle?",
    // Failing is no lasting.
    "A pump has a constant failure rate of 0.001 per hour. How likely is it to break down in 500 hours?",
    // The count asked per week where the costs are per month.
    "Rent is $6,000 a month, each lamp sells for $45 and costs $25 to make. How many lamps a week cover our costs?",
};

// A result the question does not ask for, with the things set aside: the average of the first
// units is no total of them, nor is the time of one of them.
struct NotGiven {
  const char* question;
  const char* result;  // the result the reader must not answer
};

const NotGiven kNotGiven[] = {
    {"The first cabin took 300 hours and we learn at 85%. How long will the first 4 cabins take on average?",
     "total_time"},
    {"The first cabin took 300 hours and we learn at 85%. How long will the 4th cabin take?", "total_time"},
};

TEST(AskWhichThingsAsked, TheThingsSetAsideLeaveTheOtherResultsApart) {
  for (const NotGiven& row : kNotGiven) {
    const Value r = ask(row.question);
    EXPECT_FALSE(text_member(r, "outcome") == "SOLVED" && text_member(r, "target") == row.result)
        << row.question << "\n  " << text_member(r, "message");
  }
}

TEST(AskWhichThingsAsked, AClauseNamingAnotherResultStaysUnanswered) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_which_things_asked_test
}  // namespace ie
