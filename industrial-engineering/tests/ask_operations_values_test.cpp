// Operations values told by the verb of the trade: calls a desk expects or forecasts are its
// arrivals, and the time to refill a bin (WordNet's "replenish, refill") is the kanban loop's lead
// time. A refill time in hours beside a use per day that no input took is converted only by the
// working day the question states, never by the 24 hours of a calendar day.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_operations_values_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kExpectedCalls[] = {
    {"We expect 200 calls an hour, a call takes 3 minutes to handle on average, and we want 80% answered within 20 seconds. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate":200,"service_rate":20,"target_time":0.005555555555555556,"target_level":0.8})", nullptr},
    {"Our sales desk forecasts 150 calls an hour and each agent handles 10 calls an hour. We want 90% answered within 30 seconds. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate":150,"service_rate":10,"target_time":0.008333333333333333,"target_level":0.9})", nullptr},
    // What one agent can take is no arrival: the calls that come in stay the arrival rate.
    {"Calls come in at 120 an hour and each agent can take 15 calls an hour. We want 80% answered within 20 seconds. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate":120,"target_time":0.005555555555555556,"target_level":0.8})", "15 calls an hour"},
};

const Written kRefilledBins[] = {
    {"The press cell consumes 120 clips an hour, a bin holds 40 clips and it takes 3 hours to refill a bin. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":120,"lead_time":3,"container_size":40})", nullptr},
    {"Our packing line consumes 90 sleeves an hour; each box holds 45 sleeves, and it takes 2 hours to refill a box at the supermarket. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":90,"lead_time":2,"container_size":45})", nullptr},
};

// A refill time in hours beside a use per day the reading leaves for the user: how many hours the
// day works is not said, so the hours are named and not placed. A working day the question states
// converts them.
const Written kHoursBesideDays[] = {
    {"Our cell uses 600 clips per day, a bin holds 50 clips and it takes 3 hours to refill a bin. How many kanbans?",
     "ie_kanban_count", R"({"container_size":50})", "3 hours"},
    {"The plant works 16 hours a day. Our cell uses 600 clips per day, a bin holds 50 clips and it takes 4 hours to refill a bin. How many kanbans?",
     "ie_kanban_count", R"({"lead_time":0.25,"container_size":50})", nullptr},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskOperationsValues, CallsADeskExpectsOrForecastsAreItsArrivals) { failures(kExpectedCalls); }
TEST(AskOperationsValues, ABinRefilledTakesTheLoopsLeadTime) { failures(kRefilledBins); }
TEST(AskOperationsValues, HoursBesideAnUnreadUsePerDayTakeOnlyAStatedWorkingDay) { failures(kHoursBesideDays); }

}  // namespace
}  // namespace ask_operations_values_test
}  // namespace ie
