// A count of servers written before what each of them does: "Four cashiers at the front desk, each
// serves 12 guests an hour" (where they stand between the noun and "each") and "Three clerks
// serve 8 customers an hour each" ("each" closing the clause) say how many serve side by side. Guard rows:
// the count with "each" right after it, and one server.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_servers_each_doing_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCountedServers[] = {
    {"Four cashiers at the front desk, each serves 12 guests an hour; guests arrive at 40 an hour. How long "
     "does a guest wait in line?",
     "ie_mmc_queue", R"({"arrival_rate":40,"service_rate":12,"servers":4})", nullptr},
    {"Two nurses in the clinic, each serves 6 patients an hour, and patients arrive at 10 an hour. How long does "
     "a patient wait on average?",
     "ie_mmc_queue", R"({"arrival_rate":10,"service_rate":6,"servers":2})", nullptr},
    {"Three clerks serve 8 customers an hour each, and customers come in at 20 an hour. How long does a "
     "customer wait on average?",
     "ie_mmc_queue", R"({"arrival_rate":20,"service_rate":8,"servers":3})", nullptr},
};

// Guard rows.
const Written kEachAfterTheCountOrOneServer[] = {
    {"Three tellers, each serving 15 customers an hour; 36 customers arrive per hour. Probability a customer has "
     "to wait?",
     "ie_mmc_queue", R"({"arrival_rate":36,"service_rate":15,"servers":3})", nullptr},
    {"One clerk at the counter serves 20 customers an hour and customers arrive at 15 an hour. How long do they "
     "wait in line?",
     "ie_mm1_queue", R"({"arrival_rate":15,"service_rate":20})", nullptr},
};
// clang-format on

TEST(AskServersEachDoing, CountBeforeWhatEachDoes) {
  testing::written_failures(std::span<const Written>(kCountedServers), true, "counted servers");
}

TEST(AskServersEachDoing, EachAfterTheCountOrOneServer) {
  testing::written_failures(std::span<const Written>(kEachAfterTheCountOrOneServer), true, "each after the count, one server");
}

}  // namespace
}  // namespace ask_servers_each_doing_test
}  // namespace ie
