// What a plant can make ("the line could pack 150,000 a year", "the brewery is able to fill 32,000")
// is its rate of making, not what is used or sold: beside a demand the two rates go into their own
// inputs, told apart by the ability the one is written with.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_able_rates_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kAbleRates[] = {
    {"Our mill consumes 45,000 bags a year; the packing line could pack 150,000 a year. A changeover costs $200 and one bag costs $0.80 a year to keep. Economic production quantity?",
     "ie_epq", R"({"demand":45000,"production_rate":150000,"order_cost":200,"holding_cost":0.8})", nullptr},
    {"We sell 8,000 kegs a year and the brewery is able to fill 32,000 a year. Each setup is $350 and holding a keg for a year costs $3. EPQ?",
     "ie_epq", R"({"demand":8000,"production_rate":32000,"order_cost":350,"holding_cost":3})", nullptr},
    {"The kiln can fire 50,000 tiles a year while we ship 20,000 tiles a year. Each setup costs $120 and holding a tile for a year costs $0.50. Best run size?",
     "ie_epq", R"({"demand":20000,"production_rate":50000,"order_cost":120,"holding_cost":0.5})", nullptr},
    // Guards: a rate of making written with its own verb, and one that can be made with no demand
    // beside it, which stays out of the demand.
    {"We use 10,000 units a year and the line makes 40,000 a year; setup is $100 and holding is $2 per unit per year. EPQ?",
     "ie_epq", R"({"demand":10000,"production_rate":40000,"order_cost":100,"holding_cost":2})", nullptr},
    {"Our press could turn out 60,000 housings a year. Setup costs $100 and holding a housing for a year costs $1. What run size?",
     "ie_epq", R"({"production_rate":60000,"order_cost":100,"holding_cost":1})", nullptr},
};
// clang-format on

TEST(AskAbleRates, WhatAPlantCanMakeIsItsRateOfMaking) {
  testing::written_failures(std::span<const Written>(kAbleRates), true, "able rates");
}

}  // namespace
}  // namespace ask_able_rates_test
}  // namespace ie
