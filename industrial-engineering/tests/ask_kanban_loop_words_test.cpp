// The words a cell writes its kanban loop with: parts are used up as much as consumed ("the press line
// uses 480 fittings an hour"), and the safety factor is the share kept on top of what the lead time
// covers: "25% extra", "a 5% cushion", "a 20% buffer". Guard rows: a share of something else (scrap) is
// no safety factor, a safety factor named as such keeps its place, stock kept in the loop is no use of
// it, and the usage of a year keeps the order quantity's reading.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_kanban_loop_words_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kUsedUp[] = {
    {"The press line uses 480 fittings an hour, each bin holds 40 fittings and replenishment takes 2 hours. How "
     "many kanbans?",
     "ie_kanban_count", R"({"demand_rate":480,"lead_time":2,"container_size":40})", nullptr},
};

// Not read yet: "usage" named among the demand's words also took "annual usage" of an order quantity
// as a price written later in the clause.
const Written kUsageNamedNotYet[] = {
    {"Daily usage at the weld cell is 160 clamps, each tote holds 20 clamps and a refill takes 3 days. How many "
     "kanban cards?",
     "ie_kanban_count", R"({"demand_rate":160,"lead_time":3,"container_size":20})", nullptr},
};

const Written kShareOnTop[] = {
    {"We draw 90 kits a day, each bin holds 15 kits, replenishment takes 2 days and we keep 25% extra. Number of "
     "kanbans?",
     "ie_kanban_count", R"({"demand_rate":90,"lead_time":2,"container_size":15,"safety_factor":0.25})", nullptr},
    {"The cell consumes 60 filters an hour, a tote holds 12 filters, a refill takes 4 hours and we add a 5% "
     "cushion. How many totes?",
     "ie_kanban_count", R"({"demand_rate":60,"lead_time":4,"container_size":12,"safety_factor":0.05})", nullptr},
    {"We consume 200 caps a day, each bin holds 25 caps and replenishment takes 1.5 days, with a 20% buffer. How "
     "many kanbans?",
     "ie_kanban_count", R"({"demand_rate":200,"lead_time":1.5,"container_size":25,"safety_factor":0.2})", nullptr},
};

// Guard rows.
const Written kNoShareOnTop[] = {
    // A share of the parts scrapped is no safety factor: it stays unplaced and named.
    {"We consume 200 caps a day, each bin holds 25 caps, replenishment takes 1.5 days and 4% of the caps are "
     "scrapped. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":200,"lead_time":1.5,"container_size":25})", "4%"},
    {"We use a 10% safety factor; the cell consumes 120 clips an hour, each bin holds 40 clips and lead time is 2 "
     "hours. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":120,"lead_time":2,"container_size":40,"safety_factor":0.1})", nullptr},
    // The usage of a year keeps its own reading.
    {"Annual usage comes to 24 000 clips, an order costs $50 and holding is 25% of the $2 unit cost a year. What "
     "is the EOQ?",
     "ie_eoq", R"({"demand":24000,"order_cost":50,"holding_cost":0.5})", nullptr},
    {"We keep 300 clips in the loop, each bin holds 50 clips and lead time is 3 hours. How many kanbans?",
     "ie_kanban_count", R"({"lead_time":3,"container_size":50})", "300"},
};
// clang-format on

TEST(AskKanbanLoopWords, PartsUsedUp) {
  testing::written_failures(std::span<const Written>(kUsedUp), true, "parts used up");
}

TEST(AskKanbanLoopWords, UsageNamedNotYet) {
  testing::written_failures(std::span<const Written>(kUsageNamedNotYet), false, "usage named, not yet");
}

TEST(AskKanbanLoopWords, ShareKeptOnTop) {
  testing::written_failures(std::span<const Written>(kShareOnTop), true, "share kept on top");
}

TEST(AskKanbanLoopWords, NoShareOnTop) {
  testing::written_failures(std::span<const Written>(kNoShareOnTop), true, "no share on top");
}

}  // namespace
}  // namespace ask_kanban_loop_words_test
}  // namespace ie
