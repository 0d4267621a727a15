// Values whose unit makes them a rate or a time to be formed before they fit an input: a service
// goal written as a share served within a time ("80% of calls answered within 20 seconds", "90%
// should wait no more than 2 minutes") gives the target level and the target time in the unit of
// the question's rates; a time per service named by the rate's own words ("average handle time 5
// minutes", "mean service time 6 minutes") is a service rate; a time the capability takes as a
// time stays one; a rate per a scaled unit of time ("20 per million hours") is a rate per one of it;
// what one activity lasts or averages ("a lockage averages 15 minutes") is a time per service; a
// duty of periods of a length ("8 years of 3,000 hours") is their product.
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

TEST(AskRatesAndTimes, WhatOneActivityLastsOrAveragesIsATimePerService) {
  check({
      {"Boats arrive at 3 per hour (Poisson) at a single lock; a lockage averages 15 minutes (exponential). Average number waiting?",
       "ie_mm1_queue", {{"arrival_rate", 3}, {"service_rate", 4}}, {}, true},
      {"M/M/4 queue: customers arrive at 50 per hour and a transaction lasts 4 minutes on average. Probability of waiting?",
       "ie_mmc_queue", {{"arrival_rate", 50}, {"service_rate", 15}, {"servers", 4}}, {}, true},
      {"Patients arrive at 6 per hour and a consultation averaged 8 minutes (exponential) with one doctor. Average number waiting?",
       "ie_mm1_queue", {{"arrival_rate", 6}, {"service_rate", 7.5}}, {}, true},
      // The time between arrivals is no service.
      {"M/M/1 queue: time between arrivals averages 5 minutes and the service rate is 15 per hour. Average queue length?",
       "ie_mm1_queue", {{"service_rate", 15}}, {}, false},
  });
}

TEST(AskRatesAndTimes, ARatePerAScaledUnitOfTimeIsARatePerOneOfIt) {
  check({
      {"A resistor has a constant failure rate of 20 per million hours. What is its reliability over 5000 hours?",
       "ie_exponential_reliability", {{"failure_rate", 2e-5}, {"time", 5000}}, {}, true},
      {"Exponential reliability with a failure rate of 0.4 per thousand hours and a mission time of 100 hours.",
       "ie_exponential_reliability", {{"failure_rate", 4e-4}, {"time", 100}}, {}, true},
      // A word of what the hours are spent doing between the scale and the unit ("operating", "flight")
      // leaves them hours.
      {"A bearing has a failure rate of 15 per million running hours. What is its reliability over 2,000 hours?",
       "ie_exponential_reliability", {{"failure_rate", 1.5e-5}, {"time", 2000}}, {}, true},
      {"A sensor's failure rate is 8 per million flight hours. What is its reliability over 300 hours?",
       "ie_exponential_reliability", {{"failure_rate", 8e-6}, {"time", 300}}, {}, true},
      // Per a scaled unit that is no time: no rate per hour.
      {"A valve fails at 1 per million cycles. What's the chance it lasts 3 months?",
       "ie_exponential_reliability", {}, {"failure_rate"}, false},
      {"A valve fails at 2 per million operating cycles. What's the chance it lasts 6 months?",
       "ie_exponential_reliability", {}, {"failure_rate"}, false},
  });
}

TEST(AskRatesAndTimes, ARatePerACountOfNoUnitOfTimeLeavesTheMissionUnplacedToo) {
  check({
      {"The motor fails about 1 per 20,000 starts. How reliable is it over a 6-month mission?",
       "ie_exponential_reliability", {}, {"failure_rate", "time"}, false},
      {"A pump seal fails once per 30,000 cycles. What is its reliability over a 4-month run?",
       "ie_exponential_reliability", {}, {"failure_rate", "time"}, false},
      {"A switch fails about 2 per 100,000 operations. How reliable is it over a 12 month period?",
       "ie_exponential_reliability", {}, {"failure_rate", "time"}, false},
      // A rate per hour beside the mission is read as ever.
      {"A valve has a constant failure rate of 0.0002 per hour. What is its reliability over 1,000 hours?",
       "ie_exponential_reliability", {{"failure_rate", 2e-4}, {"time", 1000}}, {}, true},
  });
}

// A mission told by what the unit does meanwhile, "runs" or "operates", is the reliability's time, as
// "lasts" or "survives" is; a time it runs between failures, or per day beside the days of the
// mission, is not.
TEST(AskRatesAndTimes, AMissionTheUnitRunsIsTheReliabilitysTime) {
  check({
      {"A sensor fails at a constant rate of 0.0004 per hour. What is its reliability if it runs 500 hours?",
       "ie_exponential_reliability", {{"failure_rate", 4e-4}, {"time", 500}}, {}, true},
      {"Weibull bearing: shape 1.8, scale 12,000 hours. What is its reliability if it runs 4,000 hours?",
       "ie_weibull_reliability", {{"shape", 1.8}, {"scale", 12000}, {"time", 4000}}, {"location"}, true},
      {"Cold standby pair, each unit with a failure rate of 0.001 per hour. What is the reliability if the system operates 1,000 hours?",
       "ie_standby_redundancy", {{"failure_rate", 1e-3}, {"time", 1000}}, {}, true},
      {"A compressor runs 600 hours between breakdowns on average and a repair takes 8 hours. Availability?",
       "ie_availability", {{"mtbf", 600}, {"mttr", 8}}, {}, true},
      {"A valve has a constant failure rate of 0.0003 per hour and runs 16 hours a day. What is its reliability over 30 days?",
       "ie_exponential_reliability", {{"failure_rate", 3e-4}, {"time", 480}}, {}, true},
  });
}

TEST(AskRatesAndTimes, ADutyWrittenAsPeriodsOfALengthIsTheirProduct) {
  check({
      {"A controller with a constant failure rate of 0.00002 per hour will be in service for 8 years of 3,000 hours. What is its reliability?",
       "ie_exponential_reliability", {{"failure_rate", 2e-5}, {"time", 24000}}, {}, true},
      {"A compressor's MTBF is 4 weeks of 100 hours and its MTTR is 5 hours. What is the availability?",
       "ie_availability", {{"mtbf", 400}, {"mttr", 5}}, {}, true},
      {"The lead time is 2 shifts of 8 hours, the line uses 40 parts an hour, containers hold 25 and the safety factor is 10%. How many kanbans are needed?",
       "ie_kanban_count", {{"lead_time", 16}, {"demand_rate", 40}, {"container_size", 25}, {"safety_factor", 0.1}}, {}, true},
      {"Weibull with shape 1.4 and scale 20,000 hours, operated for 2 years of 2,500 hours each. What is the reliability?",
       "ie_weibull_reliability", {{"shape", 1.4}, {"scale", 20000}, {"time", 5000}}, {}, true},
      // Hours or days of a kind are no plain ones: the duty is named, and neither count goes in bare.
      {"A compressor's MTBF is 4 weeks of 100 operating hours and its MTTR is 5 hours. What is the availability?",
       "ie_availability", {{"mttr", 5}}, {"mtbf"}, false},
      {"Demand is 25 units per day, the lead time is 2 weeks of 5 working days and safety stock is 30 units. Reorder point?",
       "ie_reorder_point", {{"demand_rate", 25}, {"safety_stock", 30}}, {"lead_time"}, false},
      // A period of a length in no unit of time is no time: neither count goes in bare.
      {"A component has a constant failure rate of 0.0001 per hour and runs 3 years of 2,000 cycles. What is its reliability?",
       "ie_exponential_reliability", {{"failure_rate", 1e-4}}, {"time"}, false},
  });
}

}  // namespace
}  // namespace ask_rates_and_times_test
}  // namespace ie
