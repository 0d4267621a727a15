// The acceptance number of a single sampling plan written as the limit on the defectives found in
// the sample: the lot is accepted while at most c are defective and rejected once more than c are.
// "accept if 2 or fewer are defective", "at most 2", "no more than 2" say c = 2 as they stand;
// "accept if fewer than 3" and "reject when 3 or more" say it as the next count up, c = 2 again;
// "reject when more than 2" says c = 2. An off-by-one here changes every figure of the plan, so the
// limit is read only where its words say exactly which counts pass: a limit on the good ones, a
// limit that accepts more or rejects fewer, a range, a percent, or two limits that disagree place
// nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_acceptance_limit_test {
namespace {

using qz::json::Value;
using testing::placed_value;
using testing::text_member;

struct LimitRow {
  const char* question;
  double acceptance_number;
};

// Every other input is stated plainly, so each question is answered.
const LimitRow kLimits[] = {
    // The accepted counts, the limit included.
    {"Lot size 1,500, sample size 60, fraction defective 2%. We accept the lot if 2 or fewer are defective. "
     "Probability of acceptance?",
     2},
    {"Lot size 3,000 and sample size 125; the lot is accepted with at most 1 defective. Fraction defective 1%. "
     "What is the AOQ?",
     1},
    {"Sample size 80, lot size 2,000, fraction defective 1.5%; accept when no more than 3 defectives are found. "
     "Probability of acceptance?",
     3},
    {"Lot size 5,000, sample size 50, fraction defective 3%: we accept on 1 defective or fewer. What is the ATI?", 1},
    // The accepted counts, the limit excluded: the acceptance number is one less.
    {"Lot size 1,000, sample size 40, fraction defective 2%; the lot is accepted if fewer than 3 are defective. "
     "Probability of acceptance?",
     2},
    // The rejected counts: above the acceptance number.
    {"Lot size 2,400, sample size 50, fraction defective 3%. We reject the lot when more than 1 is defective. "
     "Probability of acceptance?",
     1},
    {"Lot size 4,000, sample size 80, fraction defective 1.5%; the lot is rejected if 3 or more are bad. "
     "What is the AOQ?",
     2},
    {"Lot size 2,000, sample size 100, fraction defective 2%; we reject the lot if at least 4 defectives turn up. "
     "Probability of acceptance?",
     3},
    // Both sides told, and they agree.
    {"Lot size 2,000, sample size 80, fraction defective 1%: accept on 2 or fewer defectives, reject on 3 or more. "
     "Probability of acceptance?",
     2},
};

TEST(AskAcceptanceLimit, TheLimitOnDefectivesStatesTheAcceptanceNumberExactly) {
  for (const LimitRow& row : kLimits) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), "ie_acceptance_sampling") << row.question;
    EXPECT_EQ(placed_value(r, "acceptance_number"), std::optional<double>(row.acceptance_number))
        << row.question << "\n  " << message;
    EXPECT_EQ(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
  }
}

// Limits that do not say which counts of defectives pass: the acceptance number stays unplaced.
const char* const kNoLimit[] = {
    // A limit on the good ones.
    "Lot size 1,000, sample size 50, fraction defective 2%; we accept the lot if at least 48 are good. "
    "Probability of acceptance?",
    // A limit on the lot, not on the defectives.
    "We accept lots of up to 5,000 pieces, sample size 80, fraction defective 2%. Probability of acceptance?",
    // Accepting more, or rejecting fewer, than some count: no plan reads so.
    "Lot size 1,000, sample size 50, fraction defective 2%; we reject the lot if 2 or fewer are defective. "
    "Probability of acceptance?",
    "Lot size 1,000, sample size 50, fraction defective 2%; we accept the lot if more than 2 are defective. "
    "Probability of acceptance?",
    // Turned by "unless".
    "Lot size 1,000, sample size 50, fraction defective 2%; we accept the lot unless more than 2 are defective. "
    "Probability of acceptance?",
    // A range, and a percent.
    "Lot size 1,000, sample size 50, fraction defective 2%; we accept the lot if 2 to 3 are defective. "
    "Probability of acceptance?",
    "Lot size 1,000, sample size 50, fraction defective 2%; we accept the lot if no more than 3% are defective. "
    "Probability of acceptance?",
    // Two limits that disagree.
    "Lot size 2,000, sample size 80, fraction defective 1%: accept on 2 or fewer defectives, reject on 4 or more. "
    "Probability of acceptance?",
};

TEST(AskAcceptanceLimit, LimitsThatDoNotSayWhichCountsPassPlaceNothing) {
  for (const char* q : kNoLimit) {
    const Value r = ask(q);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(placed_value(r, "acceptance_number"), std::nullopt) << q << "\n  " << message;
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << q << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_acceptance_limit_test
}  // namespace ie
