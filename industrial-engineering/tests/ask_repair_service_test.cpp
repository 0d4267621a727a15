// Where the servers of a queue are repairers, what one of them fixes or repairs in a time is its
// service rate: "two mechanics, each repairs 4 vans a day". A time to repair said of one failing
// machine stays the repair time of its availability.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_repair_service_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRepairRates[] = {
    {"Two mechanics, each repairs 4 vans a day, and vans come in at 6 a day. How long does a van wait for a mechanic?",
     "ie_mmc_queue", R"({"arrival_rate":6,"service_rate":4,"servers":2})", nullptr},
    {"Two mechanics, each fixes 3 trucks a day, and trucks arrive at 5 a day. How long does a truck wait for a mechanic?",
     "ie_mmc_queue", R"({"arrival_rate":5,"service_rate":3,"servers":2})", nullptr},
};

// Guard rows: a server's rate told by a verb of serving, and a repair time of one machine.
const Written kServedAndRepaired[] = {
    {"Two mechanics each serve 4 vans a day, and vans come in at 6 a day. How long does a van wait for a mechanic?",
     "ie_mmc_queue", R"({"arrival_rate":6,"service_rate":4,"servers":2})", nullptr},
    {"A pump runs 400 hours between failures on average and takes 8 hours to repair. What is its availability?",
     "ie_availability", R"({"mtbf":400,"mttr":8})", nullptr},
};
// clang-format on

// Not read yet: taking 'fix' and 'repair' as verbs of the service rate also placed what several
// repairers fix together ("four mechanics fix 3 machines an hour") as the rate of one.
TEST(AskRepairService, WhatOneRepairerFixesIsItsServiceRateNotYet) {
  testing::written_failures(std::span<const Written>(kRepairRates), false, "repair rates");
}

TEST(AskRepairService, ServedRatesAndRepairTimesHold) {
  testing::written_failures(std::span<const Written>(kServedAndRepaired), true, "served and repaired");
}

}  // namespace
}  // namespace ask_repair_service_test
}  // namespace ie
