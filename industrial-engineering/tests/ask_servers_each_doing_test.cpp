// A count of servers written before what each of them does: "Four cashiers at the front desk, each
// serves 12 guests an hour" (where they stand between the noun and "each") and "Three clerks
// serve 8 customers an hour each" ("each" closing the clause) say how many serve side by side. Guard rows:
// the count with "each" right after it, and one server. Service said to be exponential is the service
// of several servers as much as of one: it keeps the count's capability.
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

const Written kExponentialServiceOfSeveral[] = {
    {"Two agents, each handling 12 calls an hour with exponential service; 20 calls arrive per hour (Poisson). "
     "What is the average wait in the queue?",
     "ie_mmc_queue", R"({"arrival_rate":20,"service_rate":12,"servers":2})", nullptr},
    {"Four pumps at the station, each serving 10 cars an hour, service times exponential; 30 cars arrive an hour. "
     "How long does a car wait on average?",
     "ie_mmc_queue", R"({"arrival_rate":30,"service_rate":10,"servers":4})", nullptr},
};

// Guard rows: exponential service of one server.
const Written kExponentialServiceOfOne[] = {
    {"One agent handles 12 calls an hour with exponential service; 8 calls arrive per hour (Poisson). What is the "
     "average wait in the queue?",
     "ie_mm1_queue", R"({"arrival_rate":8,"service_rate":12})", nullptr},
    {"A single pump serves 10 cars an hour, service times exponential, and 6 cars arrive an hour. How long does a "
     "car wait on average?",
     "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":10})", nullptr},
};
// clang-format on

TEST(AskServersEachDoing, CountBeforeWhatEachDoes) {
  testing::written_failures(std::span<const Written>(kCountedServers), true, "counted servers");
}

TEST(AskServersEachDoing, EachAfterTheCountOrOneServer) {
  testing::written_failures(std::span<const Written>(kEachAfterTheCountOrOneServer), true, "each after the count, one server");
}

TEST(AskServersEachDoing, ExponentialServiceOfSeveralServers) {
  testing::written_failures(std::span<const Written>(kExponentialServiceOfSeveral), true, "exponential service of several");
}

TEST(AskServersEachDoing, ExponentialServiceOfOneServer) {
  testing::written_failures(std::span<const Written>(kExponentialServiceOfOne), true, "exponential service of one");
}

}  // namespace
}  // namespace ask_servers_each_doing_test
}  // namespace ie
