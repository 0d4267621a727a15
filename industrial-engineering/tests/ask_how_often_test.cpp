// An amount said to come so many times a period: "40 twice a day", "500 units twice a month",
// "50 parts three times per day", "12 times an hour". The amount each time times how often is the
// amount per period, and the reading names the conversion; a count of times the words do not give
// ("several times a day") leaves the amount unplaced.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_how_often_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kTimesAPeriod[] = {
    {"Reorder point with demand 40 twice a day, lead time 3 days",
     "ie_reorder_point", R"({"demand_rate":80,"lead_time":3})", "2 times a day"},
    {"EOQ: we use 500 units twice a month, ordering cost $40, holding cost $2 per unit per year.",
     "ie_eoq", R"({"demand":12000,"order_cost":40,"holding_cost":2})", "2 times a month"},
    {"Kanban count: demand is 50 parts three times per day, lead time 2 days, containers of 25 parts and a safety factor of 10%.",
     "ie_kanban_count", R"({"demand_rate":150,"lead_time":2,"container_size":25,"safety_factor":0.1})", "3 times a day"},
    {"Customers arrive 12 times an hour and the clerk can serve 15 per hour. M/M/1 queue: average time in the system?",
     "ie_mm1_queue", R"({"arrival_rate":12,"service_rate":15})", nullptr},
    {"Little's law: jobs come in 5 times an hour and spend 2 hours in the shop. How many jobs are in the shop?",
     "ie_littles_law", R"({"arrival_rate":5,"time_in_system":2})", nullptr},
};

// How many times is not a count: the amount stays unplaced.
const Written kTimesNotCounted[] = {
    {"Reorder point: demand 40 several times a day, lead time 3 days.",
     "ie_reorder_point", R"({"lead_time":3})", nullptr},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskHowOften, AnAmountSoManyTimesAPeriodIsThatManyTimesItPerPeriod) { failures(kTimesAPeriod); }
TEST(AskHowOften, TimesNotCountedLeaveTheAmountUnplaced) { failures(kTimesNotCounted); }

}  // namespace
}  // namespace ask_how_often_test
}  // namespace ie
