// A result asked for in everyday words (how many, how much) that leave out a word of its name which
// tells it from no other result of the capability ("how many on one panel ... the upper limit" for
// the upper control limit of a c chart, "how many samples on average before it catches" for the
// average run length): the words name it, and it is answered. A word left out
// that does tell it from another result ("largest" of the largest lateness, beside the average one)
// keeps the doubt.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_result_word_apart_test {
namespace {

using qz::json::Value;
using Case = testing::MeantCase;

TEST(AskResultWordApart, AWordThatTellsNoResultApartNeedNotBeWritten) {
  const Case kCases[] = {
      {"Dents average 2.5 per door. How many dents on one door should worry us? Give me the upper and lower limits.",
       "ie_c_chart_limits", R"({"c_bar": 2.5})"},
      {"Subgroups of 5 and 3-sigma limits: the mean shifts by 1 standard deviation. How many samples on average before "
       "the x-bar chart catches it?",
       "ie_arl_shewhart", R"({"shift": 1, "subgroup_size": 5, "limit_sigma": 3})"},
      {"Daily demand is normal with mean 80 and standard deviation 15, and the lead time is 4 days. How much safety "
       "stock gives a 95% cycle service level?",
       "ie_safety_stock", R"({"mean_demand": 80, "sd_demand": 15, "lead_time": 4, "service_level": 0.95})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, true), 0u);
}

// The largest lateness read where the average is asked: "largest" tells it from the average
// lateness, so leaving it out leaves the doubt.
TEST(AskResultWordApart, AWordThatTellsAResultApartStaysADoubt) {
  const char* kGuards[] = {
      "Longest processing time first for jobs of 4, 8, 3 and 6 hours due at 18, 12, 7 and 22 hours: what's the average "
      "lateness?",
  };
  size_t answered = 0;
  for (const char* q : kGuards) {
    const Value r = ask(q);
    const Value* outcome = r.find("outcome");
    const Value* target = r.find("target");
    const bool solved = outcome && outcome->is_string() && outcome->text() == "SOLVED";
    const bool largest = target && target->is_string() && target->text() == "max_lateness";
    if (!(solved && largest)) continue;
    ++answered;
    ADD_FAILURE() << q << "\n  " << qz::json::write(r).substr(0, 400);
  }
  EXPECT_EQ(answered, 0u);
}

}  // namespace
}  // namespace ask_result_word_apart_test
}  // namespace ie
