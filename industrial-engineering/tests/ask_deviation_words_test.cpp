// The words users write short for a standard deviation ("sd", "s.d.", "std dev", "std. dev.",
// "stdev", "std") read as the phrase itself: a question written with one is read as the same
// question written with "standard deviation", a deviation per period is still never converted, and
// an input named "sd" is still named by its symbol.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "answer_output.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "test_seed.h"

namespace ie {
namespace ask_deviation_words_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }
bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }

const char* const kShort[] = {"sd", "SD", "s.d.", "S.D.", "std dev", "std. dev.", "Std. Dev.", "stdev", "std"};

// Each question with "standard deviation" written short reads as the question with the phrase.
TEST(AskDeviationWords, AShortDeviationReadsAsThePhrase) {
  struct Case {
    const char* question;  // with {} where the phrase goes
    bool answered;
    const char* said;  // a piece of the message, or empty
  };
  const Case kCases[] = {
      {"Safety stock with mean daily demand = 40, {} of daily demand = 5, lead time = 6 days, service level = 95%.", true, ""},
      {"Process capability with upper spec = 10.5, lower spec = 9.5, process mean = 10.1, {} = 0.12.", true, ""},
      {"Newsvendor with normal demand: price = 10, cost = 4, salvage = 1, mean demand = 500, {} of demand = 50. What is "
       "the optimal order quantity?",
       true, ""},
      // A deviation per day beside a weekly mean is not converted, whatever its words.
      {"Expected weekly demand is 500 units with a {} of 30 per day, lead time is 14 days and we want a 90% service "
       "level. What is the reorder point?",
       false, "not converted"},
  };
  size_t failed = 0, asked = 0;
  for (const Case& c : kCases) {
    const std::string pattern = c.question;
    const size_t at = pattern.find("{}");
    const std::string phrase = pattern.substr(0, at) + "standard deviation" + pattern.substr(at + 2);
    const Value want = ask(phrase);
    if (solved(want) != c.answered) ADD_FAILURE() << phrase << "\n  written in full: " << qz::json::write(want).substr(0, 400);
    for (const char* w : kShort) {
      const std::string q = pattern.substr(0, at) + w + pattern.substr(at + 2);
      const Value got = ask(q);
      ++asked;
      std::string fault;
      if (solved(got) != c.answered) fault = solved(got) ? "answered" : "not answered";
      else if (text_of(got.find("capability")) != text_of(want.find("capability"))) fault = "read as another capability";
      else if (!(got.find("inputs") && want.find("inputs") && *got.find("inputs") == *want.find("inputs")))
        fault = "inputs " + qz::json::write(*got.find("inputs")) + ", not " + qz::json::write(*want.find("inputs"));
      else if (*c.said && text_of(got.find("message")).find(c.said) == std::string::npos) fault = "not said why";
      if (fault.empty()) continue;
      if (++failed <= 12) ADD_FAILURE() << q << "\n  " << fault << "\n  " << qz::json::write(got).substr(0, 400);
    }
  }
  std::printf("asked %zu, failed %zu\n", asked, failed);
  EXPECT_EQ(failed, 0u);
}

// Every documented question that writes "standard deviation", the phrase written short (one way
// each, by a fixed seed): read as the documented question is, with the same inputs and answer.
TEST(AskDeviationWords, ADocumentedDeviationWrittenShortIsReadAlike) {
  const uint64_t seed = qz::testing::test_seed("QZ_DEVIATION_SEED", 55);
  std::mt19937_64 gen(seed);
  size_t asked = 0, failed = 0, turn = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    std::string q = text_of(form.find("q"));
    const size_t at = q.find("standard deviation");
    if (at == std::string::npos || !qz::walked_here(turn++, 3)) continue;
    const Value want = ask(q);
    q.replace(at, std::string("standard deviation").size(), kShort[gen() % std::size(kShort)]);
    const Value got = ask(q);
    ++asked;
    std::string fault;
    if (solved(got) != solved(want)) fault = solved(got) ? "answered" : "not answered";
    else if (!(got.find("inputs") && want.find("inputs") && *got.find("inputs") == *want.find("inputs")))
      fault = "inputs " + qz::json::write(*got.find("inputs")) + ", not " + qz::json::write(*want.find("inputs"));
    if (fault.empty()) continue;
    if (++failed <= 12) ADD_FAILURE() << q << "\n  " << fault << " (seed " << seed << ")\n  " << qz::json::write(got).substr(0, 400);
  }
  std::printf("asked %zu, failed %zu (seed %llu)\n", asked, failed, static_cast<unsigned long long>(seed));
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 3u : 10u);
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_deviation_words_test
}  // namespace ie
