// A unit asked about is numbered by the same noun the question calls the first one by: "the first
// cabinet took 14 hours ... how long will the 6th cabinet take?", "the 1st batch ... the 12th
// batch". The ordinal is the unit number; an ordinal before another noun ("the 5th failure")
// still numbers something else. An ordinal right before the verb that closes the question ("what
// will the 20th cost?", "what does the 16th cost?") counts no other thing: it is the unit number.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_numbered_like_first_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kNumberedLikeFirst[] = {
    {"The first cabinet took 14 hours and we are on a 90% learning curve. How long will the 6th cabinet take?",
     "ie_learning_curve_unit", R"({"first_unit_time":14,"learning_rate":0.9,"unit":6})", nullptr},
    {"Our first locomotive needed 8,000 labour hours. With an 80% learning rate, how many hours will the 10th locomotive need?",
     "ie_learning_curve_unit", R"({"first_unit_time":8000,"learning_rate":0.8,"unit":10})", nullptr},
    {"The 1st batch took 40 hours and the learning rate is 85%. How long will the 12th batch take?",
     "ie_learning_curve_unit", R"({"first_unit_time":40,"learning_rate":0.85,"unit":12})", nullptr},
    {"The first unit took 40 hours and the learning rate is 80%. How long will the 12th house take?",
     "ie_learning_curve_unit", R"({"first_unit_time":40,"learning_rate":0.8})", nullptr},
};
const Written kOrdinalBeforeTheAskedVerb[] = {
    {"The first prototype cost $9,000 to build on an 85% curve. What will the 20th cost?",
     "ie_learning_curve_unit", R"({"first_unit_time":9000,"learning_rate":0.85,"unit":20})", nullptr},
    {"The first engine cost $12,000 and the learning rate is 90%. How much will the 30th cost?",
     "ie_learning_curve_unit", R"({"first_unit_time":12000,"learning_rate":0.9,"unit":30})", nullptr},
    {"Our first kiosk cost $6,400 to install and the learning rate is 85%. What does the 16th cost?",
     "ie_learning_curve_unit", R"({"first_unit_time":6400,"learning_rate":0.85,"unit":16})", nullptr},
    // A noun between the ordinal and the verb numbers something else.
    {"The first unit took 40 hours and the learning rate is 80%. What will the 12th failure cost?",
     "ie_learning_curve_unit", R"({"first_unit_time":40,"learning_rate":0.8})", "12"},
};
// clang-format on

TEST(AskNumberedLikeFirst, AnOrdinalBeforeTheFirstOnesNounIsTheUnitNumber) {
  testing::written_failures(std::span<const Written>(kNumberedLikeFirst), true, "numbered like the first");
}

TEST(AskNumberedLikeFirst, AnOrdinalBeforeTheVerbAskedIsTheUnitNumber) {
  testing::written_failures(std::span<const Written>(kOrdinalBeforeTheAskedVerb), true, "ordinal before the verb asked");
}

}  // namespace
}  // namespace ask_numbered_like_first_test
}  // namespace ie
