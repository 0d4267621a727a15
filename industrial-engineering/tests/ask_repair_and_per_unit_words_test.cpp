// Values of quality and reliability questions said in the words a shop uses. The time to repair is
// the time "to get it back up" or "to get it going again"; a count that "each" unit has, closed by
// "on each" before the clause goes on, is the count per unit; a count of units shipped or handled
// is the units even when the verb opens the question. Guard rows keep a time that is no repair and
// a measure of each unit out of the inputs. A share the result must reach "at least" is the
// required level an input holds; "at most" a share of failing is no such level.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_repair_and_per_unit_words_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRepairSaidPlainly[] = {
    {"Our bottling line runs roughly 250 hours between breakdowns, and when it stops it takes the crew 4 hours on average to get it back up. What is its availability?",
     "ie_availability", R"({"mtbf":250,"mttr":4})", nullptr},
    {"The extruder goes about 90 hours between breakdowns; once it breaks down we need 1.5 hours to get it going again. Availability?",
     "ie_availability", R"({"mtbf":90,"mttr":1.5})", nullptr},
    {"The kiln breaks down about every 300 hours, and it takes 5 hours to get it running again. What's its availability?",
     "ie_availability", R"({"mtbf":300,"mttr":5})", nullptr},
    {"Mean time between failures for the chiller is 700 hours and the fitters need 8 hours to get it back up and running. Availability?",
     "ie_availability", R"({"mtbf":700,"mttr":8})", nullptr},
    // Guard: a time that is no repair stays out of the time to repair.
    {"The press runs 200 hours between breakdowns and takes 10 hours to warm up. Availability?",
     "ie_availability", R"({"mtbf":200})", "'10 hours' was placed in no input"},
};

const Written kCountsOfEachUnit[] = {
    {"We built 6,000 harnesses with 12 wires that can be crimped badly on each and found 75 bad crimps. Sigma level?",
     "ie_dpmo_sigma_level", R"({"defects":75,"units":6000,"opportunities":12})", nullptr},
    {"We checked 30k kits with 5 parts that can be missing in each and logged 96 complaints. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":96,"units":30000,"opportunities":5})", nullptr},
    {"shipped 9k parcels last week, each has 3 ways to go wrong and we logged 41 errors. dpmo?",
     "ie_dpmo_sigma_level", R"({"defects":41,"units":9000,"opportunities":3})", nullptr},
    {"Shipped 14,000 parcels, each with 2 labels that can be wrong, and found 31 errors. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":31,"units":14000,"opportunities":2})", nullptr},
    // Guard: a measure of each unit is no count of its opportunities.
    {"We shipped 5,000 orders last week, each weighing 7 kg, and found 40 errors. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":40,"units":5000})", "'7 kg' was placed in no input"},
};

const Written kLeastRequired[] = {
    {"Each valve is 90% reliable. How many valves in parallel do we need for the system to be at least 99.9% reliable?",
     "ie_redundancy_needed", R"({"component_reliability":0.9,"target_reliability":0.999})", nullptr},
    {"Each sensor is 85% reliable. How many sensors side by side give a system reliability of no less than 0.995?",
     "ie_redundancy_needed", R"({"component_reliability":0.85,"target_reliability":0.995})", nullptr},
    // Guards: the most a system may fail, or the most it may be reliable, is no required level.
    {"Each pump is 80% reliable. How many do we need side by side so the system fails at most 1% of the time?",
     "ie_redundancy_needed", R"({"component_reliability":0.8})", "'1%'"},
    {"Each pump is 80% reliable. How many do we need side by side so the system is at most 99% reliable?",
     "ie_redundancy_needed", R"({"component_reliability":0.8})", "'99% reliable'"},
};
// clang-format on

TEST(AskRepairAndPerUnitWords, TheTimeToGetItBackUpIsTheRepairTime) {
  testing::written_failures(std::span<const Written>(kRepairSaidPlainly), true, "repair said plainly");
}

TEST(AskRepairAndPerUnitWords, ACountEachUnitHasIsItsOpportunities) {
  testing::written_failures(std::span<const Written>(kCountsOfEachUnit), true, "counts of each unit");
}

TEST(AskRepairAndPerUnitWords, AShareToReachAtLeastIsTheRequiredLevel) {
  testing::written_failures(std::span<const Written>(kLeastRequired), true, "least required");
}

}  // namespace
}  // namespace ask_repair_and_per_unit_words_test
}  // namespace ie
