// A question whose capability and values are read right is answered, for the result it asks
// for, whatever everyday words it asks with: a plural that names a pair of results ("limits"),
// "how long" for a time, a result's common abbreviation, and a word of an optional input written
// for something else. Each row is answered with the value its result has by the formula, worked
// out apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

using Answered = testing::AnsweredRow;

const Answered kAnswered[] = {
    // A plural naming the upper and lower limits asks for both: the answer leads with the upper.
    {"Average 3.1 defects per unit, sample size 8. What are the u chart limits?", "ie_u_chart_limits", "ucl",
     4.96748493969831},
    {"Average fraction defective 0.04, sample size 250. What are the p chart limits?", "ie_p_chart_limits", "ucl",
     0.0771806401235912},
    {"Average fraction defective 0.02, sample size 300. What are the np chart limits?", "ie_np_chart_limits", "ucl",
     13.274613391789284},
    // The keyword is the np chart's: the plural does not make it the p chart's limits.
    {"np chart with samples of 400 and an average of 1% defective: what are the limits?", "ie_np_chart_limits", "ucl",
     9.96992462263972},
    // "How long" asks for a time: of the times, the one the words name.
    {"Orders arrive at 8 per hour and one clerk processes 10 per hour. How long does an order wait in the queue on average?",
     "ie_mm1_queue", "Wq", 0.4},
    {"M/M/1 queue: orders arrive at 8 per hour and one clerk processes 10 per hour. How long does an order spend in the system on average?",
     "ie_mm1_queue", "W", 0.5},
    // A result asked for by its common abbreviation, with a count written as a word beside it.
    {"First-pass yields of 0.95, 0.97 and 0.98 at three steps: what is the RTY?", "ie_rolled_throughput_yield", "rty",
     0.90307},
    // A word of an optional input that the question writes for something else: the result it asks
    // for ("days of supply"), a stated value's unit ("8 hours"), the input it states ("jobs take").
    {"Annual cost of goods sold 3.6M and average inventory 450k. How many days of supply is that?",
     "ie_inventory_turnover", "days_of_supply", 45.625},
    {"Smoothing constant 0.3 on demand of 20, 24, 22 and 26: what is the next forecast?", "ie_exponential_smoothing",
     "forecast", 22.808},
    {"MTBF 60 days and MTTR 8 hours: what is the availability?", "ie_availability", "availability",
     0.994475138121547},
    {"Four jobs take 3, 7, 2 and 5 hours. Sequence them by SPT: what is the mean flow time?", "ie_spt_sequence",
     "mean_flow_time", 8.5},
    // A word of the situation that names no quantity and no capability ("next", "scheduled") is no
    // doubt.
    {"Three stations have yields of 0.9, 0.95 and 0.98. What is the RTY?", "ie_rolled_throughput_yield", "rty",
     0.8379},
    {"Least squares trend through 12, 15, 17, 20, 22: what is the slope and the forecast for the next period?",
     "ie_linear_trend_forecast", "slope", 2.5},
    {"The press is scheduled for 6000 operating hours a year; MTBF is 400 h and MTTR 8 h. Expected downtime per year?",
     "ie_availability", "downtime_per_year", 117.6470588235294},
    // A result is known by its symbol's words ("idle time") and, as the capability's primary result,
    // by the capability's name ("limits"): an input sharing one of those words is not what is asked.
    {"A line of 4 workstations runs at a cycle time of 60; task times are 50, 40, 45, 55. How much idle time per cycle?",
     "ie_line_efficiency", "idle_time", 50.0},
    {"EWMA chart with target 10, sigma 1, lambda 0.1 and L = 2.7: what are the limits at sample 3?", "ie_ewma_limits",
     "ucl", 10.424003172157946},
    // A result's abbreviation says the words it stands for ("UCL": upper control limit).
    {"Defects per unit average 7.3. Find the UCL of a c chart.", "ie_c_chart_limits", "ucl", 15.405553651663777},
    {"Average count of 16 defects per inspection unit: what is the LCL of the c chart?", "ie_c_chart_limits", "lcl",
     4.0},
    // A keyword that writes "and" ("X-bar and R chart") names the capability before the asked words.
    {"Subgroup size 5, grand mean 8.2, average range 0.9. Find the X-bar and R chart limits.", "ie_xbar_r_limits",
     "xbar_ucl", 8.7193},
    // A thing the question counts or points at ("loaves", "kanban cards", "the compressor") names no
    // quantity; "how many" of it asks for the capability's count.
    // Cu = 3 - 1.2, Co = 1.2 - 0.4, Q = 300 + 40 z(1.8/2.6).
    {"Each loaf costs $1.20 to bake and sells for $3; unsold loaves go for $0.40. Daily demand is normal with mean "
     "300 and standard deviation 40. How many loaves should the bakery bake?",
     "ie_newsvendor_normal", "Q", 320.0960889349342},
    // 200 x 0.5 h x 1.2 / 50 = 2.4, rounded up.
    {"Demand is 200 parts per hour, the lead time is 30 minutes, each container holds 50 parts and the safety factor "
     "is 20%. How many kanban cards are needed?",
     "ie_kanban_count", "kanbans", 3.0},
    {"MTBF is 500 hours and MTTR 10 hours. What is the availability of the compressor?", "ie_availability",
     "availability", 500.0 / 510.0},
    // A result asked for by its everyday name: the probability of surviving or of failing by a time,
    // the uptime. R = exp(-0.0002 x 5000), F = 1 - exp(-0.001 x 500), R = exp(-(500/1000)^2).
    {"A pump has a constant failure rate of 0.0002 per hour and runs for 5000 hours. What is the probability it "
     "survives?",
     "ie_exponential_reliability", "reliability", 0.36787944117144233},
    {"A seal has a constant failure rate of 0.001 per hour and runs for 500 hours. What is the probability it fails?",
     "ie_exponential_reliability", "unreliability", 0.3934693402873666},
    {"Weibull shape 2, scale 1000 hours, the part runs 500 hours. What is the probability it survives?",
     "ie_weibull_reliability", "reliability", 0.7788007830714049},
    {"MTBF is 200 hours and MTTR 4 hours. What is the uptime?", "ie_availability", "availability", 200.0 / 204.0},
    // "last year" says when the cost was, not how many days a year has: 2.4M / 400k, 365 / 6.
    {"Cost of goods sold last year was 2.4M and average inventory was 400k. What are the inventory turns?",
     "ie_inventory_turnover", "turnover", 6.0},
    {"Cost of goods sold last year was 2.4M and average inventory was 400k. How many days of supply is that?",
     "ie_inventory_turnover", "days_of_supply", 365.0 / 6.0},
    // "Where" asks for the location: the answer leads with its x. Weighted median of x (0 holds 7
    // of 10 loads); centre of gravity (100 + 500 + 600) / 400.
    {"Shops at (0,0), (6,0) and (0,8) take 5, 3 and 2 loads; trucks follow a street grid. Where should the depot go?",
     "ie_rectilinear_location", "x", 0.0},
    {"Stores at (1,1), (5,1) and (3,7) take loads of 100, 100 and 200. Where should the warehouse go by the centre of "
     "gravity?",
     "ie_center_of_gravity", "x", 3.0},
};

// Questions a word beside the thing still leaves unanswerable here: no count of that thing is a
// result of the capability read, a person counted is not told from what the persons serve, or the
// words ask for what the capability does not give.
const char* const kRefused[] = {
    "MTBF 500 hours and MTTR 10 hours. How many machines are needed?",
    "MTBF is 500 hours and MTTR 10 hours. What is the weight of the compressor?",
    "Customers arrive at 6 per hour and one clerk serves 9 per hour. How many clerks are needed?",
    "Customers arrive at 6 per hour and one clerk serves 9 per hour on the M/M/1 line. How many clerks do we need?",
    "MTBF is 200 hours and MTTR 4 hours. What is the downtime share?",
    "MTBF 500 hours and MTTR 10 hours. Where should the repair crew be?",
    "Cost of goods sold 2.4M and average inventory 400k, over a year of working days. How many days of supply is that?",
    "A seal has a constant failure rate of 0.001 per hour and runs for 500 hours. What is the probability it fails twice?",
};

TEST(AskAnsweredWhole, AQuestionReadWholeIsAnsweredForItsResult) {
  size_t failed = 0;
  for (const Answered& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskAnsweredWhole, AResultTheCapabilityDoesNotGiveIsRefused) {
  for (const char* q : kRefused) {
    const Value r = ask(q);
    EXPECT_NE(text_of(r.find("outcome")), "SOLVED") << q << "\n  " << text_of(r.find("message"));
  }
}

}  // namespace
}  // namespace ie
