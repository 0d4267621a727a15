// Records written one per item, each with the same fields in the same order ("depot North: fixed
// $90k a year and $6 per unit; depot South: $140k and $4 per unit"): an item's label before ":"
// names no input, so the value after it is the item's and the records gather into one list per
// field. Records of unequal shape stay unplaced, and a value after a name of an input and ":"
// stays that input's.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_item_records_test {
namespace {

std::string text_of(const qz::json::Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// clang-format off
const testing::MeantCase kRecords[] = {
    {"Depot North: fixed $90k a year and $6 per unit; depot South: $140k and $4 per unit. Expected volume 30,000 units a year. Which depot is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [90000, 140000], "variable_costs": [6, 4], "volume": 30000})"},
};
// Placed in full; which result "which plant is cheapest" asks of three is read apart from the records.
const testing::MeantCase kRecordsPlaced[] = {
    {"Plant A: fixed cost $45k a year and $3 a unit; plant B: $60k and $2 a unit; plant C: $30k and $5 a unit. We expect 20,000 units a year. Which plant is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [45000, 60000, 30000], "variable_costs": [3, 2, 5], "volume": 20000})"},
};
// clang-format on

TEST(AskItemRecords, RecordsOfTheSameFieldsGatherIntoLists) {
  EXPECT_EQ(testing::failed_meant_cases(kRecords, true), 0u);
  EXPECT_EQ(testing::failed_meant_cases(kRecordsPlaced, false), 0u);
}

TEST(AskItemRecords, UnequalRecordsAndNamedValuesStayAsTheyWere) {
  // The second record gives one field of two: no list is gathered.
  const qz::json::Value cut = ask("Depot North: fixed $90k a year and $6 per unit; depot South: $140k. Expected volume 30,000 units a year. Which depot is cheaper?");
  const qz::json::Value* inputs = cut.find("inputs");
  EXPECT_TRUE(inputs && !inputs->find("fixed_costs")) << qz::json::write(cut).substr(0, 600);
  EXPECT_NE(text_of(cut.find("outcome")), "SOLVED");
  // "Volume:" names an input: its value is the volume, no item's.
  const qz::json::Value named = ask("Volume: 30,000 units a year. Depot North: fixed $90k and $6 a unit; depot South: fixed $140k and $4 a unit. Which depot is cheaper?");
  const qz::json::Value* volume = named.find("inputs") ? named.find("inputs")->find("volume") : nullptr;
  EXPECT_TRUE(volume && volume->as_double() == 30000.0) << qz::json::write(named).substr(0, 600);
}

}  // namespace
}  // namespace ask_item_records_test
}  // namespace ie
