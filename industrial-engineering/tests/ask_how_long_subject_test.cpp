// "How long does a truck wait in line?" asks the mean wait in line of whatever waits: the thing or
// person between the auxiliary and the verb is the one the duration is of, as "it" or "they" would
// be, and is no word of the result's name. A wait with no place named ("how long does a truck wait?")
// is not taken for another capability's name.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_how_long_subject_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kWaitOfAThing[] = {
    {"Trucks arrive at a single dock at 3 an hour and one crew unloads 5 an hour. How long does a truck wait in line?",
     "ie_mm1_queue", R"({"arrival_rate":3,"service_rate":5})", nullptr},
    {"Customers arrive at 20 an hour at the single till and the cashier serves 25 an hour. How long does a customer wait in line?",
     "ie_mm1_queue", R"({"arrival_rate":20,"service_rate":25})", nullptr},
};

// Guard: the same subject before a bare "wait" stays the capability it is read as.
const Written kOtherClauses[] = {
    {"Trucks arrive at a single dock at 3 an hour and one crew unloads 5 an hour. How long does a truck wait?",
     "ie_mm1_queue", R"({"arrival_rate":3,"service_rate":5})", nullptr},
};
// clang-format on

void solved(std::span<const Written> table) {
  testing::written_failures(table, true);
  for (const Written& w : table) {
    const qz::json::Value r = ask(w.question);
    const qz::json::Value* outcome = r.find("outcome");
    EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << w.question << "\n  got "
                                                                                << qz::json::write(r).substr(0, 500);
  }
}

TEST(AskHowLongSubject, TheOneThatWaitsIsNoWordOfTheResult) { solved(kWaitOfAThing); }
TEST(AskHowLongSubject, ABareWaitStaysItsCapability) { testing::written_failures(kOtherClauses, true); }

}  // namespace
}  // namespace ask_how_long_subject_test
}  // namespace ie
