// A demand per day, week or hour is written by the verbs of using stock up as a demand per year is
// ("the workshop goes through 12 drums a week", "we consume 120 clips an hour", "we draw 90 clips an
// hour"): the rate of a reorder point, of a kanban loop and of a safety stock. A verb of using stock
// before a total over several periods still gives no rate, stock kept is no stock used, and the
// deviation of demand keeps its own words.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_usage_verbs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kUsedPerPeriod[] = {
    {"We use 30 boxes of gloves a day and the supplier takes 5 days to deliver. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5})", nullptr},
    {"Our workshop goes through 12 drums of oil a week and the supplier needs 2 weeks to deliver. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":12,"lead_time":2})", nullptr},
    {"The shop sells 250 bolts a week and the lead time is 3 weeks. When do we reorder?",
     "ie_reorder_point", R"({"demand_rate":250,"lead_time":3})", nullptr},
    {"We consume 120 clips an hour, each bin holds 40 clips, lead time is 2 hours and we add a 10% safety factor. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":120,"lead_time":2,"container_size":40,"safety_factor":0.1})", nullptr},
    {"We draw 90 clips an hour from the supermarket, each tote holds 30 clips and lead time is 2 hours. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":90,"lead_time":2,"container_size":30})", nullptr},
    {"We go through 200 units a day with a standard deviation of 30 a day and lead time is 4 days. Safety stock for a 95% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":200,"sd_demand":30,"lead_time":4,"service_level":0.95})", nullptr},
    {"Weekly demand has a standard deviation of 40 and we consume 300 a week; lead time is 2 weeks. Safety stock for a 98% service level?",
     "ie_safety_stock", R"({"mean_demand":300,"sd_demand":40,"lead_time":2,"service_level":0.98})", nullptr},
};

// Guard rows: what they write stays as it is.
const Written kStillAsWritten[] = {
    // A total used over two past weeks is no demand per day: it stays unplaced and named.
    {"We went through 700 units over the past 2 weeks and the lead time is 3 days. Reorder point?",
     "ie_reorder_point", R"({"lead_time":3})", "700"},
    // Stock a kanban loop keeps is no use of it.
    {"We keep 200 clips in the loop, each bin holds 40 clips and lead time is 2 hours. How many kanbans?",
     "ie_kanban_count", R"({"lead_time":2,"container_size":40})", "200"},
};
// clang-format on

TEST(AskUsageVerbs, ADemandPerPeriodIsWrittenByTheVerbsOfUsingStock) {
  testing::written_failures(std::span<const Written>(kUsedPerPeriod), true, "used per period");
}

TEST(AskUsageVerbs, ATotalAndADeviationStayAsTheyAreWritten) {
  testing::written_failures(std::span<const Written>(kStillAsWritten), true, "still as written");
}

}  // namespace
}  // namespace ask_usage_verbs_test
}  // namespace ie
