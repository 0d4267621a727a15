// A mean time between failures named with what it is of before the verb ("The MTBF of the chiller
// is 20,000 hours") gives the failure rate as one over it, as "has an MTBF of" does; the time the
// thing is asked to work, run or last without a failure is then the mission time. Guards: a time of
// the thing that is no time between failures ("the service life of our pump is") is no rate, and
// the rate stated as a rate keeps its place.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_mtbf_with_owner_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kMtbfWithOwner[] = {
    {"The MTBF of the chiller is 20,000 hours. What is the chance it runs 1,500 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate":0.00005,"time":1500})", nullptr},
    {"The MTBF of our blower motors is 25,000 hours. What is the probability one lasts 3,000 hours without failing?",
     "ie_exponential_reliability", R"({"failure_rate":0.00004,"time":3000})", nullptr},
    {"The MTTF of these old presses was 5,000 hours. Odds it works 250 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":250})", nullptr},
    // The reliability over a mission, with the one MTBF named with its owner: one thing's reliability.
    {"The MTBF of the feed pump is 5,000 hours. What is the reliability for a 400 hour mission?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":400})", nullptr},
    // Guards: a life of the thing is no time between failures; the rate written as a rate stays.
    {"The service life of our pump is 8,000 hours. Pumps fail at a constant 0.0002 per hour. What is the chance one "
     "runs 1,000 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":1000})", nullptr},
    {"Our compressor has an MTBF of 5,000 hours. What is the reliability for a 400 hour mission?",
     "ie_exponential_reliability", R"({"failure_rate":0.0002,"time":400})", nullptr},
};
// clang-format on

TEST(AskMtbfWithOwner, TheTimeBetweenFailuresOfANamedThingIsItsFailureRate) {
  testing::written_failures(kMtbfWithOwner, true, "times between failures named with their owner");
}

}  // namespace
}  // namespace ask_mtbf_with_owner_test
}  // namespace ie
