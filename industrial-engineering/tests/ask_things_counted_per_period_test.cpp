// "How many" takes the plural of what it counts, and a period after that plural ("how many candles
// a month") says the count is per that period: the plural names the things counted, whatever
// WordNet puts first for it ("racks", "packs") or whatever it also measures ("candles"). The count
// per a period no stated value is per, and a count of hours, are not the break-even volume; a plural
// with nothing after its period ("how many batches a year?") may still name the result asked.
#include <gtest/gtest.h>

#include <span>

#include "answered_rows.h"

namespace ie {
namespace ask_things_counted_per_period_test {
namespace {

using testing::AnsweredRow;

// clang-format off
// Break-even units F / (p - v), worked out by hand.
const AnsweredRow kCountedPerPeriod[] = {
    {"Candles sell at $15 each, the variable cost is $6 a candle and fixed costs are $1,800 a month. How many candles a month to break even?",
     "ie_break_even", "break_even_units", 200.0},
    {"We sell racks at $140 each, the variable cost is $85 a rack and fixed costs are $22,000 a month. How many racks a month to break even?",
     "ie_break_even", "break_even_units", 400.0},
    {"Packs sell at $85 each, the variable cost is $47 a pack and fixed costs are $9,500 a month. How many packs a month to break even?",
     "ie_break_even", "break_even_units", 250.0},
};

const char* const kNotTheVolume[] = {
    "Candles sell at $15 each, the variable cost is $6 a candle and fixed costs are $1,800 a month. How many candles a week to break even?",
    "Candles sell at $15 each, the variable cost is $6 a candle and fixed costs are $1,800 a month. How many hours a month to break even?",
    "We sell racks at $140 each, the variable cost is $85 a rack and fixed costs are $22,000 a year. How many racks a month to break even?",
};

// With nothing after the period the plural may be the result's own name: it stays that result.
const char* const kPluralNamesTheResult =
    "We use 6,000 valves a year and the line can make 24,000 a year. Setup costs $200 and holding is $3 per unit per year. How many batches a year?";
// clang-format on

TEST(AskThingsCountedPerPeriod, ThePluralAfterHowManyIsWhatIsCounted) {
  size_t wrong = 0;
  for (const AnsweredRow& row : kCountedPerPeriod) wrong += !testing::answered_as_meant(row);
  EXPECT_EQ(wrong, 0u);
}

TEST(AskThingsCountedPerPeriod, ACountPerAnotherPeriodOrOfHoursStaysUnanswered) {
  testing::expect_unanswered(std::span<const char* const>(kNotTheVolume));
}

TEST(AskThingsCountedPerPeriod, APluralWithNothingAfterItsPeriodStillNamesTheResult) {
  EXPECT_EQ(testing::text_member(ie::ask(kPluralNamesTheResult), "target"), "runs_per_year");
}

}  // namespace
}  // namespace ask_things_counted_per_period_test
}  // namespace ie
