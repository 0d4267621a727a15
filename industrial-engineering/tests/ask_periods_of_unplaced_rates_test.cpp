// A time and a rate are in one unit of time only where the question puts them there. Where the
// rate's period is stated but its value finds no input ("120 calls an hour" read by no word of the
// arrival rate), a time in another unit ("6 minutes in the system") placed as written would be
// set against the rate the user types from the question, per hour: the time is brought into the
// rate's period, or left empty, never placed in a unit the rate is not in.
// An amount of output per hour beside one per day or per shift, with no hours a day or a shift
// stated, is no amount over the same period: neither is converted into the other by a day of 24
// hours, and the one over another period is left empty.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_periods_of_unplaced_rates_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    // A time in system beside a rate per hour, whichever is written first.
    {"Diners stay 90 minutes on average and 40 diners walk in every hour. How many diners are seated on average?",
     "ie_littles_law", R"({"arrival_rate": 40, "time_in_system": 1.5})", false},
    {"A toll plaza handles 600 cars an hour and each car spends 30 seconds in the system. How many cars are in the system at once?",
     "ie_littles_law", R"({"arrival_rate": 600, "time_in_system": 0.008333333333333333})", false},
    // Capacities and output over periods that do not match.
    {"The mill was built for 40 tonnes an hour and produced 700 tonnes in a day. What is its utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 40})", false},
    {"Design capacity 200 units per hour, effective capacity 170 units per hour, actual output 1,200 units over the shift. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 200, "effective_capacity": 170})", false},
    {"Effective capacity is 500 cases a day and design capacity is 80 cases an hour; actual output was 420 cases a day. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"effective_capacity": 500, "design_capacity": 80, "actual_output": 420})", false},
    // Periods that agree are placed as written.
    {"The clinic sees 30 patients an hour and a patient stays 45 minutes on average. How many patients are inside on average?",
     "ie_littles_law", R"({"arrival_rate": 30, "time_in_system": 0.75})", true},
    {"Design capacity 1,000 units a week, effective capacity 900 units a week, actual output 850 units a week. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 1000, "effective_capacity": 900, "actual_output": 850})", true},
    {"Customers arrive at 30 per hour and each customer spends 45 minutes in the system. Use Little's law to find the number in the system.",
     "ie_littles_law", R"({"arrival_rate": 30, "time_in_system": 0.75})", true},
};
// clang-format on

TEST(AskPeriodsOfUnplacedRates, NoValueIsPlacedInAUnitOrPeriodItsNeighboursAreNotIn) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

// A rate or a time placed in minutes or seconds while a rate is left for the user to fill: the
// form is filled per hour, as rates of arrival and service are quoted, and the reading names the
// conversion. Where every rate is placed, or a rate the question states tells the unit the user
// fills in, the values stay in the unit written.
// clang-format off
const Case kLeftRates[] = {
    {"Single fuel pump, M/M/1: cars pull in at 0.25 per minute. What is the utilisation?",
     "ie_mm1_queue", R"({"arrival_rate": 15})", true},
    {"Patients spend 50 minutes in the clinic on average. How many patients are inside?",
     "ie_littles_law", R"({"time_in_system": 0.8333333333333334})", true},
    {"M/D/1: arrivals 0.4 per minute, fixed service of 2 minutes. Lq?",
     "ie_md1_queue", R"({"arrival_rate": 24})", true},
    // Every rate placed, or nothing left that is a rate: the unit written stays.
    {"M/D/1 queue: lambda = 0.4 per minute and a constant service time of 2 minutes. Find Lq.",
     "ie_md1_queue", R"({"arrival_rate": 0.4, "service_rate": 0.5})", true},
    {"M/M/1/K: arrivals 0.2 per minute, service rate 0.25 per minute. Lq?",
     "ie_mm1k_queue", R"({"arrival_rate": 0.2, "service_rate": 0.25})", true},
    {"Each order spends 12 minutes in the system and orders arrive at 3 per minute. How many orders are in the system?",
     "ie_littles_law", R"({"arrival_rate": 3, "time_in_system": 12})", true},
    {"Cars pull in at 15 per hour at a single pump, M/M/1. What is the utilisation?",
     "ie_mm1_queue", R"({"arrival_rate": 15})", true},
};
// clang-format on

TEST(AskPeriodsOfUnplacedRates, ValuesBesideARateLeftToFillArePerHour) {
  EXPECT_EQ(testing::failed_meant_cases(kLeftRates, false), 0u);
}

}  // namespace
}  // namespace ask_periods_of_unplaced_rates_test
}  // namespace ie
