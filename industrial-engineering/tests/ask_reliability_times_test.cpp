// Lengths of time in a reliability question (a Weibull scale, its location, a mission time) take any
// unit of time the question shares: placed as written where all are in one unit, converted exactly
// into the first one stated where they are in several of one family, and never given a unit the
// question does not write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "answer_output.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_reliability_times_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }
bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }

// Weibull reliability, R(t) = exp(-((t - gamma) / eta)^beta) (Ebeling, An Introduction to
// Reliability and Maintainability Engineering, 2nd ed., eq. 4.18 with a location).
double weibull(double beta, double eta, double t, double gamma = 0.0) { return std::exp(-std::pow((t - gamma) / eta, beta)); }

struct Case {
  const char* question;
  std::vector<std::pair<const char*, double>> inputs;  // placed, with these values
  std::optional<double> reliability;                   // the answer, or none where it is not answered
};

TEST(AskReliabilityTimes, TimesInAUnitTheQuestionSharesArePlaced) {
  const std::vector<Case> kCases = {
      {"Weibull reliability with shape 2, scale 1000 hours, at a mission time of 500 hours.",
       {{"shape", 2}, {"scale", 1000}, {"time", 500}}, weibull(2, 1000, 500)},
      {"Weibull reliability with beta = 2, scale parameter = 1000 hours, mission time = 500 hours.",
       {{"shape", 2}, {"scale", 1000}, {"time", 500}}, weibull(2, 1000, 500)},
      {"Weibull reliability with shape = 1.5, characteristic life = 5000 hours, location = 200 hours, time = 2000 hours.",
       {{"scale", 5000}, {"location", 200}, {"time", 2000}}, weibull(1.5, 5000, 2000, 200)},
      // 3 weeks are 504 hours, and 6 months half a year: into the first unit stated.
      {"Weibull reliability with beta = 2, scale parameter = 1000 hours, mission time = 3 weeks.",
       {{"scale", 1000}, {"time", 504}}, weibull(2, 1000, 504)},
      {"Weibull reliability with beta = 2, scale parameter = 2 years, mission time = 6 months.",
       {{"scale", 2}, {"time", 0.5}}, weibull(2, 2, 0.5)},
      // Hours and months convert by no exact factor: not answered.
      {"Weibull reliability with beta = 2, scale parameter = 1000 hours, mission time = 2 months.", {}, std::nullopt},
      {"Exponential reliability with failure rate 0.0002 per hour and mission time 1000 hours.",
       {{"failure_rate", 0.0002}, {"time", 1000}}, std::exp(-0.2)},
      {"Exponential reliability with failure rate (per hour) = 0.0002 and mission time (days) = 30.",
       {{"failure_rate", 0.0002}, {"time", 720}}, std::exp(-0.0002 * 720)},
  };
  size_t failed = 0;
  for (const Case& c : kCases) {
    const Value r = ask(c.question);
    std::string fault;
    const Value* inputs = r.find("inputs");
    for (const auto& [symbol, value] : c.inputs) {
      const Value* got = inputs ? inputs->find(symbol) : nullptr;
      if (!got || !got->is_number() || std::fabs(*got->as_double() - value) > 1e-9 * std::fabs(value))
        fault += std::string(symbol) + " not placed as " + std::to_string(value) + "; ";
    }
    if (c.reliability) {
      const std::optional<double> got = testing::answer_output(r, "reliability");
      if (!solved(r) || !got || std::fabs(*got - *c.reliability) > 1e-9) fault += "not answered with " + std::to_string(*c.reliability);
    } else if (solved(r) && c.inputs.empty()) {
      fault += "answered";
    }
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 500);
  }
  std::printf("cases %zu, failed %zu\n", kCases.size(), failed);
}

}  // namespace
}  // namespace ask_reliability_times_test
}  // namespace ie
