// The capability a question means, found by what a shift lead or a store manager writes of it: a
// question that says how many serve ("the one agent on duty", "our 5 agents") and asks how long a
// caller waits is a queue's, not the staffing capability's that would find how many are needed; a
// learning curve asked "the average cost per unit" is their cumulative average; "how fast is the crew
// getting better", "my guess", "out of the ordinary", "call the supplier", "standing around" and
// "past their promise date" name the capabilities they mean. Guard rows keep a question asking "how
// many agents do we need" with the staffing capability, one asking the fewest-cost count with the
// cost capability, one asking for one unit's time with the unit curve, and neighbours asked in their
// own words with their own capabilities.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_capability_by_trade_words_test {
namespace {

using ie::testing::MeantCase;

// Questions in the words of the trade, each read as the capability it means.
const MeantCase kTradeWords[] = {
    {"Calls come in at 12 an hour and the one agent on duty can take 15 calls an hour. How long does a caller "
     "wait on hold?",
     "ie_mm1_queue", R"({"arrival_rate": 12, "service_rate": 15})", false},
    {"The first batch of valves cost $12,000 and we expect an 85% learning curve. What will the average cost per "
     "unit be over the first 10 batches?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 12000, "learning_rate": 0.85, "units": 10})",
     false},
    {"The 4th bridge section took 50 hours and the 16th took 36 hours. How fast is the crew getting better?",
     "ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 50, "unit2": 16, "time2": 36})", false},
    {"My guess for last week was 300 boxes. We shipped 320, 310 and 335 over the last three weeks. Each week I "
     "adjust my guess 20% of the way toward what we shipped. What is my guess for next week?",
     "ie_exponential_smoothing", R"({"data": [320, 310, 335], "alpha": 0.2, "initial_forecast": 300})", false},
    {"The inspector pulls 200 bottles a shift and usually about 3% have a bad seal. What share of bad seals in a "
     "shift would be out of the ordinary, high or low?",
     "ie_p_chart_limits", R"({"sample_size": 200, "p_bar": 0.03})", false},
    {"The garage uses 6 oil filters a day, the supplier takes 5 days to deliver, and I keep 10 filters as a "
     "buffer. At what stock level do I call the supplier?",
     "ie_reorder_point", R"({"demand_rate": 6, "lead_time": 5, "safety_stock": 10})", false},
    {"Five packers share tasks of 0.6, 0.9, 0.5, 0.8 and 0.7 minutes, and a carton must leave every 1 minute. How "
     "much of their time is spent standing around?",
     "ie_line_efficiency", R"({"task_times": [0.6, 0.9, 0.5, 0.8, 0.7], "cycle_time": 1, "stations": 5})", false},
    {"Four repair jobs need 2, 4, 3 and 5 days and are promised for days 4, 6, 7 and 9. What order leaves the "
     "fewest customers waiting past their promise date?",
     "ie_moore_hodgson", R"({"processing_times": [2, 4, 3, 5], "due_dates": [4, 6, 7, 9]})", false},
};

// Guard rows: a question asking for what a neighbour finds stays the neighbour's.
const MeantCase kNeighboursKept[] = {
    {"We staff 5 agents on the returns line. Calls come in at 40 an hour and each agent handles 10 an hour. How "
     "long does a caller hold on average?",
     "ie_mmc_queue", R"({"arrival_rate": 40, "service_rate": 10, "servers": 5})", true},
    {"Calls come in at 90 an hour and an agent handles 12 an hour. How many agents do we need so that 80% of "
     "calls are answered within 0.01 hours?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 90, "service_rate": 12, "target_time": 0.01, "target_level": 0.8})",
     true},
    {"Calls come in at 90 an hour and one agent handles 12 an hour. How many agents do we need so that 80% of "
     "calls are answered within 0.01 hours?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 90, "service_rate": 12, "target_time": 0.01, "target_level": 0.8})",
     false},
    {"Service calls come in at 8 an hour and one technician clears 3 an hour. A technician costs $35 an hour and a "
     "customer left waiting costs us $50 an hour. How many technicians give the lowest total cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 8, "service_rate": 3, "server_cost_rate": 35, "waiting_cost_rate": 50})",
     false},
    {"Our crew needed 60 hours for the first deck and we learn at 90%. How long will the 8th deck take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 60, "learning_rate": 0.9, "unit": 8})", false},
    {"The kiln could fire 900 pots a week flat out, 800 realistically, and last month it averaged 700. How busy "
     "are we against what we could do?",
     "ie_capacity_utilization", R"({"design_capacity": 900, "effective_capacity": 800, "actual_output": 700})", false},
    {"Site A costs $200k a year to run plus $5 a unit; site B costs $150k a year plus $7 a unit. At 40k units a "
     "year, which one is cheaper to run?",
     "ie_location_cost_volume",
     R"({"fixed_costs": [200000, 150000], "variable_costs": [5, 7], "volume": 40000})", false},
    {"Four repair jobs need 2, 4, 3 and 5 days and are due on days 4, 6, 7 and 9. Sequence them by earliest due "
     "date.",
     "ie_edd_sequence", R"({"processing_times": [2, 4, 3, 5], "due_dates": [4, 6, 7, 9]})", false},
    {"We use 6 oil filters a day with a standard deviation of 2, and the supplier takes 5 days to deliver. How "
     "much safety stock do we need for a 95% service level?",
     "ie_safety_stock", R"({"mean_demand": 6, "sd_demand": 2, "lead_time": 5, "service_level": 0.95})", false},
};

TEST(AskCapabilityByTradeWords, AQuestionInTheWordsOfTheTradeIsReadAsItsCapability) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kTradeWords, false), 0u);
}

TEST(AskCapabilityByTradeWords, ANeighbourAskedForItsOwnResultStaysTheNeighbour) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kNeighboursKept, false), 0u);
}

}  // namespace
}  // namespace ask_capability_by_trade_words_test
}  // namespace ie
