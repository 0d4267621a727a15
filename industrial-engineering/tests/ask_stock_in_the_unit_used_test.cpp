// A stock written in the very noun a rate of the question counts by ("we go through 35 reams a day
// ... we hold 60 reams as safety stock") is kept in what is used, though the noun is a measure as
// well (a ream, a barrel, a bag) or a plural of its own ("loaves", "knives"): the value counts the
// same things as the rate. A measure and no more (gallons, tons) is still no count.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_stock_in_the_unit_used_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kStockInTheUnitUsed[] = {
    // A measure the reader does not convert, counted at a rate elsewhere.
    {"The print room goes through 35 reams of paper a day, the wholesaler takes 3 days to deliver, and we hold 60 reams as safety stock. When do we reorder?",
     "ie_reorder_point", R"({"demand_rate":35,"lead_time":3,"safety_stock":60})"},
    {"A pub sells 14 barrels of ale a week and the brewery needs 2 weeks to deliver. Safety stock is 6 barrels. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":14,"lead_time":2,"safety_stock":6})"},
    // The rate written with a scale ("2.4k bolts a week").
    {"The plant goes through 2.4k bolts a week, the supplier needs 2 weeks to deliver, and we hold 900 bolts of safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":2400,"lead_time":2,"safety_stock":900})"},
    // A plural of its own.
    {"Daily demand for bread is normal with mean 500 loaves and standard deviation 70 loaves. Each loaf costs $0.80 to bake and sells for $2.50; unsold bread is thrown out with no value. How many should we bake?",
     "ie_newsvendor_normal", R"({"price":2.5,"cost":0.8,"mean_demand":500,"sd_demand":70,"salvage":0})"},
    {"The canteen goes through 80 knives a week and the supplier needs 2 weeks to deliver; we keep 30 knives as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":80,"lead_time":2,"safety_stock":30})"},
    // Guards. A stock whose words name no input stays unplaced; a measure and no more is no count;
    // a stock in another unit than the rate's is not taken for it; a unit the reader reads already
    // reads as before.
    {"A pub sells 14 barrels of ale a week, the brewery needs 2 weeks to deliver and there are 40 barrels in the cellar. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":14,"lead_time":2})", false},
    {"We go through 90 gallons of solvent a day and the supplier needs 3 days to deliver; we keep 250 gallons as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":90,"lead_time":3})", false},
    {"The site uses 40 units a day, the supplier needs 5 days to deliver and we hold 120 litres as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":5})", false},
    {"We use 40 kg a day and delivery takes 4 days. We hold 120 kg as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":4,"safety_stock":120})"},
};
// clang-format on

TEST(AskStockInTheUnitUsed, AStockInTheNounARateCountsByCountsTheSameThings) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kStockInTheUnitUsed), false), 0u);
}

}  // namespace
}  // namespace ask_stock_in_the_unit_used_test
}  // namespace ie
