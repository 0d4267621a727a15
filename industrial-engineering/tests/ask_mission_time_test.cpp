// The mission time of a reliability question: the length of time the question asks the thing to
// last, written where it asks ("R at 4,000 hours?", "odds it makes it through 800 hours?", "over
// 2,000 hours of operation"). A time asked "at", "over", "through", "for" or "during", a time it
// "makes it to", or one after a verb the time is done by ("surviving a 500-hour mission"), is the
// time the result is asked at, whatever words stand after it; and a time "of" the act the input's own verb names (WordNet's noun
// of "operate" or "run": "hours of operation", "hours of continuous running") is that time too.
// Several times ("two 8-hour shifts"), a time of another thing ("30 minutes of breaks") or a time
// outside the asked sentence stay unplaced as before, but for one span ("a 700-hour trial") that an
// asked sentence writing no time goes "through".
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_mission_time_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kMissionTimes[] = {
    // Asked at a time, by the result's own symbol before it.
    {"Bearing life is Weibull with beta 2 and eta 10,000 hours. What is R at 4,000 hours?",
     "ie_weibull_reliability", R"({"shape":2,"scale":10000,"time":4000})", nullptr},
    {"Rollers follow a Weibull with shape 1.4 and eta 15,000 hours. R at 6,000 hours?",
     "ie_weibull_reliability", R"({"shape":1.4,"scale":15000,"time":6000})", nullptr},
    // Asked through a time, whatever words follow it.
    {"A pump fails at a constant rate of 0.0004 per hour. Odds it makes it through 900 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate":0.0004,"time":900})", nullptr},
    // A time of the act the input's verb names: "operate" -> "operation", "run" -> "running".
    {"Seals follow a Weibull with shape 1.5 and a characteristic life of 6,000 hours. Reliability over 2,000 hours "
     "of operation?",
     "ie_weibull_reliability", R"({"shape":1.5,"scale":6000,"time":2000})", nullptr},
    {"A valve's MTBF is 20,000 hours. What is the probability it keeps working for 5,000 hours of continuous running?",
     "ie_exponential_reliability", R"({"failure_rate":0.00005,"time":5000})", nullptr},
    // A span joined to its unit and named by one noun, gone through whole.
    {"A compressor fails at a constant rate of 0.0003 per hour. Odds it lasts through a 400-hour campaign?",
     "ie_exponential_reliability", R"({"failure_rate":0.0003,"time":400})", nullptr},
    // A time a thing "makes it to", as one it makes it through.
    {"Gear teeth follow a Weibull with shape 2 and a characteristic life of 8,000 hours. What is the chance a gear makes it "
     "to the 3,000-hour overhaul?",
     "ie_weibull_reliability", R"({"shape":2,"scale":8000,"time":3000})", nullptr},
    {"What are the odds a new belt will make it to the 5,000-hour overhaul? Belt life is Weibull with shape 3 and a "
     "characteristic life of 10,000 hours.",
     "ie_weibull_reliability", R"({"shape":3,"scale":10000,"time":5000})", nullptr},
    {"A fan fails at a constant 0.0001 per hour. Odds it makes it to 2,500 hours?",
     "ie_exponential_reliability", R"({"failure_rate":0.0001,"time":2500})", nullptr},
    // A span named in a sentence of its own, gone "through" by an asked sentence that writes no time:
    // the span is what it goes through.
    {"Our fans fail at a constant 0.0001 per hour. A 700-hour trial is planned. What is the chance a fan makes it through without a failure?",
     "ie_exponential_reliability", R"({"failure_rate":0.0001,"time":700})", nullptr},
    {"Valves fail at 0.0002 per hour. Next month brings a 600-hour campaign. What are the odds a valve gets through with no failure?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":600})", nullptr},
    // Guards: a time outside the asked sentence that is no span stays unplaced; a time the asked
    // sentence writes is the mission, the span before it unread.
    {"The line runs 600 hours a month. Pumps fail at 0.0002 per hour. What is the chance one makes it through without failing?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002})", nullptr},
    {"Pumps fail at a constant rate of 0.0002 per hour. A 600-hour campaign is planned. What is the chance a pump lasts through 200 hours?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":200})", nullptr},
    // Guard: a time a value is raised "to" is no time the thing makes it to.
    {"Pumps fail at 0.0002 per hour. The service interval was raised from 500 to 800 hours. What is the chance one survives?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002})", nullptr},
    // Guards: two spans of a time each (the mission is their sum, which is not formed), and a time
    // of another thing, stay unplaced.
    {"A pump fails at a constant rate of 0.0005 per hour. What is the chance it survives two 8-hour shifts?",
     "ie_exponential_reliability", R"({"failure_rate":0.0005})", "8-hour shifts"},
    {"Seals follow a Weibull with shape 1.5 and eta 6,000 hours. Reliability over 2,000 hours of storage?",
     "ie_weibull_reliability", R"({"shape":1.5,"scale":6000})", "2,000 hours"},
    // Guard: the time between failures asked "at" no time is the result's, and no mission time.
    {"Bearing life is Weibull with beta 2 and eta 10,000 hours. What is the MTTF?",
     "ie_weibull_reliability", R"({"shape":2,"scale":10000})", nullptr},
};
// clang-format on

TEST(AskMissionTime, TheTimeAskedThroughIsTheMissionTime) {
  testing::written_failures(kMissionTimes, true, "mission times");
}

}  // namespace
}  // namespace ask_mission_time_test
}  // namespace ie
