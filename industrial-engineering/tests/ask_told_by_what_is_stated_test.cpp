// A word left out changes the answer only where the question could mean something else by what it
// states. Where it states what one capability needs and not what its rival would need for the result
// asked (reliabilities of parts in series and no mission time the failure rates of a series system
// would need for a reliability), the stated values tell the two apart. A letter written for the
// asked quantity that is the result's own symbol ("W", "Q") or the letter its definition writes it
// by ("R" of R(t)) names that result. A percent of defectives stated with its own word ("2.5%
// defective") is the input it names, whatever result the words before it share a word with.
// Guard rows keep every doubt that still guards a choice: the same values meaning another thing,
// a letter of no result, a percent stated as what the result is.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <span>

#include "answered_rows.h"

namespace ie {
namespace ask_told_by_what_is_stated_test {
namespace {

using testing::AnsweredRow;

// Series: 0.98 x 0.96 x 0.99 = 0.931392; 0.99 x 0.97 x 0.98 = 0.941094.
const AnsweredRow kToldByValues[] = {
    {"Motor 0.98, pump 0.96 and valve 0.99, all in series. R_s?", "ie_series_reliability", "reliability",
     0.931392},
    {"Compressor 0.99, filter 0.97, dryer 0.98, all in series. R_sys?", "ie_series_reliability", "reliability",
     0.941094},
};

// The same values could mean another thing, or the rival's result is what is asked.
const char* const kStillAmbiguous[] = {
    // Series or parallel: the same list of reliabilities.
    "Four parts at 0.9, 0.95, 0.97 and 0.99. R_system?",
    // Failure rates in series, a reliability asked and no mission time.
    "Three parts in series fail at 0.001, 0.002 and 0.004 per hour. R_sys?",
    "Failure rates of 0.001, 0.002 and 0.004 per hour, parts in series. R_sys?",
};

// W = 1 / (8 - 5) h. Q* = sqrt(2 x 15,000 x 120 / 3 x (3 + 9) / 9) = 1,264.911064...
// Weibull: exp(-(2,000 / 8,000)^2) = exp(-0.0625). Exponential: exp(-0.0005 x 400) = exp(-0.2).
const AnsweredRow kNamedBySymbol[] = {
    {"M/M/1 queue, λ = 5 per hour, μ = 8 per hour. Find W.", "ie_mm1_queue", "W", 1.0 / 3.0},
    {"Backorders allowed: annual demand 15,000, order cost $120, holding $3 per unit per year, backorder cost $9 "
     "per unit per year. Find Q.",
     "ie_eoq_backorders", "Q", 1264.9110640673518},
    {"Weibull life, shape 2 and scale 8,000 hours. What is R at 2,000 hours?", "ie_weibull_reliability", "reliability",
     0.9394130628134758},
    {"R(t) = ? with a constant failure rate of 0.0005 per hour and t = 400 hours", "ie_exponential_reliability",
     "reliability", 0.8187307530779818},
};

// A letter of no result of the capability, or of an input.
const char* const kLettersOfNoResult[] = {
    "M/M/1 queue, λ = 5 per hour, μ = 8 per hour. Find X.",
    "Backorders allowed: annual demand 15,000, order cost $120, holding $3 per unit per year, backorder cost $9 "
    "per unit per year. Find D.",
};

// Binomial acceptance: n = 60, c = 1, p = 0.025; n = 40, c = 2, p = 0.03.
const AnsweredRow kPercentNamedByItsWord[] = {
    {"Each lot is 3,000 castings; we check 60 and take the lot on 1 reject or fewer. Incoming quality is about 2.5% "
     "defective. What is the probability of acceptance?",
     "ie_acceptance_sampling", "probability_accept", 0.5557091266938123},
    {"Receiving inspection draws 40 from lots of 1,200 and passes a lot with at most 2 bad ones; the quality we get "
     "runs 3% defective. Probability of acceptance?",
     "ie_acceptance_sampling", "probability_accept", 0.8821711334898766},
};

// The percent is stated as what the result is, not as the input.
const char* const kPercentOfTheResult[] = {
    "Our average outgoing quality is 1.5%. Lots of 2,000, sample 50, accept on 1. Probability of acceptance?",
};

size_t failures(std::span<const AnsweredRow> rows) {
  size_t failed = 0;
  for (const AnsweredRow& row : rows) failed += testing::answered_as_meant(row) ? 0 : 1;
  return failed;
}

TEST(AskToldByWhatIsStated, ValuesOnlyOneCapabilityCanUseTellItFromItsRival) {
  EXPECT_EQ(failures(kToldByValues), 0u);
  testing::expect_unanswered(kStillAmbiguous);
}

TEST(AskToldByWhatIsStated, TheResultsOwnLetterNamesIt) {
  EXPECT_EQ(failures(kNamedBySymbol), 0u);
  testing::expect_unanswered(kLettersOfNoResult);
}

TEST(AskToldByWhatIsStated, APercentWithItsOwnWordIsThatInput) {
  EXPECT_EQ(failures(kPercentNamedByItsWord), 0u);
  testing::expect_unanswered(kPercentOfTheResult);
}

}  // namespace
}  // namespace ask_told_by_what_is_stated_test
}  // namespace ie
