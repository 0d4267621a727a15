// Words beside a value that change nothing it means withhold no answer: a contraction of a pronoun
// and a verb ("they're", "we've") and an indefinite pronoun ("anything") are function words; a unit
// of length or area written after a count, where every measure of the question is in that same unit
// ("8 square metres" to a sample, "0.5 blemishes per square metre"), is what is counted, with
// nothing to convert; a negation that only restates the event the capability counts ("2,500 hours
// without a failure") is the capability's own wording. A unit that would have to be
// converted ("per square foot" beside "square metres") and a negation that changes what a value is
// ("not counting start-up") or that names some other event ("without a service") keep their doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <cmath>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_plain_words_beside_values_test {
namespace {

using testing::AnsweredRow;

// Series reliability: 0.99 x 0.96 x 0.98 = 0.931392.
// Newsvendor: critical ratio (15 - 4) / (15 - 1) = 11/14, Q = 2,000 + 400 z(11/14) = 2316.6554430973497
// (Python's statistics.NormalDist).
// Learning curve total: 200 (1 + 0.9 + 3^log2(0.9) + 0.81) = 711.2411972624684.
// u chart: 0.5 + 3 sqrt(0.5 / 8) = 0.5 + 0.75 = 1.25.
// Regression: cost = 10 + 0.2 miles; at 500 miles, 110.
// Exponential reliability: exp(-0.0002 x 2,500) = exp(-0.5); exp(-3,000 / 12,000) = exp(-0.25).
const AnsweredRow kAnswered[] = {
    {"The motor, the pump and the sensor are in series; they're 0.99, 0.96 and 0.98 reliable. System reliability?",
     "ie_series_reliability", "reliability", 0.931392},
    {"Calendars cost us $4 and sell for $15; anything unsold goes back to the printer for $1. Demand is normal, mean "
     "2,000, standard deviation 400. How many calendars should we print?",
     "ie_newsvendor_normal", "Q", 2316.6554430973497},
    {"The first prototype took 200 hours, and we've seen a 90% curve on jobs like it. Total hours for the first 4 "
     "units?",
     "ie_learning_curve_total", "total_time", 711.2411972624684},
    {"Each sample covers 8 square metres of vinyl and we average 0.5 blemishes per square metre. u chart limits?",
     "ie_u_chart_limits", "ucl", 1.25},
    {"Regress fuel cost on miles driven: miles were 100, 200, 300 and 400, cost 30, 50, 70 and 90. Cost at 500 "
     "miles?",
     "ie_regression_forecast", "forecast", 110.0},
    {"A fan fails at a constant rate of 0.0002 per hour. What is its reliability over 2,500 hours without a failure?",
     "ie_exponential_reliability", "reliability", std::exp(-0.5)},
    {"A relay has an MTBF of 12,000 hours. What's the chance it lasts 3,000 hours without failing?",
     "ie_exponential_reliability", "reliability", std::exp(-0.25)},
};

// Guard rows: a unit to convert, a negation changing what a value is, and one naming another event.
const char* const kUnanswered[] = {
    "Each sample covers 8 square metres of vinyl and we average 0.05 blemishes per square foot. u chart limits?",
    ("A relay has an MTBF of 12,000 hours, not counting start-up. What's the chance it lasts 3,000 hours without "
     "failing?"),
    "A fan fails at a constant rate of 0.0002 per hour. What is its reliability over 2,500 hours without a service?",
    "A relay has an MTBF of 12,000 hours. What's the chance it lasts 3,000 hours without a repair?",
};

// A noun saying when a value holds, beside a value whose own unit of time or period is written, says
// nothing the value's own unit does not. Erlang C: 90 calls an hour, 3 minutes each, 4.5 erlangs;
// the share answered within 15 seconds is 1 - C(N, 4.5) exp(-(N - 4.5) 20 / 240), 0.8236 at 7
// agents, short of 0.8 at 6. A call every 30 seconds, 5 minutes each, 10 erlangs; within 20 seconds
// 0.8666 at 14 agents, short of 0.8 at 13.
const AnsweredRow kWhenAnswered[] = {
    {"At the weekend the desk gets 90 calls an hour; a call lasts 3 minutes on average and we want 80% answered "
     "within 15 seconds. How many agents do we need?",
     "ie_erlang_c_staffing", "servers", 7.0},
    {"Over the afternoon a call comes in every 30 seconds and takes 5 minutes to handle on average. To answer 80% "
     "within 20 seconds, how many agents?",
     "ie_erlang_c_staffing", "servers", 14.0},
};

// Guard rows: the noun makes the period a value is per ("each afternoon", "every evening").
const char* const kWhenUnanswered[] = {
    "A call comes in every 30 seconds each afternoon and takes 5 minutes to handle on average. To answer 80% within "
    "20 seconds, how many agents?",
    "The desk gets 90 calls every evening; a call lasts 3 minutes on average and we want 80% answered within 15 "
    "seconds. How many agents do we need?",
};

TEST(AskPlainWordsBesideValues, AWordSayingWhenATimedValueHoldsWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kWhenAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskPlainWordsBesideValues, AWordMakingTheRatePeriodKeepsItsDoubt) { testing::expect_unanswered(kWhenUnanswered); }

TEST(AskPlainWordsBesideValues, AWordThatChangesNoValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskPlainWordsBesideValues, AUnitToConvertOrANegationOfAValueKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

// A unit of time naming what a list of values is in, where it is the one unit of time the question
// writes ("Assembly minutes for lots 1, 2, 4 and 8 were ..."), says what the values already are:
// nothing is converted. Log-log fit of times halving by a steady factor at each doubling: the
// learning rate is that factor (80 / 100 = 0.8; 180 / 200 = 0.9).
const AnsweredRow kTimeUnitAnswered[] = {
    {"Assembly minutes for lots 1, 2, 4 and 8 were 100, 80, 64 and 51.2. Learning curve fit?", "ie_learning_curve_fit",
     "learning_rate", 0.8},
    {"Fit a learning curve to these machining hours for lots 1, 2, 4 and 8: 200, 180, 162 and 145.8.",
     "ie_learning_curve_fit", "learning_rate", 0.9},
};

// Guard rows: a second unit of time a value is in, and a unit the result is asked in.
const char* const kTimeUnitUnanswered[] = {
    "Assembly minutes for lots 1, 2, 4 and 8 were 100, 80, 64 and 51.2 hours. Learning curve fit?",
    "Stopwatch readings of the packing element, minutes: 2.0, 2.2, 1.8, 2.1, 1.9. Rated at 120%, allowances 10% of "
    "the job time. Standard time in seconds?",
};

TEST(AskPlainWordsBesideValues, TheOneUnitOfTimeOfTheValuesWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kTimeUnitAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskPlainWordsBesideValues, ASecondUnitOfTimeKeepsItsDoubt) { testing::expect_unanswered(kTimeUnitUnanswered); }

}  // namespace
}  // namespace ask_plain_words_beside_values_test
}  // namespace ie
