// The verbs a flow question writes its throughput with: what leaves a system is shipped by a
// warehouse or a depot and closed by a desk or a clinic as well as completed or finished ("we close
// 25 tickets a day"), and that rate is Little's lambda. A time something takes to be shipped is no
// rate, and stays out of it.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_flow_verbs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kThroughputVerbs[] = {
    {"We close 25 tickets a day and a ticket stays open 4 days on average. How many tickets are open at any moment?",
     "ie_littles_law", R"({"arrival_rate":25,"time_in_system":4})", nullptr},
    {"The clinic closes 30 cases a week and each case takes 6 weeks on average. How many cases are in the system?",
     "ie_littles_law", R"({"arrival_rate":30,"time_in_system":6})", nullptr},
    {"The depot ships 120 pallets a day and a pallet stays 3 days on average. How many pallets are in the depot?",
     "ie_littles_law", R"({"arrival_rate":120,"time_in_system":3})", nullptr},
};

// Guard rows: the time an order takes to ship is no throughput.
const Written kTimeToShip[] = {
    {"Orders take 2 days to ship and 200 orders sit in the system. What is the throughput?",
     "ie_littles_law", R"({"number_in_system":200})", nullptr},
};
// clang-format on

TEST(AskFlowVerbs, ShippedAndClosedCountsAreTheThroughput) {
  testing::written_failures(std::span<const Written>(kThroughputVerbs), true, "throughput verbs");
}

TEST(AskFlowVerbs, TheTimeToShipIsNoThroughput) {
  testing::written_failures(std::span<const Written>(kTimeToShip), true, "time to ship");
}

}  // namespace
}  // namespace ask_flow_verbs_test
}  // namespace ie
