// What a place holds at a time is the number in the system of Little's law: "the depot holds 8,000
// pallets and ships 400 a day". Guard rows: what each of the things that flow holds is no number in the
// system, and a number in the system said with "there are" keeps its place. Not read yet: the place that
// holds is no word of the number in the system, and "hold" as its verb alone places nothing.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_held_in_system_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kHeldByThePlace[] = {
    {"The depot holds 8,000 pallets and ships 400 pallets a day. How long does a pallet stay, on average?",
     "ie_littles_law", R"({"number_in_system":8000,"arrival_rate":400})", nullptr},
    {"Our yard holds about 150 trailers and 30 trailers come in each hour. How long does a trailer stay in the "
     "yard on average?",
     "ie_littles_law", R"({"number_in_system":150,"arrival_rate":30})", nullptr},
};

// Guard rows.
const Written kNotHeldByThePlace[] = {
    // What each cart holds is no count of carts at the dock: it stays unplaced and named.
    {"Each cart holds 12 boxes; 6 carts arrive an hour and each stays 0.5 hours at the dock. How many carts are "
     "at the dock on average?",
     "ie_littles_law", R"({"arrival_rate":6,"time_in_system":0.5})", "12 boxes"},
    {"There are 40 orders in the system and each spends 2 days in it. What is the throughput per day?",
     "ie_littles_law", R"({"number_in_system":40,"time_in_system":2})", nullptr},
};
// clang-format on

TEST(AskHeldInSystem, HeldByThePlaceNotYet) {
  testing::written_failures(std::span<const Written>(kHeldByThePlace), false, "held by the place, not yet");
}

TEST(AskHeldInSystem, NotHeldByThePlace) {
  testing::written_failures(std::span<const Written>(kNotHeldByThePlace), true, "not held by the place");
}

}  // namespace
}  // namespace ask_held_in_system_test
}  // namespace ie
