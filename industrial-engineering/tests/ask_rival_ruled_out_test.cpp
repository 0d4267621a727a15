// A capability taking the same inputs as the one read is no rival where the question's own words
// rule it out: things taken "by due date" are in earliest-due-date order, not by their processing
// times; parts that "must all work" are in series, not redundant. The answer could then be no
// other value, and it is given. Where nothing in the words tells the two apart (a centre of
// gravity or the median location, with no word of the kind of distance), the doubt stays.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_rival_ruled_out_test {
namespace {

using qz::json::Value;
using Case = testing::MeantCase;

TEST(AskRivalRuledOut, TheQuestionsWordsRuleTheRivalOut) {
  const Case kCases[] = {
      {"Run these orders by due date: they need 6, 3, 4 and 2 hours and are due at hours 12, 5, 9 and 4. What sequence "
       "do we get?",
       "ie_edd_sequence", R"({"processing_times": [6, 3, 4, 2], "due_dates": [12, 5, 9, 4]})"},
      {"Sequence 4 jobs by processing time: they take 5, 2, 7 and 3 hours and are due at hours 10, 6, 12 and 8. What is "
       "the average flow time?",
       "ie_spt_sequence", R"({"processing_times": [5, 2, 7, 3], "due_dates": [10, 6, 12, 8]})"},
      {"All five components must work for the system to work: 0.99, 0.98, 0.97, 0.99 and 0.96. What is the system "
       "reliability?",
       "ie_series_reliability", R"({"reliabilities": [0.99, 0.98, 0.97, 0.99, 0.96]})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, true), 0u);
}

// No word of the kind of distance: the centre of gravity and the median location both read the
// stores and their loads, and would give other sites.
TEST(AskRivalRuledOut, NoWordOfTheRuleLeavesTheDoubt) {
  const char* kGuards[] = {
      "Where should the depot go? Stores at (3,5), (8,1) and (2,9) take 120, 300 and 200 loads a week.",
      "Where do we put the new warehouse? Shops at (1, 6), (7, 2) and (4, 8) take 90, 150 and 60 pallets a month.",
  };
  size_t answered = 0;
  for (const char* q : kGuards) {
    const Value r = ask(q);
    const Value* outcome = r.find("outcome");
    if (!(outcome && outcome->is_string() && outcome->text() == "SOLVED")) continue;
    ++answered;
    ADD_FAILURE() << q << "\n  " << qz::json::write(r).substr(0, 400);
  }
  EXPECT_EQ(answered, 0u);
}

}  // namespace
}  // namespace ask_rival_ruled_out_test
}  // namespace ie
