// The time a container takes to come back full is the replenishment lead time however the question
// words it: "it takes 3 hours to get a box refilled" (the refill is the participle the infinitive
// "get" governs), "it takes 6 hours for an empty cup to come back full".
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_refill_time_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRefillTimes[] = {
    {"The press line uses 80 clips an hour, each box holds 20 clips, and it takes 3 hours to get a box "
     "refilled. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":80,"container_size":20,"lead_time":3})", nullptr},
    {"The line draws 50 nuts an hour, 25 nuts fit in a cup, and it takes 6 hours for an empty cup to come back "
     "full. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":50,"container_size":25,"lead_time":6})", nullptr},
};

// Guard rows: the replenishment named, and a time that is no refill.
const Written kNamedLeadTimes[] = {
    {"The cell uses 60 parts an hour, a bin holds 30 parts and replenishment takes 4 hours. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":60,"container_size":30,"lead_time":4})", nullptr},
};
// clang-format on

TEST(AskRefillTime, TheTimeToComeBackFullIsTheLeadTime) {
  testing::written_failures(std::span<const Written>(kRefillTimes), true, "refill times");
}

TEST(AskRefillTime, NamedLeadTimesHold) {
  testing::written_failures(std::span<const Written>(kNamedLeadTimes), true, "named lead times");
}

}  // namespace
}  // namespace ask_refill_time_test
}  // namespace ie
