// A word left out changes the answer only where the question could mean something else by what it
// states. Where it states what one capability needs and not what its rival would need for the result
// asked (reliabilities of parts in series and no mission time the failure rates of a series system
// would need for a reliability), the stated values tell the two apart. A letter written for the
// asked quantity that is the result's own symbol ("W", "Q") or the letter its definition writes it
// by ("R" of R(t)) names that result. A percent of defectives stated with its own word ("2.5%
// defective", "a 9-minute cycle") is the input it names, whatever result the words before it share a
// word with. A word of a result's name that only says what things it is of ("job" of the job numbers
// of a sequence) need not be written: the question calls them in its own words.
// Guard rows keep every doubt that still guards a choice: the same values meaning another thing,
// a letter of no result, a percent stated as what the result is.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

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

// Efficiency: 36 / (5 x 9) = 0.8; 40 / (3 x 15) = 0.888...
const AnsweredRow kValueNamedByItsWord[] = {
    {"Nine tasks take 4, 6, 2, 5, 3, 7, 4, 2 and 3 minutes on 5 stations at a 9-minute cycle. Balance efficiency?",
     "ie_line_efficiency", "efficiency", 0.8},
    {"Six tasks of 8, 5, 9, 4, 6 and 8 seconds run on 3 stations at a 15-second cycle. What is the balance efficiency?",
     "ie_line_efficiency", "efficiency", 40.0 / 45.0},
};

// A sequence asked in the question's own words for the things sequenced.
struct SequenceRow {
  const char* question;
  std::vector<double> order;  // earliest due date first
};
const SequenceRow kSequences[] = {
    {"Due dates: 10, 6, 14, 9. Processing times: 3, 2, 5, 4 (days). What's the earliest-due-date order and the "
     "maximum lateness?",
     {2, 4, 1, 3}},
    {"Processing times 2, 7, 4 and 5 days; due in 5, 15, 9 and 8 days. In what order should they run by earliest due "
     "date?",
     {1, 4, 3, 2}},
};

// The word left out tells the asked result from another one the question may mean.
const char* const kResultWordsThatTell[] = {
    "Run jobs of 4, 8, 3 and 6 hours, due at 12, 18, 6 and 20 hours, longest processing time first. Average lateness?",
};

std::vector<double> sequence_of(const qz::json::Value& r) {
  std::vector<double> out;
  const qz::json::Value* answer = r.find("answer");
  const qz::json::Value* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return out;
  for (const qz::json::Value& row : values->items())
    if (row.is_array() && row.size() >= 2 && row.items()[0].is_string() && row.items()[0].text() == "sequence" &&
        row.items()[1].is_array())
      for (const qz::json::Value& v : row.items()[1].items()) out.push_back(v.as_double().value_or(-1.0));
  return out;
}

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

TEST(AskToldByWhatIsStated, AValueWithItsOwnWordAfterItIsThatInput) { EXPECT_EQ(failures(kValueNamedByItsWord), 0u); }

TEST(AskToldByWhatIsStated, TheThingsAResultIsOfNeedNotBeNamed) {
  for (const SequenceRow& row : kSequences) {
    const qz::json::Value r = ask(row.question);
    EXPECT_EQ(testing::text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << testing::text_member(r, "message");
    EXPECT_EQ(testing::text_member(r, "capability"), "ie_edd_sequence") << row.question;
    EXPECT_EQ(sequence_of(r), row.order) << row.question;
  }
  testing::expect_unanswered(kResultWordsThatTell);
}

}  // namespace
}  // namespace ask_told_by_what_is_stated_test
}  // namespace ie
