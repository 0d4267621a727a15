// Records written one per item whose fields are joined by "plus" ("$210k a year fixed plus $7 a
// unit"), and records written one sentence each where every field of every later record is named
// again ("Line X: price $25, variable cost $15, mix 40%. Line Y: price $40, ..."): they gather into
// one list per field in the items' order. Records cut short, records whose number labels shift their
// fields ("depot 2 costs 260k plus 11"), and later records that name no field after a sentence's end
// stay unplaced.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_records_joined_test {
namespace {

// clang-format off
const testing::MeantCase kJoined[] = {
    // Fields joined by "plus", the first field named after its value.
    {"Warehouse East: $210k a year fixed plus $7 a unit; warehouse West: $150k plus $11 a unit. We plan on 12,000 units a year. Which warehouse is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [210000, 150000], "variable_costs": [7, 11], "volume": 12000})"},
    // The first field named by nothing but the one list input the field "plus" joins to it leaves.
    {"Depot Alpha would cost $260k a year to operate plus $5 for each unit handled; depot Beta $190k plus $8 a unit. We expect 25,000 units a year. Which depot is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [260000, 190000], "variable_costs": [5, 8], "volume": 25000})"},
    {"Leasing a site in Ayr costs about $150k a year plus $7 a unit, in Perth $210k plus $5 a unit, and in Troon $120k plus $10 a unit. We expect about 40,000 units a year. Which town is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [150000, 210000, 120000], "variable_costs": [7, 5, 10], "volume": 40000})"},
    // A later record's field brought in by the same words as the first record's, its name left out.
    {"Overheads are $150k a year. Product P sells for $40 with a variable cost of $24 and takes 70% of the sales mix; product Q sells for $60 with a variable cost of $33 and takes 30%. What break-even revenue do we need?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 150000, "prices": [40, 60], "variable_costs": [24, 33], "sales_mix": [0.7, 0.3]})"},
    // Records one sentence each, every field named in every record.
    {"Fixed costs are $90,000 a year. Line X: price $25, variable cost $15, mix 40%. Line Y: price $40, variable cost $22, mix 35%. Line Z: price $18, variable cost $9, mix 25%. What break-even revenue do we need?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 90000, "prices": [25, 40, 18], "variable_costs": [15, 22, 9], "sales_mix": [0.4, 0.35, 0.25]})"},
};
// Guard rows: nothing may be filled otherwise.
const testing::MeantCase kGuards[] = {
    // One item alone: "plus" joins its fixed and its variable cost.
    {"Fixed cost $40,000 plus a variable cost of $6 per unit, and each unit sells for $10. How many units to break even?",
     "ie_break_even", R"({"fixed_cost": 40000, "variable_cost": 6, "price": 10})", false},
};
// clang-format on

TEST(AskRecordsJoined, RecordsGatherIntoListsFieldByField) {
  EXPECT_EQ(testing::failed_meant_cases(kJoined, true), 0u);
  EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u);
}

TEST(AskRecordsJoined, RecordsCutShortOrUnnamedStayUnplaced) {
  const char* cut[] = {
      "Overheads are $150k a year. Product P sells for $40 with a variable cost of $24 and takes 70% of the sales mix; product Q sells for $60 with a variable cost of $33 and loses 30%. What break-even revenue do we need?",
      "Depot 1 costs 420k a year plus 7 per unit, depot 2 costs 260k plus 11 per unit. Which depot should we open?",
      "Depot Alpha would cost $260k a year to operate plus $5 for each unit handled; depot Beta $190k. We expect 25,000 units a year. Which depot is cheaper?",
      "Warehouse East: $210k a year fixed plus $7 a unit; warehouse West: $150k. We plan on 12,000 units a year. Which warehouse is cheaper?",
      "Fixed costs are $90,000 a year. Line X: price $25, variable cost $15, mix 40%. Line Y: $40, $22, 35%. What break-even revenue do we need?",
  };
  const char* lists[] = {"prices", "fixed_costs", "fixed_costs", "fixed_costs", "prices"};
  for (size_t i = 0; i < 5; ++i) {
    const qz::json::Value r = ask(cut[i]);
    const qz::json::Value* inputs = r.find("inputs");
    EXPECT_TRUE(!inputs || !inputs->find(lists[i])) << cut[i] << "\n" << qz::json::write(r).substr(0, 600);
  }
}

}  // namespace
}  // namespace ask_records_joined_test
}  // namespace ie
