// The stock a site keeps back against a late delivery is said by its verb as often as by its name:
// "we keep 60 back as a buffer", "we keep back 20 rolls just in case", "we set aside 15 kits". Such a
// count beside a reorder point is its safety stock; a stretch of time kept is none.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_stock_kept_back_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kStockKeptBack[] = {
    {"Our workshop uses 25 gaskets a day, the supplier needs 4 days to deliver and we keep 60 gaskets back as a buffer. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":4,"safety_stock":60})"},
    {"We go through 12 rolls a day; delivery takes 3 days and we keep back 20 rolls just in case. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate":12,"lead_time":3,"safety_stock":20})"},
    {"The clinic uses 30 kits a day and the supplier needs 2 days to deliver; we set aside 15 kits for emergencies. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":2,"safety_stock":15})"},
    // Guards. Named as such, or none kept.
    {"Our workshop uses 25 gaskets a day, the supplier needs 4 days to deliver and we keep 60 gaskets as safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":4,"safety_stock":60})"},
    {"Our workshop uses 25 gaskets a day, the supplier needs 4 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":4,"safety_stock":0})"},
    // Days of cover kept are no count of stock.
    {"Our workshop uses 25 gaskets a day and we keep 3 days of cover; the supplier needs 4 days to deliver. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":4})", false},
};
// clang-format on

TEST(AskStockKeptBack, StockKeptBackBesideAReorderPointIsItsSafetyStock) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kStockKeptBack), false), 0u);
}

}  // namespace
}  // namespace ask_stock_kept_back_test
}  // namespace ie
