// Values whose unit makes them a rate or a time to be formed before they fit an input: a service
// goal written as a share served within a time ("80% of calls answered within 20 seconds", "90%
// should wait no more than 2 minutes") gives the target level and the target time in the unit of
// the question's rates; a time per service named by the rate's own words ("average handle time 5
// minutes", "mean service time 6 minutes") is a service rate; a time the capability takes as a
// time stays one; a rate per a scaled unit of time ("20 per million hours") is a rate per one of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_rates_and_times_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }
bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }

struct Case {
  const char* question;
  const char* key;                                      // the capability read
  std::vector<std::pair<const char*, double>> inputs;   // placed, with these values
  std::vector<const char*> not_placed;                  // inputs that must stay empty
  bool answered;
};

size_t check(const std::vector<Case>& cases) {
  size_t failed = 0;
  for (const Case& c : cases) {
    const Value r = ask(c.question);
    std::string fault;
    if (text_of(r.find("capability")) != c.key) fault += std::string("capability is not ") + c.key + "; ";
    const Value* inputs = r.find("inputs");
    for (const auto& [symbol, value] : c.inputs) {
      const Value* got = inputs ? inputs->find(symbol) : nullptr;
      if (!got || !got->is_number() || std::fabs(*got->as_double() - value) > 1e-9 * std::fabs(value))
        fault += std::string(symbol) + " not placed as " + std::to_string(value) + "; ";
    }
    for (const char* symbol : c.not_placed)
      if (inputs && inputs->find(symbol)) fault += std::string(symbol) + " placed; ";
    if (solved(r) != c.answered) fault += c.answered ? "not answered; " : "answered; ";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 700);
  }
  std::printf("cases %zu, failed %zu\n", cases.size(), failed);
  return failed;
}

TEST(AskRatesAndTimes, AServiceGoalGivesTheTargetLevelAndTimeInTheRatesUnit) {
  check({
      {"The desk receives 60 calls an hour and an agent handles 12 calls an hour. How many agents do we need so that 80% of calls are answered within 30 seconds?",
       "ie_erlang_c_staffing", {{"arrival_rate", 60}, {"service_rate", 12}, {"target_time", 30.0 / 3600}, {"target_level", 0.8}}, {}, true},
      {"lambda = 30 per hour, mu = 10 per hour, and 85% must be answered in under 20 seconds. How many servers are needed?",
       "ie_erlang_c_staffing", {{"arrival_rate", 30}, {"service_rate", 10}, {"target_time", 20.0 / 3600}, {"target_level", 0.85}}, {}, true},
      {"We get 48 calls per hour and each agent serves 6 calls per hour. We want 95% of calls picked up within 0.1 hours. Agents needed?",
       "ie_erlang_c_staffing", {{"arrival_rate", 48}, {"service_rate", 6}, {"target_time", 0.1}, {"target_level", 0.95}}, {}, true},
      {"Call centre staffing: 2 calls per minute arrive, one agent serves 0.25 calls per minute, and 90% of callers must reach an agent within 30 seconds. How many agents do we need?",
       "ie_erlang_c_staffing", {{"arrival_rate", 2}, {"service_rate", 0.25}, {"target_time", 0.5}, {"target_level", 0.9}}, {}, true},
      // A time per call formed into a service rate, and the goal in that rate's hours.
      {"The help desk gets 40 requests an hour, each takes 12 minutes on average, and 80% must be picked up within 3 minutes. How many staff?",
       "ie_erlang_c_staffing", {{"arrival_rate", 40}, {"service_rate", 5}, {"target_time", 0.05}, {"target_level", 0.8}}, {}, true},
      // No time to the goal: the level alone, not answered.
      {"Arrival rate 100 per hour, service rate 12 per hour, and 80% of calls answered promptly. How many agents are needed?",
       "ie_erlang_c_staffing", {{"arrival_rate", 100}, {"service_rate", 12}}, {"target_time"}, false},
  });
}

TEST(AskRatesAndTimes, AServiceGoalBoundedByNoMoreThanIsRead) {
  check({
      {"Arrival rate 100 per hour, service rate 12 per hour; 90% of callers should wait no more than 1 minute. How many agents are needed?",
       "ie_erlang_c_staffing", {{"arrival_rate", 100}, {"service_rate", 12}, {"target_time", 1.0 / 60}, {"target_level", 0.9}}, {}, true},
      {"Calls arrive at 75 per hour, an agent handles 10 calls per hour, and 80% of calls should wait no longer than 15 seconds. How many agents do we need?",
       "ie_erlang_c_staffing", {{"arrival_rate", 75}, {"service_rate", 10}, {"target_time", 15.0 / 3600}, {"target_level", 0.8}}, {}, true},
  });
}

TEST(AskRatesAndTimes, ATimePerServiceNamedByTheRatesOwnWordsIsARate) {
  check({
      {"Calls come in at 90 per hour, the average handle time is 5 minutes, and 80% of calls must be answered within 30 seconds. How many agents do we need?",
       "ie_erlang_c_staffing", {{"arrival_rate", 90}, {"service_rate", 12}, {"target_time", 30.0 / 3600}, {"target_level", 0.8}}, {}, true},
      {"M/M/3 queue with 20 arrivals per hour and a mean service time of 6 minutes. Probability of waiting?",
       "ie_mmc_queue", {{"arrival_rate", 20}, {"service_rate", 10}, {"servers", 3}}, {}, true},
      {"M/D/1: arrivals every 5 minutes, constant service time 4 minutes. Average queue length?",
       "ie_md1_queue", {{"arrival_rate", 12}, {"service_rate", 15}}, {}, true},
      // A time the capability takes as a time stays one.
      {"Little's law: 30 arrivals per hour and an average time in the system of 20 minutes. Average number in the system?",
       "ie_littles_law", {{"arrival_rate", 30}, {"time_in_system", 20.0 / 60}}, {}, true},
  });
}

TEST(AskRatesAndTimes, ARatePerAScaledUnitOfTimeIsARatePerOneOfIt) {
  check({
      {"A resistor has a constant failure rate of 20 per million hours. What is its reliability over 5000 hours?",
       "ie_exponential_reliability", {{"failure_rate", 2e-5}, {"time", 5000}}, {}, true},
      {"Exponential reliability with a failure rate of 0.4 per thousand hours and a mission time of 100 hours.",
       "ie_exponential_reliability", {{"failure_rate", 4e-4}, {"time", 100}}, {}, true},
      // Per a scaled unit that is no time: no rate per hour.
      {"A valve fails at 1 per million cycles. What's the chance it lasts 3 months?",
       "ie_exponential_reliability", {}, {"failure_rate"}, false},
  });
}

}  // namespace
}  // namespace ask_rates_and_times_test
}  // namespace ie
