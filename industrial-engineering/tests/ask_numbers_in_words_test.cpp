// Numbers written in words, as people dictate them into a phone or write them out: "eighteen
// hundred brackets", "forty-five dollars", "zero point three", "two and a half hours", "half an
// hour". Each is read whole as the number it writes and placed as its digits would be; a run of
// number words that writes two numbers as well as one is placed nowhere, and no word of it either.
// Small counts written alone ("three pumps", "each one", "a couple") keep the reading they had.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_numbers_in_words_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::placed_value;
using testing::text_member;

const AnsweredRow kAnswered[] = {
    // sqrt(2 x 1800 x 60 / 2)
    {"We go through eighteen hundred brackets a year, placing an order costs sixty dollars and it costs two dollars to "
     "hold a bracket for a year. Best order size?",
     "ie_eoq", "Q", std::sqrt(108000.0)},
    // sqrt(2 x 1200 x 40 / 6)
    {"Annual demand of twelve hundred castings, $40 per order, $6 to hold a casting a year. EOQ?", "ie_eoq", "Q",
     std::sqrt(16000.0)},
    // 125 -> 123.5 -> 126.95 -> 127.265 -> 131.0855
    {"Calls per week: 120, 135, 128, 140. Smoothing constant zero point three, first forecast 125. Next week's "
     "forecast?",
     "ie_exponential_smoothing", "forecast", 131.0855},
    // 32 -> 31.5 -> 32.125 -> 31.84375 -> 32.8828125
    {"Tickets per day: 30, 34, 31, 36. alpha is zero point two five, first forecast 32. Next forecast?",
     "ie_exponential_smoothing", "forecast", 32.8828125},
    // 52 -> 51.6 -> 52.08 -> 53.064 -> 53.0512
    {"Weekly sales: 50, 54, 57, 53. Use alpha of point two and a first forecast of 52. Next week?",
     "ie_exponential_smoothing", "forecast", 53.0512},
    // 480 / 240
    {"We run four hundred eighty minutes a shift and customers need two hundred forty units a shift. Takt time?",
     "ie_takt_time", "cycle_time", 2.0},
    // exp(-0.002 x 150)
    {"Failure rate zero point zero zero two per hour, mission of one hundred and fifty hours. Reliability?",
     "ie_exponential_reliability", "reliability", std::exp(-0.3)},
    // 30000 / (45 - 25)
    {"Fixed costs are thirty thousand dollars a month, price is forty-five dollars a unit and variable cost is twenty "
     "five dollars a unit. Break-even units?",
     "ie_break_even", "break_even_units", 1500.0},
    // 300 / (300 + 2.5)
    {"MTBF is three hundred hours and MTTR is two and a half hours. Availability?", "ie_availability", "availability",
     300.0 / 302.5},
    // 40 / (40 + 0.5)
    {"Each repair takes half an hour on average and breakdowns come every forty hours. Availability?",
     "ie_availability", "availability", 40.0 / 40.5},
    // 120 x 0.85^3
    {"The first unit took one hundred twenty hours on an eighty five percent learning curve. Time for unit 8?",
     "ie_learning_curve_unit", "unit_time", 73.695},
};

TEST(AskNumbersInWords, ANumberInWordsIsPlacedWhole) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

// A run of number words that reads two ways, or in an order no number is written in: the input it
// would fill stays empty, the question is not answered, and the reply names the words.
struct Unplaced {
  const char* question;
  const char* symbol;
  const char* words;
};

const Unplaced kUnplaced[] = {
    // 120, or 1 and 20
    {"Demand is one twenty units a day, orders cost $50, holding is $4 per unit per year. EOQ?", "demand", "one twenty"},
    // 2500, or 2000 and 500
    {"Fixed costs are two thousand and five hundred dollars, price $45 and variable cost $25 per unit. Break-even "
     "units?",
     "fixed_cost", "two thousand and five hundred"},
    // "point" then a number past nine: 1.25 or 1.2 and 5
    {"Failure rate zero point two, mission of one point twenty five hours. Reliability?", "time", "one point twenty five"},
};

TEST(AskNumbersInWords, ARunThatReadsTwoWaysIsPlacedNowhere) {
  for (const Unplaced& row : kUnplaced) {
    const Value r = ask(row.question);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question;
    EXPECT_FALSE(placed_value(r, row.symbol).has_value()) << row.question;
    EXPECT_NE(text_member(r, "message").find(std::string("'") + row.words + "'"), std::string::npos)
        << row.question << "\n  " << text_member(r, "message");
  }
}

// Guards: a small count written alone, "one" as a pronoun and digits beside words keep the reading
// they had.
const AnsweredRow kKept[] = {
    // Three is the count of pumps: 1 - 0.1^3.
    {"Three identical pumps run in parallel, each with reliability 0.9. System reliability?",
     "ie_parallel_reliability", "reliability", 0.999},
    // "each one" is a unit sold: 30000 / (45 - 25).
    {"Each one costs $25 to make and sells for $45; fixed costs are $30,000. Break-even units?", "ie_break_even",
     "break_even_units", 1500.0},
    // 2500 / (45 - 25)
    {"Fixed costs are $2,500, price $45 and variable cost $25 per unit. Break-even units?", "ie_break_even",
     "break_even_units", 125.0},
};

TEST(AskNumbersInWords, CountsAndPronounsKeepTheirReading) {
  size_t failed = 0;
  for (const AnsweredRow& row : kKept) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  // "a couple" writes no count; "one of the three" writes none for a capability without a count.
  const char* const unanswered[] = {
      "A couple of pumps run in parallel, each with reliability 0.9. System reliability?",
      "One of the three machines in the cell fails at 0.002 per hour. Reliability over 150 hours?",
  };
  testing::expect_unanswered(unanswered);
}

// A share of an hour written around its unit, a hyphened hundred, and a number written partly in
// digits and partly in words.
const AnsweredRow kAnsweredAround[] = {
    // 75 / (75 + 1.5)
    {"Breakdowns come every seventy five hours and a repair takes an hour and a half. Availability?",
     "ie_availability", "availability", 75.0 / 76.5},
    // 24 / (24 + 0.5)
    {"The press runs 24 hours between failures on average and a fix takes a half hour. Availability?",
     "ie_availability", "availability", 24.0 / 24.5},
    // 36 / (36 + 0.75)
    {"MTBF is 36 hours and MTTR is three quarters of an hour. Availability?", "ie_availability", "availability",
     36.0 / 36.75},
    // 9000 / (one hundred - 70)
    {"We sell each lamp for one-hundred dollars, it costs $70 to make, and fixed costs are $9,000. Break-even units?",
     "ie_break_even", "break_even_units", 300.0},
    // 4200 / (45 - 25)
    {"Fixed costs are 4 thousand 2 hundred dollars, price $45 and variable cost $25 per unit. Break-even units?",
     "ie_break_even", "break_even_units", 210.0},
};

TEST(AskNumbersInWords, AShareOfAnHourAndMixedNumbersArePlacedWhole) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnsweredAround) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

// Dollars and the cents after them, as an amount is said aloud: "three dollars twenty five" is
// 3.25. Cents followed by the things they count are no cents (guard).
const AnsweredRow kDollarsAndCents[] = {
    // sqrt(2 x 9000 x 40 / 3.25)
    {"We use nine thousand gaskets a year, an order costs forty dollars and holding one for a year costs three "
     "dollars twenty five. How many per order?",
     "ie_eoq", "Q", std::sqrt(720000.0 / 3.25)},
    // 12000 / (7.5 - 4.25)
    {"Fixed costs of 12,000 dollars, we sell at 7 dollars 50 a unit and making a unit costs 4 dollars 25. Break-even units?",
     "ie_break_even", "break_even_units", 12000.0 / 3.25},
};

TEST(AskNumbersInWords, DollarsAndTheCentsSaidAfterThemAreOneAmount) {
  size_t failed = 0;
  for (const AnsweredRow& row : kDollarsAndCents) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  // Guard: a number after the dollars that counts things is no cents.
  const Value r = ask("Each order costs 40 dollars 12 orders a year are placed and holding costs 3 dollars a unit. EOQ?");
  EXPECT_NE(placed_value(r, "order_cost"), std::optional<double>(40.12));
}

// "two or three tellers" leaves the count open, as "2 or 3 tellers" does: no count is placed and the
// reply names the words.
struct OpenCount {
  const char* question;
  const char* symbol;
  const char* named;
};

const OpenCount kOpenCounts[] = {
    {"An M/M/c post office has two or three clerks, customers arrive at 40 per hour and each clerk serves 15 per "
     "hour. Average wait in queue?",
     "servers", "or three"},
    {"An M/M/c post office has 2 or 3 clerks, customers arrive at 40 per hour and each clerk serves 15 per hour. "
     "Average wait in queue?",
     "servers", "2 or 3"},
    {"Four or five identical fans run in parallel, each with reliability 0.8. System reliability?", "reliabilities",
     "or five"},
    {"4 or 5 identical fans run in parallel, each with reliability 0.8. System reliability?", "reliabilities",
     "4 or 5"},
};

TEST(AskNumbersInWords, AChoiceOfTwoCountsLeavesTheCountOpen) {
  for (const OpenCount& row : kOpenCounts) {
    const Value r = ask(row.question);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question;
    const Value* inputs = r.find("inputs");
    EXPECT_TRUE(!inputs || !inputs->find(row.symbol)) << row.question;
    EXPECT_NE(text_member(r, "message").find(row.named), std::string::npos)
        << row.question << "\n  " << text_member(r, "message");
  }
  // Guard: one count written in words is the count.
  const Value r = ask(
      "An M/M/c post office has three clerks, customers arrive at 40 per hour and each clerk serves 15 per hour. "
      "Average wait in queue?");
  EXPECT_EQ(placed_value(r, "servers"), std::optional<double>(3.0));
}

}  // namespace
}  // namespace ask_numbers_in_words_test
}  // namespace ie
