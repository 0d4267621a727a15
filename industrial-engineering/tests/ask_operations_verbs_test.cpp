// The verbs and the bare rates an operations question writes its values with: machines break down
// (the arrivals) and a crew fixes or repairs them (the service); a desk answers its throughput; a
// press sits or stands idle (its stop time), stamps its count, and so many of them pass (the good
// count). And a count of things in a unit of time that no word names ("24 customers an hour"),
// written beside a rate its verb placed, is the one rate left. Near them, a count that failed, a
// rate of another kind and a length of a day stay where they were.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_operations_verbs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kBreakdownsRepairsAnswers[] = {
    {"Machines break down at 3 an hour and the one mechanic fixes 5 an hour. How long does a broken machine wait in the queue on average?",
     "ie_mm1_queue", R"({"arrival_rate":3,"service_rate":5})", nullptr},
    {"Three fitters each repair 3 looms a day and looms break down at 7 a day. What is the probability that a broken loom has to wait?",
     "ie_mmc_queue", R"({"arrival_rate":7,"service_rate":3,"servers":3})", nullptr},
    {"The help desk answers 60 tickets an hour and a ticket stays open 3 hours on average. How many tickets are open at once?",
     "ie_littles_law", R"({"arrival_rate":60,"time_in_system":3})", nullptr},
};

const Written kIdleStampedPassed[] = {
    {"The press was planned for 460 minutes and sat idle 30 minutes; it stamped 850 parts and 830 passed, at an ideal cycle of 0.5 minutes. OEE?",
     "ie_oee", R"({"planned_time":460,"downtime":30,"ideal_cycle_time":0.5,"total_count":850,"good_count":830})", nullptr},
    {"Planned time was 440 minutes and the press stood idle 40 minutes. It stamped 790 parts, of which 770 passed, at an ideal cycle of 0.5 min. OEE?",
     "ie_oee", R"({"planned_time":440,"downtime":40,"ideal_cycle_time":0.5,"total_count":790,"good_count":770})", nullptr},
};

const Written kThingsPerTimeBesideARate[] = {
    {"One pharmacist at the counter, 18 prescriptions an hour, and she fills 24 an hour. How many prescriptions are waiting in the queue on average?",
     "ie_mm1_queue", R"({"arrival_rate":18,"service_rate":24})", nullptr},
    {"Four tellers each serve 10 customers an hour; 32 customers an hour at the lunch peak. How long is the average wait in line?",
     "ie_mmc_queue", R"({"arrival_rate":32,"service_rate":10,"servers":4})", nullptr},
    {"A single tyre bay, 9 vans an hour, and the fitter serves 12 an hour. How long does a van wait in the queue?",
     "ie_mm1_queue", R"({"arrival_rate":9,"service_rate":12})", nullptr},
};

// Guard rows: the hours a store is open are no rate of arrivals; a design rate beside a count made
// in a day of another period stays as it was.
const Written kOtherValuesStayOut[] = {
    {"One cashier serves 30 customers an hour and the store is open 12 hours a day. How long is the average queue?",
     "ie_mm1_queue", R"({"service_rate":30})", "'12 hours a day'"},
    {"The stamping cell is rated at 900 panels a shift, realistically manages 800, and this shift it stamped 720. What is the utilization?",
     "ie_capacity_utilization", R"({"design_capacity":900,"effective_capacity":800})", nullptr},
};
// clang-format on

TEST(AskOperationsVerbs, BreakdownsArriveRepairsAreServedAndAnswersPass) {
  testing::written_failures(std::span<const Written>(kBreakdownsRepairsAnswers), true, "breakdowns, repairs, answers");
}

TEST(AskOperationsVerbs, IdleStampedAndPassedFillTheirInputs) {
  testing::written_failures(std::span<const Written>(kIdleStampedPassed), true, "idle, stamped, passed");
}

TEST(AskOperationsVerbs, ThingsPerTimeBesideARateAreTheRateLeft) {
  testing::written_failures(std::span<const Written>(kThingsPerTimeBesideARate), true, "things per time beside a rate");
}

TEST(AskOperationsVerbs, OtherValuesStayOut) {
  testing::written_failures(std::span<const Written>(kOtherValuesStayOut), true, "other values");
  // A count that failed is never the good count.
  const qz::json::Value r = ie::ask(
      "Planned time was 440 minutes and the press stood idle 40 minutes. It stamped 790 parts and 20 failed inspection, "
      "at an ideal cycle of 0.5 min. OEE?");
  const qz::json::Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  const qz::json::Value* good = inputs->find("good_count");
  EXPECT_TRUE(good == nullptr || !good->is_number() || *good->as_double() != 20.0) << qz::json::write(r);
}

}  // namespace
}  // namespace ask_operations_verbs_test
}  // namespace ie
