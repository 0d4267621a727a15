// "Last year", "over the last quarter": the period the stated values were counted over. Where it is
// the period the capability's values are stated per (an annual cost of goods sold "last year"), or
// the capability takes counts alone, all over that one period (defects and units inspected "last
// month"), it scales no value and the question is answered. Where the period is another than the
// inputs' own (a cost of goods sold "last quarter" against turns a year), or the question names a
// second period, or a span of several periods, the word can change a value: it stays a doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_which_period_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Turns = COGS / average inventory; DPMO = 1e6 defects / (units x opportunities).
const AnsweredRow kUnscaling[] = {
    {"Cost of goods sold was $5M last year; average inventory $1.25M. Inventory turnover?", "ie_inventory_turnover",
     "turnover", 4.0},
    {"COGS came to $2.4M over the last year and average inventory was $400k. Turns?", "ie_inventory_turnover",
     "turnover", 6.0},
    {"Last year we sold $3M of goods at cost and held $500k of inventory on average. Inventory turnover?",
     "ie_inventory_turnover", "turnover", 6.0},
    // 20 / (1,000 x 8) x 1e6 = 2,500.
    {"The clinic processed 1,000 claims last month; each claim has 8 fields that can be filled in wrong, and the review "
     "found 20 errors across them. DPMO?",
     "ie_dpmo_sigma_level", "dpmo", 2500.0},
};

struct Doubted {
  const char* question;
  const char* word;  // the word the doubt names
};

// The period is not the inputs' own, or a second period stands beside it: a value may be scaled.
const Doubted kScaling[] = {
    {"COGS was $900k last quarter and average inventory $450k. Inventory turns?", "last"},
    {"COGS was $300k last month and average inventory $450k. Inventory turns?", "last"},
    {"COGS was $4.8M over the last two years and average inventory $400k. Turns?", "last"},
    {"The clinic processed 1,000 claims last month; each claim has 8 fields that can be filled in wrong, and the review "
     "found 20 errors across them this week. DPMO?",
     "last"},
};

// A result asked per the one period the fixed cost is stated per: break-even = F / (p - v).
const AnsweredRow kAskedPerStated[] = {
    {"Fixed costs are $12,000 a month, the price is $50 and the variable cost $30 per unit. Break-even units per month?",
     "ie_break_even", "break_even_units", 600.0},
    // 900 / (6 - 2.40) = 250.
    {"Our stall pays $900 a week in rent and wages; each pie sells for $6 and costs $2.40 to make. Break-even point in pies "
     "per week?",
     "ie_break_even", "break_even_units", 250.0},
};

// Asked per another period than the stated one: the result would have to be scaled.
const Doubted kAskedPerOther[] = {
    {"Fixed costs are $12,000 a year, the price is $50 and the variable cost $30 per unit. Break-even units per month?",
     "month"},
    {"Fixed costs are $12,000 a month, the price is $50 and the variable cost $30 per unit. Break-even units per week?",
     "week"},
};

TEST(AskWhichPeriod, APeriodThatScalesNoValueIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kUnscaling) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskWhichPeriod, APeriodThatMayScaleAValueStaysADoubt) {
  for (const Doubted& row : kScaling) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    if (*row.word) {
      EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
    }
  }
}

TEST(AskWhichPeriod, AResultAskedPerTheStatedPeriodIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAskedPerStated) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskWhichPeriod, AResultAskedPerAnotherPeriodStaysADoubt) {
  for (const Doubted& row : kAskedPerOther) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_which_period_test
}  // namespace ie
