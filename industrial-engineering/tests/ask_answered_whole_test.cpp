// A question whose capability and values are read right is answered, for the result it asks
// for, whatever everyday words it asks with: a plural that names a pair of results ("limits"),
// "how long" for a time, a result's common abbreviation, and words of the situation that name no
// quantity ("machine", "three", "next"). Each row is answered with the value its result has by
// the formula, worked out apart from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Answered {
  const char* question;
  const char* capability;
  const char* target;  // the result the answer is given for
  double value;        // its value by the formula
};

const Answered kAnswered[] = {
    // A plural naming the upper and lower limits asks for both: the answer leads with the upper.
    {"Average 3.1 defects per unit, sample size 8. What are the u chart limits?", "ie_u_chart_limits", "ucl",
     4.96748493969831},
    {"p chart limits for an average fraction defective of 0.04 and a sample size of 250?", "ie_p_chart_limits", "ucl",
     0.0771806401235912},
    {"np chart, average fraction defective 0.02, sample size 300: find the control limits.", "ie_np_chart_limits", "ucl",
     13.274613391789284},
    // "How long" asks for a time: of the times, the one the words name.
    {"Orders arrive at 8 per hour and one clerk processes 10 per hour. How long does an order wait in the queue?",
     "ie_mm1_queue", "Wq", 0.4},
    {"M/M/1 queue: orders arrive at 8 per hour and one clerk processes 10 per hour. How long does an order spend in the system?",
     "ie_mm1_queue", "W", 0.5},
    // A result asked for by its common abbreviation, with a count written as a word beside it.
    {"First-pass yields of 0.95, 0.97 and 0.98 at three steps: what is the RTY?", "ie_rolled_throughput_yield", "rty",
     0.90307},
};

TEST(AskAnsweredWhole, AQuestionReadWholeIsAnsweredForItsResult) {
  size_t failed = 0;
  for (const Answered& row : kAnswered) {
    const Value r = ask(row.question);
    const Value* answer = r.find("answer");
    const double got = answer && answer->find("value") && answer->find("value")->is_number()
                           ? *answer->find("value")->as_double()
                           : std::nan("");
    const bool right = text_of(r.find("outcome")) == "SOLVED" && text_of(r.find("capability")) == row.capability &&
                       answer && text_of(answer->find("target")) == row.target &&
                       std::fabs(got - row.value) <= 1e-9 * std::fabs(row.value);
    if (!right) {
      ++failed;
      std::printf("%s\n  %s %s: %s\n", row.question, text_of(r.find("outcome")).c_str(),
                  text_of(r.find("capability")).c_str(), text_of(r.find("message")).c_str());
    }
  }
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ie
