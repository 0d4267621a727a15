// A mean or a standard deviation is often written with the quantity it describes between its name
// and its number: "the mean cycle was 2.4 min", "a mean cycle time of 42 seconds", "std dev 0.3 min".
// The noun in between names no input of the capability: the value is the parameter the name says,
// and a mean and a deviation written in one unit of time keep it as their ratio does. A noun that
// another input holds leaves the value to the rules that read it by its words.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_named_quantity_parameters_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kNamedQuantity[] = {
    {"From our pilot run the mean cycle was 3.2 min and the standard deviation 0.4 min. How many cycles should we time for 5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":3.2,"sd":0.4,"accuracy":0.05,"confidence":0.95})"},
    {"Pilot readings give a mean cycle time of 42 seconds with a standard deviation of 5 seconds. How many cycles must we time for 4% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":42,"sd":5,"accuracy":0.04,"confidence":0.95})"},
    {"In the pilot study the average element time was 0.9 min with a std dev of 0.12 min. How many cycles do we time for 5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":0.9,"sd":0.12,"accuracy":0.05,"confidence":0.95})"},
};

// Guards: the wordings read before, a mean and a deviation in two different units (which stay
// unplaced), and a mean whose noun another input holds.
const MeantCase kGuards[] = {
    {"Pilot study: a mean of 2.6 min with a standard deviation of 0.3 min. How many cycles should we time for 5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":2.6,"sd":0.3,"accuracy":0.05,"confidence":0.95})"},
    {"Pilot study: the mean cycle was 2.5 min and the standard deviation 9 seconds. How many cycles should we time for 5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"accuracy":0.05,"confidence":0.95})", false},
    {"Shafts have a mean diameter of 25.02 mm with a standard deviation of 0.01 mm and the spec is 24.98 to 25.06 mm. What is the Cpk?",
     "ie_process_capability", R"({"mean":25.02,"sd":0.01,"lsl":24.98,"usl":25.06})"},
    {"Mean demand of 40 units a day with a standard deviation of 8, a lead time of 4 days and a 95% service level. What is the safety stock?",
     "", R"({"mean_demand":40,"sd_demand":8,"lead_time":4,"service_level":0.95})", false},
};
// clang-format on

TEST(AskNamedQuantityParameters, TheNounBetweenNameAndNumberIsTheQuantity) {
  EXPECT_EQ(testing::failed_meant_cases(kNamedQuantity, false), 0u);
}
TEST(AskNamedQuantityParameters, GuardsStayAsRead) { EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u); }

}  // namespace
}  // namespace ask_named_quantity_parameters_test
}  // namespace ie
