// A number after a verb of length ("service takes 4", "each repair lasted about 3") is a length of time,
// whatever unit it leaves out: it never goes into a rate. With its unit written it is formed into the
// rate it is one over ("takes 5 minutes" serves 12 an hour), and a number with a period stays a rate.
#include <gtest/gtest.h>

#include "answered_rows.h"

namespace ie {
namespace ask_length_verbs_test {
namespace {

const char* const kLengthWithoutUnit[] = {
    "Clients arrive at 3 per hour and the service takes 5 on average. What is the mean wait in line?",
    "Jobs come in at 2 an hour; each one took about 4 to finish. Mean number in the system?",
};

TEST(AskLengthVerbs, ALengthWithoutItsUnitIsNoRate) {
  for (const char* question : kLengthWithoutUnit) {
    const qz::json::Value r = ie::ask(question);
    EXPECT_FALSE(testing::placed_value(r, "service_rate").has_value()) << question << "\n  " << testing::text_member(r, "message");
  }
}

// Guards: M/M/1 with lambda = 3/h and mu = 60/5 = 12/h: Wq = rho/(mu - lambda) = 0.25/9 h.
// lambda = 2/h, mu = 5/h: L = 0.4/0.6.
const testing::AnsweredRow kLengthWithItsUnitOrARate[] = {
    {"Clients arrive at 3 per hour and the service takes 5 minutes on average (exponential). What is the mean wait in "
     "line?",
     "ie_mm1_queue", "Wq", 0.25 / 9.0},
    {"Jobs come in at 2 an hour and the single machine clears 5 an hour, exponential service. Mean number in the "
     "system?",
     "ie_mm1_queue", "L", 0.4 / 0.6},
};

TEST(AskLengthVerbs, ALengthWithItsUnitOrARateIsRead) {
  for (const testing::AnsweredRow& row : kLengthWithItsUnitOrARate) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
}

}  // namespace
}  // namespace ask_length_verbs_test
}  // namespace ie
