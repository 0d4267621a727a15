// A learning rate is told by the percentage of its curve as often as by its own name: "we are on
// an 88% curve", "a 90 percent curve", "with an 85% curve". The percentage goes into the learning
// rate, beside the first unit's time and the unit or units asked about.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_curve_percent_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCurvePercent[] = {
    {"The first bridge section took 2,400 hours and we are on an 88% curve. How long will the 5th unit take?",
     "ie_learning_curve_unit", R"({"first_unit_time":2400,"learning_rate":0.88,"unit":5})", nullptr},
    {"Unit 1 took 60 hours on a 75% curve. What will unit 20 take?",
     "ie_learning_curve_unit", R"({"first_unit_time":60,"learning_rate":0.75,"unit":20})", nullptr},
    {"Our fitters follow a 90 percent curve and the first cabinet took 14 hours. How long will the 6th take?",
     "ie_learning_curve_unit", R"({"first_unit_time":14,"learning_rate":0.9,"unit":6})", nullptr},
    {"The first pump took 30 hours. With an 85% curve, what is the total time for the first 12 units?",
     "ie_learning_curve_total", R"({"first_unit_time":30,"learning_rate":0.85,"units":12})", nullptr},
};
// clang-format on

TEST(AskCurvePercent, TheCurvesPercentageIsTheLearningRate) {
  testing::written_failures(std::span<const Written>(kCurvePercent), true, "curve percentage");
}

}  // namespace
}  // namespace ask_curve_percent_test
}  // namespace ie
