// Three habits of writing a value whose input the value's own words leave unsaid.
// - The amount of the one day, week or shift its clause names ("last week we made 1,650 coils") is
//   an amount of that period, as "1,650 coils a week" is; over several periods it is a total.
// - What a thing can do ("can print 12,000 flyers a day", "was built to fill 6,000 cans a shift") is
//   a capacity, never the actual output, though its verb is one of making.
// - A value standing alone after the clause it restates ("Jobs arrive at random, 5 per hour") is
//   named by that clause.
// And an amount per hour kept over a day of so many hours, placed as the amount per day, says how
// it was formed; a length of time in seconds beside lengths of time in minutes or hours that no
// input took is in no unit the form is sure to share: it stays empty, named.
#include <gtest/gtest.h>

#include <string>

#include "meant_cases.h"

namespace ie {
namespace ask_capacity_and_arrivals_test {
namespace {

using ie::testing::MeantCase;

const MeantCase kPeriodOfClause[] = {
    {"Design capacity is 400 coils a week and effective capacity 360 coils a week; last week the mill made 330 "
     "coils. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 400, "effective_capacity": 360, "actual_output": 330})"},
    {"The press shop's design capacity is 5,000 stampings a shift and its effective capacity 4,400 a shift; this "
     "shift it produced 4,100. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 5000, "effective_capacity": 4400, "actual_output": 4100})"},
    {"The plant's design capacity is 1,600 cases a week and its effective capacity 1,500 cases a week. This week "
     "it turned out 1,420 cases. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 1600, "effective_capacity": 1500, "actual_output": 1420})"},
    // Guards: over several weeks the number is a total, no amount of one week; and an amount of last
    // week is no amount of a year.
    {"Design capacity is 400 coils a week, effective capacity 360 a week, and over the last 5 weeks we made 1,650 "
     "coils. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 400, "effective_capacity": 360})", false},
    {"Design capacity is 600 units per day and effective capacity 540 per day; last week we produced 3,100 units. "
     "Utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 600, "effective_capacity": 540})", false},
    {"Last week we sold 300 filters. Ordering costs $50 an order and holding a filter costs $2 a year. EOQ?",
     "ie_eoq", R"({"order_cost": 50, "holding_cost": 2})", false},
};

const MeantCase kAbleAmount[] = {
    {"Our print shop can print 12,000 flyers a day by design, 10,500 realistically, and yesterday it printed "
     "9,800. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 12000, "effective_capacity": 10500, "actual_output": 9800})"},
    {"By design the canning line could fill 6,000 cans a shift; effectively it manages 5,400, and today it filled "
     "5,000. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 6000, "effective_capacity": 5400, "actual_output": 5000})"},
    // Guards: an output stated as made stays the actual output.
    {"The line made 850 units today; its design capacity is 1,000 and its effective capacity 900. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 1000, "effective_capacity": 900, "actual_output": 850})"},
    {"The kitchen can realistically serve 440 meals a day, its design capacity is 500, and it served 396 today. "
     "Efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 500, "effective_capacity": 440, "actual_output": 396})"},
};

const MeantCase kRestatedClause[] = {
    {"Jobs arrive at the drill press at random, 5 per hour; the press serves 7 per hour. Average queue length?",
     "ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 7})"},
    {"Ships arrive at the berth at random, about 2 a day, and the single crane unloads 3 a day. How many ships "
     "wait in the queue on average?",
     "ie_mm1_queue", R"({"arrival_rate": 2, "service_rate": 3})"},
    {"Service at the ticket machine takes exactly 3 minutes per customer. Customers arrive at random, 15 per hour. "
     "Average wait in line?",
     "ie_md1_queue", R"({"arrival_rate": 15, "service_rate": 20})"},
    // Guards: a clause that names nothing of the value leaves it unplaced; one holding a value of its
    // own is no clause the value restates.
    {"At peak times, about 30 an hour, the single clerk serves 40 an hour. Utilization?", "ie_mm1_queue",
     R"({"service_rate": 40})", false},
    {"Cars arrive at 10 an hour, about 12 on Saturdays, and the one attendant serves 15 an hour. How long is the "
     "queue on average?",
     "ie_mm1_queue", R"({"arrival_rate": 10, "service_rate": 15})", false},
};

// The meant values are in minutes, the unit of the downtime; a time placed in seconds is filled
// otherwise.
const MeantCase kTimesBesideUnplacedTimes[] = {
    {"The cell is planned for two 8-hour shifts, was down 75 minutes, ran 1,800 parts with 1,750 good, and the "
     "ideal cycle time is 20 seconds. OEE?",
     "ie_oee",
     R"({"planned_time": 960, "downtime": 75, "ideal_cycle_time": 0.3333333333333333, "total_count": 1800,
         "good_count": 1750})",
     false},
    {"Last night the packer was planned for 6 hours, stood still for 40 minutes, packed 1,900 cases and 1,870 of "
     "them were good. Its ideal cycle time is 10 seconds. OEE?",
     "ie_oee",
     R"({"planned_time": 360, "downtime": 40, "ideal_cycle_time": 0.16666666666666666, "total_count": 1900,
         "good_count": 1870})",
     false},
    // Guard: every time placed, each is brought into one unit.
    {"Planned production time is 420 minutes, downtime 35 minutes, the ideal cycle time is 0.5 minutes, and we "
     "made 700 units of which 680 were good. OEE?",
     "ie_oee",
     R"({"planned_time": 420, "downtime": 35, "ideal_cycle_time": 0.5, "total_count": 700, "good_count": 680})"},
};

TEST(AskCapacityAndArrivals, AnAmountOfTheOnePeriodItsClauseNames) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kPeriodOfClause, false), 0u);
}

TEST(AskCapacityAndArrivals, WhatAThingCanDoIsNoActualOutput) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kAbleAmount, false), 0u);
}

TEST(AskCapacityAndArrivals, AValueRestatingTheClauseBeforeIt) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kRestatedClause, false), 0u);
}

TEST(AskCapacityAndArrivals, ATimeBesideTimesOfOtherUnitsNoInputTookStaysEmpty) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kTimesBesideUnplacedTimes, false), 0u);
}

TEST(AskCapacityAndArrivals, AnAmountPerHourOverADaySaysHowItWasFormed) {
  const qz::json::Value r = ie::ask(
      "The kiln is designed for 50 bricks an hour over a 12-hour day, its effective capacity is 550 bricks a day and "
      "today it fired 500. Utilization and efficiency?");
  const qz::json::Value* message = r.find("message");
  ASSERT_TRUE(message && message->is_string());
  EXPECT_NE(message->text().find("design_capacity = 50 per hour x 12 hours a day = 600 per day"), std::string::npos)
      << message->text();
}

}  // namespace
}  // namespace ask_capacity_and_arrivals_test
}  // namespace ie
