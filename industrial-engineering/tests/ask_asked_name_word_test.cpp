// "Wait in line", "number in line": "line" is a unit of length to GNU units, yet here it is a word
// of the everyday name of the result asked for (the wait in queue, the number in queue), with no
// value it could be the unit of: the question is answered. Where the result read has no everyday
// name with that word ("stand in line" or "how long is the line" read as a time in the system), the
// word may ask for another result: no answer for the result read.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_asked_name_word_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// M/M/1: rho = lambda / mu, Wq = rho / (mu - lambda), Lq = rho^2 / (1 - rho).
const AnsweredRow kNamed[] = {
    // rho = 0.75, Wq = 0.75 / 2 = 0.375 h.
    {"Patients arrive at 6 an hour and the one nurse sees 8 an hour. How long does a patient wait in line on average?",
     "ie_mm1_queue", "Wq", 0.375},
    // rho = 0.8, Lq = 0.64 / 0.2 = 3.2.
    {"Customers arrive at 4 an hour and the one clerk serves 5 an hour. What is the average number in line?",
     "ie_mm1_queue", "Lq", 3.2},
};

struct Unnamed {
  const char* question;
  const char* meant;  // the one result an answer may be given for
};

const Unnamed kUnnamed[] = {
    {"Shoppers walk in at 10 an hour and the one clerk serves 12 an hour. How long does a shopper stand in line on "
     "average?",
     "Wq"},
    {"Customers arrive every 6 minutes on average and the clerk takes 5 minutes per customer on average. How long is the "
     "line on average?",
     "Lq"},
};

TEST(AskAskedNameWord, AUnitWordOfTheAskedResultsNameIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kNamed) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskAskedNameWord, AUnitWordNoNameOfTheResultReadHoldsIsNoAnswerForIt) {
  for (const Unnamed& row : kUnnamed) {
    const Value r = ask(row.question);
    EXPECT_FALSE(text_member(r, "outcome") == "SOLVED" && text_member(r, "target") != row.meant)
        << row.question << "\n  " << text_member(r, "target") << ": " << text_member(r, "message");
  }
}

}  // namespace
}  // namespace ask_asked_name_word_test
}  // namespace ie
