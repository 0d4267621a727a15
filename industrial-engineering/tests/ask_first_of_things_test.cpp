// "The first hull took 9,000 hours" calls the units of a learning curve hulls, as "each invoice has 5
// opportunities" calls the inspected units invoices: "the first 10 hulls" then counts the units. And
// a count written with the thing the first one's time is of ("after 20 units", "the first 16 units")
// counts those things: it is never the time of the first one, however near "time" stands.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_first_of_things_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kCounted[] = {
    {"The first turbine blade took 320 hours and we learn at 85%. How many hours will the first 10 blades take in total?",
     "ie_learning_curve_total", R"({"first_unit_time":320,"learning_rate":0.85,"units":10})"},
    {"Our first trailer took 250 labour hours and we are on an 80% learning curve. Total labour hours for the first 12 trailers?",
     "ie_learning_curve_total", R"({"first_unit_time":250,"learning_rate":0.8,"units":12})"},
    {"The first cabinet took 40 hours on a 90% learning curve. What is the average time per unit over the first 16 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":40,"learning_rate":0.9,"units":16})"},
    {"With an 85% rate and 60 hours for the first unit, what is the average time per unit after 24 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":60,"learning_rate":0.85,"units":24})"},
};

// Guards: wordings read before, and a noun the question never gave the units, which counts nothing.
const MeantCase kGuards[] = {
    {"Unit 1 took 50 hours and the learning rate is 85%. How many hours will the first 30 units take in total?",
     "ie_learning_curve_total", R"({"first_unit_time":50,"learning_rate":0.85,"units":30})"},
    {"The first unit took 100 hours and we learn at 80%. How long will the 8th unit take?",
     "ie_learning_curve_unit", R"({"first_unit_time":100,"learning_rate":0.8,"unit":8})"},
    {"Assembling the first pump took 30 hours and the team learns at 85%. Cumulative average time per unit after 20 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":30,"learning_rate":0.85,"units":20})"},
    {"The first bracket took 30 hours on an 85% learning curve. Total hours for the first 10 housings?",
     "ie_learning_curve_total", R"({"first_unit_time":30,"learning_rate":0.85})", false},
    {"We found 37 errors in 1,200 invoices, and each invoice has 5 opportunities for error. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":37,"units":1200,"opportunities":5})"},
};
// clang-format on

TEST(AskFirstOfThings, TheFirstThingNamesTheUnitsCounted) { EXPECT_EQ(testing::failed_meant_cases(kCounted, false), 0u); }
TEST(AskFirstOfThings, GuardsStayAsRead) { EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u); }

}  // namespace
}  // namespace ask_first_of_things_test
}  // namespace ie
