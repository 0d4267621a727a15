// A capability that takes the first one's own value ("time (or cost) of the first unit"): "unit 1"
// and "the 1st unit" name that first one, so the value stated for them is its value and their 1
// numbers nothing; a later one is the unit asked ("unit 25", "the 16th unit") and a count is the
// units counted. Where the capability takes two numbered units and no first one's value, "unit 1"
// still numbers the first of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_first_and_nth_unit_test {
namespace {

using qz::json::Value;
using testing::placed_value;
using testing::text_member;

struct UnitRow {
  const char* question;
  const char* capability;
  std::vector<std::pair<const char*, double>> placed;
};

const UnitRow kRows[] = {
    {"The cost of unit 1 was EUR 75,000 and the learning rate is 90%. What will unit 16 cost?",
     "ie_learning_curve_unit",
     {{"first_unit_time", 75000}, {"learning_rate", 0.9}, {"unit", 16}}},
    {"Unit 1 needed 340 hours on an 85% learning curve. How long will the 25th unit take?",
     "ie_learning_curve_unit",
     {{"first_unit_time", 340}, {"learning_rate", 0.85}, {"unit", 25}}},
    {"With learning at 75%, how long will the 10th unit take if the 1st unit took 55 minutes?",
     "ie_learning_curve_unit",
     {{"first_unit_time", 55}, {"learning_rate", 0.75}, {"unit", 10}}},
    {"If unit 1 took 80 hours and the learning rate is 80%, what is the total time for 16 units?",
     "ie_learning_curve_total",
     {{"first_unit_time", 80}, {"learning_rate", 0.8}, {"units", 16}}},
    {"Unit 1 needed 2,400 hours on a 90% cumulative-average learning curve. Average time per unit over the first 10 units?",
     "ie_learning_curve_cumulative_average",
     {{"first_unit_time", 2400}, {"learning_rate", 0.9}, {"units", 10}}},
    {"Unit 1 took 120 hours on a 90% learning curve. How long will unit 32 take?",
     "ie_learning_curve_unit",
     {{"first_unit_time", 120}, {"learning_rate", 0.9}, {"unit", 32}}},
    {"Unit 1 took 100 hours and unit 4 took 70 hours. What is the learning rate?",
     "ie_learning_rate_from_two_units",
     {{"unit1", 1}, {"time1", 100}, {"unit2", 4}, {"time2", 70}}},
};

TEST(AskFirstAndNthUnit, UnitOneNamesTheFirstOneAndTheLaterNumberIsTheUnitAsked) {
  for (const UnitRow& row : kRows) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), row.capability) << row.question;
    for (const auto& [symbol, value] : row.placed)
      EXPECT_EQ(placed_value(r, symbol), std::optional<double>(value)) << row.question << "\n  " << symbol << "\n  " << message;
    EXPECT_EQ(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_first_and_nth_unit_test
}  // namespace ie
