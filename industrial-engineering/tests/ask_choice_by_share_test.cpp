// A choice written as what a stated share is of: an allowance "12% of normal time" is added to the
// job's time, one "15% of the workday" is taken out of the working day. Only a percent followed by
// "of" and the thing it is a share of writes the choice; the same words elsewhere in the question
// (the normal time asked for, or stated as a value) leave it unwritten.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_choice_by_share_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Case {
  const char* question;
  const char* meant;  // every value stated, by input
  bool answered;      // whether the question is whole
};

size_t failed_cases(const Case* cases, size_t n) {
  size_t failed = 0;
  for (size_t k = 0; k < n; ++k) {
    const Case& c = cases[k];
    const Value r = ask(c.question);
    std::string fault = testing::meant_case_fault(r, "ie_standard_time", c.meant);
    if (fault.empty() && (text_of(r.find("outcome")) == "SOLVED") != c.answered) fault = c.answered ? "not answered" : "answered";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 600);
  }
  std::printf("cases %zu, failed %zu\n", n, failed);
  return failed;
}

TEST(AskChoiceByShare, TheAllowanceBasisIsWhatTheShareIsOf) {
  const Case kCases[] = {
      {"Stopwatch readings 2.0, 2.2 and 2.1 minutes, performance rating 105%, personal and fatigue allowance 10% of the normal time. Standard time?",
       R"({"observed_times": [2.0, 2.2, 2.1], "rating": 1.05, "allowance": 0.1, "basis": "job"})", true},
      {"We timed 5.1, 4.9, 5.0 and 5.2 seconds at a rating of 90%; allowances are 14% of the workday. What is the standard time?",
       R"({"observed_times": [5.1, 4.9, 5.0, 5.2], "rating": 0.9, "allowance": 0.14, "basis": "shift"})", true},
      {"Observed times 1.4, 1.5 and 1.6 min, rated 100%; we allow 8% of the working day for fatigue and personal needs. Standard time?",
       R"({"observed_times": [1.4, 1.5, 1.6], "rating": 1.0, "allowance": 0.08, "basis": "shift"})", true},
      {"Observed times 0.9, 1.0 and 1.1 min, rating 110%, allowance 12% of normal time. What is the standard time?",
       R"({"observed_times": [0.9, 1.0, 1.1], "rating": 1.1, "allowance": 0.12, "basis": "job"})", true},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// The same words not after a percent write no choice.
TEST(AskChoiceByShare, TheWordsElsewhereWriteNoChoice) {
  const Case kCases[] = {
      {"Readings 4.2, 4.5 and 4.4 min, rating 100%, allowance 10%. What are the normal time and the standard time?",
       R"({"observed_times": [4.2, 4.5, 4.4], "rating": 1.0, "allowance": 0.1})", false},
      {"Readings of 3.0, 3.2 and 3.1 min over a workday, rating 95%, allowance 12%. Standard time?",
       R"({"observed_times": [3.0, 3.2, 3.1], "rating": 0.95, "allowance": 0.12})", false},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

}  // namespace
}  // namespace ask_choice_by_share_test
}  // namespace ie
