// A working calendar written beside values in different units of time ("5 working days per week",
// "a 6-day week", "the office is open 10 hours a day", "4 weeks a month") is the calendar every
// conversion between those units takes, and the answer names it ("1 week = 5 working days"), as it
// names the standard factors. A calendar whose counts disagree, or one that says nothing of a
// conversion needed, is never taken in silence: the value is left unplaced and the reading says
// why. Where no calendar is written, the standard factors hold as before.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_stated_calendar_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCalendarUsed[] = {
    // Inventory: a lead time in weeks beside a demand per working day is so many working days.
    {"Reorder point: daily demand 40, lead time (weeks) = 2, working days per week = 5.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":10})", "1 week = 5 working days"},
    {"Reorder point with a daily demand of 40 units and a lead time of 2 weeks; we work 5 days a week.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":10})", "1 week = 5 working days"},
    {"Reorder point: demand 40 units per day, lead time 3 weeks, a 6-day week.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":18})", "1 week = 6 working days"},
    {"We work 6 days a week. What is the reorder point if daily demand is 50 units and the lead time is 2 weeks?",
     "ie_reorder_point", R"({"demand_rate":50,"lead_time":12})", "1 week = 6 working days"},
    {"Safety stock with average daily demand 50, standard deviation of daily demand 10, lead time (weeks) = 2, working days per week = 5, service level 0.95.",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":10,"lead_time":10,"service_level":0.95})", "1 week = 5 working days"},
    {"Reorder point: monthly demand 800 units, lead time 1 week, 4 weeks a month.",
     "ie_reorder_point", R"({"demand_rate":800,"lead_time":0.25})", "1 month = 4 weeks"},
    // A demand per day or week into a demand per year, by the days and weeks of the working year.
    {"EOQ with demand 20 units per day, a 5-day week and 50 weeks a year, ordering cost 30, holding cost 3 per unit per year.",
     "ie_eoq", R"({"demand":5000,"order_cost":30,"holding_cost":3})", nullptr},
    {"EOQ: demand 20 per day, 250 working days a year, order cost 30, holding cost 3 per unit per year.",
     "ie_eoq", R"({"demand":5000,"order_cost":30,"holding_cost":3})", nullptr},
    {"EOQ: weekly demand 100 units, 50 weeks a year, order cost 40, holding cost 4 per unit per year.",
     "ie_eoq", R"({"demand":5000,"order_cost":40,"holding_cost":4})", nullptr},
    // Kanban: hours and days by the hours the plant runs in a day.
    {"Kanban count: demand 120 parts per hour, replenishment lead time 1 day, containers hold 40 parts, the plant runs 16 hours a day.",
     "ie_kanban_count", R"({"demand_rate":120,"lead_time":16,"container_size":40})", "1 day = 16 working hours"},
    {"How many kanbans: demand 600 parts a day, lead time 2 hours, 50 parts per container, we work 2 shifts of 8 hours a day.",
     "ie_kanban_count", R"({"demand_rate":600,"lead_time":0.125,"container_size":50})", "1 day = 16 working hours"},
    {"M/M/1: arrivals 4 per hour, service 400 per week, the shop is open 80 hours a week.",
     "ie_mm1_queue", R"({"arrival_rate":4,"service_rate":5})", "1 week = 80 working hours"},
    {"Reorder point: demand 800 units a month, lead time 3 days, 20 working days a month.",
     "ie_reorder_point", R"({"demand_rate":800,"lead_time":0.15})", "1 month = 20 working days"},
    // Capacity: a day's output beside capacities per week.
    {"Capacity utilization: design capacity 1,000 units per week, effective capacity 900 units per week, actual output 150 units per day, the plant works 5 days a week.",
     "ie_capacity_utilization", R"({"design_capacity":1000,"effective_capacity":900,"actual_output":750})", "1 week = 5 working days"},
    // Takt time: a weekly demand over the working days of the week, beside a day's shifts.
    {"Takt time: the plant runs 16 hours a day, 6 days a week, and demand is 2,880 units a week.",
     "ie_takt_time", R"({"available_time":16,"demand":480})", "1 week = 6 working days"},
    {"Takt time with 2 shifts of 8 hours a day, 5 days a week, weekly demand 2,400 units.",
     "ie_takt_time", R"({"available_time":16,"demand":480})", "1 week = 5 working days"},
    // Queues: rates per hour and per day by the hours open in a day.
    {"M/M/1: customers arrive at 6 per hour and the clerk serves 80 per day; the office is open 10 hours a day.",
     "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":8})", "1 day = 10 working hours"},
    {"M/M/1 queue: arrival rate 40 per day, service rate 6 per hour, the shop is open 8 hours a day.",
     "ie_mm1_queue", R"({"arrival_rate":40,"service_rate":48})", "1 day = 8 working hours"},
};

// A calendar that cannot be taken: two that disagree, one whose counts contradict one another, one
// that says nothing of the conversion needed. The value it would convert is left unplaced and the
// reading says why; a rate beside a time that cannot be converted into its period is left with it,
// as the unit of their product is then in doubt (the rule of any two units that do not convert).
const Written kCalendarNotTaken[] = {
    {"Reorder point: daily demand 40, lead time 2 weeks; the warehouse works 5 days a week, the supplier 6 days a week.",
     "ie_reorder_point", R"({})", "6 days a week"},
    {"EOQ: demand 20 per day, 5 days a week, 52 weeks a year, 250 working days a year, order cost 30, holding cost 3 per unit per year.",
     "ie_eoq", R"({"order_cost":30,"holding_cost":3})", "gives two counts of days in a year"},
    {"M/M/1: arrivals 6 per hour, service 150 per week, 5 days a week.",
     "ie_mm1_queue", R"({"arrival_rate":6})", "hours"},
    {"Reorder point: daily demand 40, lead time 2 weeks, 250 working days a year.",
     "ie_reorder_point", R"({})", "gives no count of days in a week"},
    {"Reorder point: daily demand 40, lead time 2 weeks, the plant runs 16 hours a day.",
     "ie_reorder_point", R"({})", "gives no count of days in a week"},
};

// No calendar written, or one no conversion needs: the values read as they do without one.
const Written kNoCalendarNeeded[] = {
    {"Reorder point: daily demand 40, lead time 2 weeks.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":14})", "1 week = 7 days"},
    {"M/M/1: customers arrive at 6 per hour and the clerk serves 192 per day.",
     "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":8})", "1 day = 24 hours"},
    {"Reorder point: daily demand 40, lead time 6 days, 5 days a week.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6})", "5 days a week"},
};
// A calendar used is no word the question asks about: these are answered.
const char* const kAnswered[] = {
    "How many kanbans: demand 600 parts a day, lead time 2 hours, 50 parts per container, we run two 8-hour shifts a day.",
    "How many kanbans: demand 600 parts a day, lead time 2 hours, 50 parts per container, we work 2 shifts of 8 hours a day.",
    "Takt time with 2 shifts of 8 hours a day, 5 days a week, weekly demand 2,400 units.",
    "Reorder point with a daily demand of 40 units and a lead time of 2 weeks; we work 5 days a week.",
};
// clang-format on

TEST(AskStatedCalendar, AWrittenCalendarIsTheOneConversionsTakeAndIsNamed) {
  testing::written_failures(kCalendarUsed, true, "calendar used");
}
TEST(AskStatedCalendar, ACalendarThatDisagreesOrSaysNothingOfTheConversionIsNotTaken) {
  testing::written_failures(kCalendarNotTaken, true, "calendar not taken");
}
TEST(AskStatedCalendar, WithoutACalendarTheStandardFactorsHold) {
  testing::written_failures(kNoCalendarNeeded, true, "no calendar needed");
}

TEST(AskStatedCalendar, ACalendarUsedIsNoWordAskedAbout) {
  for (const char* q : kAnswered) {
    const qz::json::Value r = ask(q);
    const qz::json::Value* outcome = r.find("outcome");
    EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << q << "\n  " << qz::json::write(r).substr(0, 600);
  }
}

// A result asked in another unit of time is converted by the calendar the values were: never by
// the 24-hour day beside a day of 10 working hours.
struct AskedIn {
  const char* question;
  const char* said;     // what the message says of the result
  const char* unsaid;   // a conversion it must not name
};
const AskedIn kAskedIn[] = {
    {"M/M/1: customers arrive at 6 per hour and the clerk serves 80 per day; the office is open 10 hours a day. Average time in the system in days?",
     "W = 0.05 days", "1 day = 24 hours"},
    {"M/M/1: customers arrive at 6 per hour and the clerk serves 8 per hour; the office is open 10 hours a day. Average time in the system in days?",
     "W = 0.05 days", "1 day = 24 hours"},
};

TEST(AskStatedCalendar, AResultAskedInAnotherUnitTakesTheCalendar) {
  for (const AskedIn& a : kAskedIn) {
    const qz::json::Value r = ask(a.question);
    const qz::json::Value* m = r.find("message");
    const std::string message = m && m->is_string() ? m->text() : std::string();
    EXPECT_NE(message.find(a.said), std::string::npos) << a.question << "\n  " << message;
    EXPECT_EQ(message.find(a.unsaid), std::string::npos) << a.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_stated_calendar_test
}  // namespace ie
