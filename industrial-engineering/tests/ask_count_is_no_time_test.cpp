// A count of things ("700 parts", "650 pieces", "8 units") is never a length of time: beside an
// input that takes a time, whatever words stand around the count, it names the things made or
// tested, and a time input's words about them ("planned production time", "unit-hours") do not make
// it a rival for the count's own input.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_count_is_no_time_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCounts[] = {
    {"Downtime 40 minutes, 700 parts produced, 680 good, ideal cycle time 0.5 minutes. OEE?",
     "ie_oee", R"({"downtime":40,"ideal_cycle_time":0.5,"total_count":700,"good_count":680})", nullptr},
    {"Ideal cycle time 0.4 minutes and downtime 25 minutes; 1,100 pieces produced, 1,060 good. OEE?",
     "ie_oee", R"({"downtime":25,"ideal_cycle_time":0.4,"total_count":1100,"good_count":1060})", nullptr},
    {"Failure-terminated test: 12 units, ended at the 6th failure after 9,000 unit-hours in all. Lower 90% "
     "confidence limit for the MTBF?",
     "ie_mtbf_confidence", R"({"total_time":9000,"failures":6,"confidence":0.9,"test":"failure"})", "12 units"},
};

// Guard rows: a count stays out of every time input, filled or not.
const Written kNoTimes[] = {
    // No planned time is stated: the count of parts made is none.
    {"The line produced 900 parts, 870 of them good, at an ideal cycle time of 0.3 minutes. OEE?",
     "ie_oee", R"({"ideal_cycle_time":0.3,"total_count":900,"good_count":870})", nullptr},
};
// clang-format on

TEST(AskCountIsNoTime, ACountGoesToItsOwnInput) {
  testing::written_failures(std::span<const Written>(kCounts), true, "counts beside times");
}

TEST(AskCountIsNoTime, ACountFillsNoTimeInput) {
  testing::written_failures(std::span<const Written>(kNoTimes), true, "counts kept out of times");
}

}  // namespace
}  // namespace ask_count_is_no_time_test
}  // namespace ie
