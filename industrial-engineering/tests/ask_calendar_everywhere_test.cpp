// The working calendar a question states is the one every conversion across its hours, days and
// weeks takes, wherever the value comes from: the time one service takes turned into a service
// rate per day, a duty of so many weeks of working days, a mission beside a rate per cycle. Each
// conversion it makes is named ("1 day = 8 working hours"); a calendar that contradicts itself, or
// one whose counts do not reach the conversion, is never taken in silence: the value is left
// unplaced and the reading says why.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_calendar_everywhere_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kTakenEverywhere[] = {
    // The time of one service or arrival, as a rate per the day of the question's other rates: a
    // day of the hours the office is open, never of 24 hours.
    {"M/M/1: customers arrive at 24 per day and a service takes 15 minutes; the office is open 8 hours a day.",
     "ie_mm1_queue", R"({"arrival_rate":24,"service_rate":32})", "1 day = 8 working hours"},
    {"M/M/1: the clerk serves 30 customers per day and a customer arrives every 30 minutes; the office is open 12 hours a day.",
     "ie_mm1_queue", R"({"arrival_rate":24,"service_rate":30})", "1 day = 12 working hours"},
    {"M/M/1 queue: arrivals 50 per week, each service lasts 30 minutes, the shop is open 40 hours a week.",
     "ie_mm1_queue", R"({"arrival_rate":50,"service_rate":80})", "1 week = 40 working hours"},
    // A mission in days beside a failure rate formed from an MTBF in hours: days of the hours run.
    {"Exponential reliability: MTBF 500 hours, a mission of 10 days, the machine runs 16 hours a day.",
     "ie_exponential_reliability", R"({"failure_rate":0.002,"time":160})", "1 day = 16 working hours"},
    // A duty of working days or hours, where the question states the calendar they are the days of.
    {"Reorder point: daily demand 40, lead time 3 weeks of 6 working days; we work 6 days a week.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":18})", "1 week = 6 working days"},
    {"Reorder point: weekly demand 300, lead time 2 weeks of 5 working days, a 5-day week.",
     "ie_reorder_point", R"({"demand_rate":300,"lead_time":2})", "1 week = 5 working days"},
    {"A compressor's MTBF is 4 weeks of 100 operating hours and its MTTR is 5 hours; it runs 100 hours a week. What is the availability?",
     "ie_availability", R"({"mtbf":400,"mttr":5})", "1 week = 100 working hours"},
    // A plain duty of days beside a rate per week: its weeks are of its days.
    {"Reorder point: weekly demand 300 units, lead time 3 weeks of 6 days, a 6-day week.",
     "ie_reorder_point", R"({"demand_rate":300,"lead_time":3})", "1 week = 6 working days"},
    // A duty's periods of so many days or hours are the calendar of the question's other values
    // too: 3 weeks of 6 days are 3 weeks, never 18 days of a 7-day week.
    {"Reorder point: weekly demand 300 units, lead time 3 weeks of 6 days.",
     "ie_reorder_point", R"({"demand_rate":300,"lead_time":3})", "1 week = 6 working days"},
    {"Kanban count: demand 320 parts per day, lead time 2 days of 8 hours, containers hold 20 parts.",
     "ie_kanban_count", R"({"demand_rate":320,"lead_time":2,"container_size":20})", "1 day = 8 working hours"},
    // A mission in months beside a rate per a count of cycles: the months are operating hours by
    // the calendar, as a mission in hours is.
    {"Exponential reliability: the failure rate is 1 per 20,000 cycles and the mission lasts 3 months; the pump runs 16 hours a day, 20 days a month.",
     "ie_exponential_reliability", R"({"time":960})", "1 month = 320 working hours"},
    // A value given its input's name with "=" or "is", into an input of its own unit of time.
    {"EOQ: demand = 20 per day, order cost = 30, holding cost = 3 per unit per year, 250 working days a year.",
     "ie_eoq", R"({"demand":5000,"order_cost":30,"holding_cost":3})", "1 year = 250 working days"},
    {"EOQ: demand is 20 per day, ordering cost is 30, holding cost is 3 per unit per year; we work 5 days a week, 50 weeks a year.",
     "ie_eoq", R"({"demand":5000,"order_cost":30,"holding_cost":3})", "1 year = 250 working days"},
    // A number written with its scale word is converted whole, and the conversion says so: 2 dozen
    // a day are 24 a day, never 2.
    {"We sell about 2 dozen cases a day, 300 days a year. Each order costs $60 to place and carrying a case costs $4 p.a. What's the EOQ?",
     "ie_eoq", R"({"demand":7200,"order_cost":60,"holding_cost":4})", "demand = 24 a day = 7200 a year"},
    {"EOQ: demand = 1.2k per week, order cost = 50, holding cost = 2 per unit per year; we work 50 weeks a year.",
     "ie_eoq", R"({"demand":60000,"order_cost":50,"holding_cost":2})", "demand = 1200 a week = 60000 a year"},
};

// A calendar that contradicts itself or the value, or whose counts do not reach the conversion: the
// value it would convert is left unplaced and the reading says why.
const Written kNotTaken[] = {
    // Days of so many hours are not said: the 24-hour day is not assumed beside a 5-day week.
    {"M/M/1: customers arrive at 40 per day and a service takes 15 minutes; we work 5 days a week.",
     "ie_mm1_queue", R"({"arrival_rate":40})", "gives no count of hours in a day"},
    {"M/M/1: customers arrive at 40 per day and a service takes 15 minutes; the office is open 8 hours a day, 5 days a week; it is open 45 hours a week.",
     "ie_mm1_queue", R"({"arrival_rate":40})", "gives two counts of hours in a day"},
    {"M/M/1: customers arrive at 40 per day and a service takes 15 minutes; the office is open 8 hours a day and open 10 hours a day.",
     "ie_mm1_queue", R"({"arrival_rate":40})", "written twice"},
    // A duty whose weeks hold other days than the calendar's week.
    {"Reorder point: daily demand 40, lead time 3 weeks of 6 working days; we work 5 days a week.",
     "ie_reorder_point", R"({"demand_rate":40})", "5 days a week"},
    {"Reorder point: daily demand 40, lead time 3 weeks of 6 days; we work 5 days a week.",
     "ie_reorder_point", R"({"demand_rate":40})", "5 days a week"},
    {"Reorder point: weekly demand 300 units, lead time 3 weeks of 6 days, 50 weeks a year, 250 working days a year.",
     "ie_reorder_point", R"({"demand_rate":300})", "1 week = 5 working days"},
    // Working days with no calendar stated: whether the daily demand counts them is not said.
    {"Reorder point: daily demand 40, lead time 3 weeks of 6 working days.",
     "ie_reorder_point", R"({"demand_rate":40})", "3 weeks of 6 working days"},
    // A mission in months beside a rate per count: cycles per month are not given, whatever the
    // calendar says of the days.
    {"Exponential reliability: the failure rate is 1 per 20,000 cycles and the mission lasts 3 months; the pump runs 5 days a week.",
     "ie_exponential_reliability", R"({})", "3 months"},
    {"EOQ: demand = 20 per day, order cost = 30, holding cost = 3 per unit per year, 5 days a week.",
     "ie_eoq", R"({"order_cost":30,"holding_cost":3})", "gives no count of"},
};
// clang-format on

TEST(AskCalendarEverywhere, AStatedCalendarIsTakenByEveryConversionAndNamed) {
  testing::written_failures(kTakenEverywhere, true, "calendar taken");
}
TEST(AskCalendarEverywhere, ACalendarThatContradictsOrDoesNotReachIsNeverTakenSilently) {
  testing::written_failures(kNotTaken, true, "calendar not taken");
}

}  // namespace
}  // namespace ask_calendar_everywhere_test
}  // namespace ie
