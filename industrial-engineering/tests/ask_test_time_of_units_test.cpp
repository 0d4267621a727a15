// The total time of a life test written as the units on test and the time each ran: "ten units ran
// 1,000 hours each" is 10,000 unit-hours, the total test time a confidence bound on the MTBF takes.
// The product is formed only where one count of units and one time each are written; two groups of
// units, or a time each with no count of units, form nothing. The test stopped at the time each
// ran is a test stopped at a set time.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_test_time_of_units_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kUnitsTimesEach[] = {
    {"Eight units ran 500 hours each and 3 failed. What is the 90% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":4000,"failures":3,"confidence":0.9})", nullptr},
    {"We tested 15 pumps for 200 hours each and saw 2 failures. What is the 95% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":3000,"failures":2,"confidence":0.95})", nullptr},
    {"12 units ran 1,500 hrs each with 3 failures. 90% lower confidence bound on the MTBF?",
     "ie_mtbf_confidence", R"({"total_time":18000,"failures":3,"confidence":0.9})", nullptr},
    // The same test told again, by its total or by the time it stopped at, is read with it.
    {"We put 6 units on test for 400 hours each, 2,400 unit-hours in all, and saw 2 failures. 90% lower confidence "
     "bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":2400,"failures":2,"confidence":0.9})", nullptr},
    // Stopped at the time each ran: a test stopped at a set time.
    {"Nine units ran 800 hours each and 3 failed; the test ended at 800 hours. 95% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":7200,"failures":3,"confidence":0.95,"test":"time"})", nullptr},
    {"20 relays ran 250 hours each, the test stopped at 250 hours, with 4 failures. 90% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":5000,"failures":4,"confidence":0.9,"test":"time"})", nullptr},
    // Guards: a total that does not agree is no restatement, and is left unplaced.
    {"We put 6 units on test for 400 hours each, 3,000 unit-hours in all, and saw 2 failures. 90% lower confidence "
     "bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time":2400,"failures":2,"confidence":0.9})", "3,000"},
    // Guards: two groups of units (the total is their sum, which is not formed), and a time each
    // with no count of units before it.
    {"10 units ran 300 hours each and 5 units ran 200 hours each, with 2 failures. 90% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"failures":2,"confidence":0.9})", "300 hours each"},
    {"The units ran 300 hours each, with 2 failures. 90% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"failures":2,"confidence":0.9})", "300 hours each"},
};
// clang-format on

TEST(AskTestTimeOfUnits, UnitsTimesTheTimeEachIsTheTotalTestTime) {
  testing::written_failures(kUnitsTimesEach, true, "units times the time each");
}

}  // namespace
}  // namespace ask_test_time_of_units_test
}  // namespace ie
