// The time a thing spends in a system and the number in it, asked in everyday words ("how long does a
// ticket spend in the system", "how long does an invoice take", "how many are in the system at any one
// time"), are Little's law's results where two of its three are stated. A question that states what
// a queue with general service needs (a service time and its spread) is no question of Little's law,
// and a "how long" of something else stays held.
#include <gtest/gtest.h>

#include <string>

#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_little_asked_in_words_test {
namespace {

using qz::json::Value;
using testing::text_member;

// clang-format off
const testing::AnsweredWithTarget kAsked[] = {
    {{"About 60 tickets sit open at the help desk and we close 20 tickets a day. How long does a ticket spend in "
      "the system?",
      "ie_littles_law", R"({"arrival_rate":20,"number_in_system":60})"}, "time_in_system"},
    {{"Roughly 90 invoices sit in the system and we finish 30 invoices a day. How long does an invoice take on "
      "average?",
      "ie_littles_law", R"({"arrival_rate":30,"number_in_system":90})"}, "time_in_system"},
    {{"The depot ships 250 pallets a day and a pallet stays 3 days in the system. How many pallets are in the "
      "system at any one time?",
      "ie_littles_law", R"({"arrival_rate":250,"time_in_system":3})"}, "number_in_system"},
    // The things counted after "how many" are those the values count, though "calls" is first a verb.
    {{"A help line answers 90 calls an hour and each call stays 4 minutes in the system on average. How many calls "
      "are in the system at any one time?",
      "ie_littles_law", R"({"arrival_rate":90,"time_in_system":0.06666666666666667})"}, "number_in_system"},
};

// A question a queue with general service reads, or a "how long" of something else: no answer of
// Little's law.
const char* const kNotLittle[] = {
    "Jobs arrive at 4 an hour, and a job takes 10 minutes on average with a standard deviation of 5 minutes. How "
    "long does a job spend in the system?",
    "About 60 tickets sit open at the help desk and we close 20 tickets a day. How long does the desk stay open?",
};
// clang-format on

TEST(AskLittleAskedInWords, TimeAndNumberInTheSystemAskedInWordsAreLittlesResults) {
  EXPECT_EQ(testing::answered_off_target(kAsked), 0u);
}

TEST(AskLittleAskedInWords, OtherQuestionsGetNoAnswerOfLittlesLaw) {
  for (const char* q : kNotLittle) {
    const Value r = ask(q);
    EXPECT_FALSE(text_member(r, "outcome") == "SOLVED" && text_member(r, "capability") == "ie_littles_law")
        << q << "\n  " << qz::json::write(r).substr(0, 400);
  }
}

}  // namespace
}  // namespace ask_little_asked_in_words_test
}  // namespace ie
