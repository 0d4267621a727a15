// Lengths of time and rates of operations questions written the way the floor writes them. Shifts
// their own clause calls planned ("planned for two 10-hour shifts", "one 8 hr shift all planned")
// are the planned production time of an OEE, with no breaks to take off, counted in minutes as a
// planned time less its breaks is; shifts no word calls planned stay out, as do shifts called
// planned in a clause of their own and shifts whose planned time is stated apart. A time a machine
// is scheduled for is its planned production time. A rate marked as rough with "~" is read as one
// marked with "about". A share "answered in" a time, as "within" it, is a goal of service. A time
// per shift beside the shifts of a day is the time available per day where demand is counted by the
// day, not where it is counted by the shift. A count made over one hour of the clock ("Tuesday 2-3pm
// we forecast 210 calls") is a count per hour.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_operations_times_said_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kShiftsCalledPlanned[] = {
    {"The moulding cell was planned for two 10-hour shifts, it was down 75 minutes, the ideal cycle time is 0.6 "
     "minutes, and it made 1,800 parts of which 1,740 were good. OEE?",
     "ie_oee", R"({"planned_time":1200,"downtime":75,"ideal_cycle_time":0.6,"total_count":1800,"good_count":1740})",
     nullptr},
    {"Cell 5 was planned for 3 x 7-hour shifts last week; it lost 120 minutes to breakdowns, made 9,000 parts, "
     "8,820 of them good, and its ideal cycle is 0.1 minutes. What OEE did it reach?",
     "ie_oee", R"({"planned_time":1260,"downtime":120,"ideal_cycle_time":0.1,"total_count":9000,"good_count":8820})",
     nullptr},
    {"oee for the filler? one 8 hr shift all planned, stopped 40 min, ideal cycle 0.5 min, 800 filled, 780 good",
     "ie_oee", R"({"planned_time":480,"downtime":40,"ideal_cycle_time":0.5,"total_count":800,"good_count":780})",
     nullptr},
};

// Guard rows: shifts no word calls planned, and shifts beside a planned time stated apart.
const Written kShiftsNotCalledPlanned[] = {
    {"The cell ran two 10-hour shifts, it was down 75 minutes, all of it planned, the ideal cycle time is 0.6 "
     "minutes, and it made 1,800 parts of which 1,740 were good. OEE?",
     "ie_oee", R"({"ideal_cycle_time":0.6,"total_count":1800,"good_count":1740})", "10-hour shifts"},
    {"The cell ran two 10-hour shifts, it was down 75 minutes, the ideal cycle time is 0.6 minutes, and it made "
     "1,800 parts of which 1,740 were good. OEE?",
     "ie_oee", R"({"ideal_cycle_time":0.6,"total_count":1800,"good_count":1740})", "10-hour shifts"},
    {"The cell ran two 8-hour shifts, of which 900 minutes were planned; it was down 60 minutes, the ideal cycle "
     "time is 0.5 minutes, and it made 1,500 parts, 1,450 good. OEE?",
     "ie_oee", R"({"planned_time":900,"ideal_cycle_time":0.5,"total_count":1500,"good_count":1450})",
     "8-hour shifts"},
};

const Written kScheduledTime[] = {
    {"The mixer was scheduled for 450 minutes, down 30 minutes, ideal cycle time 1.5 minutes, and it filled 260 "
     "drums, 250 good. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":30,"ideal_cycle_time":1.5,"total_count":260,"good_count":250})",
     nullptr},
    {"The lathe is scheduled to run 420 minutes on nights; it stopped 50 minutes for a tool change, its ideal cycle "
     "is 2 minutes, and it turned out 170 shafts, 165 good. What is its OEE?",
     "ie_oee", R"({"planned_time":420,"downtime":50,"ideal_cycle_time":2,"total_count":170,"good_count":165})",
     nullptr},
};

const Written kRoughRates[] = {
    {"Single loading dock, exponential times: trailers arrive at random, ~4/hr; unloading takes 12 min on average. "
     "How long does a trailer wait?",
     "ie_mm1_queue", R"({"arrival_rate":4,"service_rate":5})", nullptr},
    {"one weigh scale. lorries pull in at random, ~15/hr, and weighing takes 3 min on avg (exponential). how long "
     "is the queue?",
     "ie_mm1_queue", R"({"arrival_rate":15,"service_rate":20})", nullptr},
};
const Written kGoalAnsweredIn[] = {
    {"How many agents for the evening? 200 calls an hour, handle time 3 minutes, and we want 90% of calls answered "
     "in 15 seconds.",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":200,"service_rate":20,"target_time":0.004166666666666667,"target_level":0.9})", nullptr},
    {"staffing q: 320 calls/hr, aht 4 min, goal 75% picked up in 20 sec. how many reps?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":320,"service_rate":15,"target_time":0.005555555555555556,"target_level":0.75})", nullptr},
};

// Guard row: "in" after no verb of service bounds no time.
const Written kGoalNotBounded[] = {
    {"How many agents for the evening? 200 calls an hour, handle time 3 minutes, and 90% of calls in 15 seconds.",
     "ie_erlang_c_staffing", R"({})", "'15 seconds'"},
};
const Written kShiftsOfADay[] = {
    {"we get 420 minutes a shift, 3 shifts a day, and the customer takes 1,260 units a day. takt?",
     "ie_takt_time", R"({"available_time":1260,"demand":1260})", nullptr},
    {"What takt should the line run to? It has 7 hours per shift, runs 2 shifts per day, and demand is 560 units "
     "per day.",
     "ie_takt_time", R"({"available_time":14,"demand":560})", nullptr},
};

// Guard row: demand counted by the shift; the day's shifts make no time of the day.
const Written kDemandByTheShift[] = {
    {"Takt time? 450 minutes per shift, 2 shifts a day, and the customer takes 300 per shift.",
     "ie_takt_time", R"({})", "'2 shifts a day'"},
};
const Written kCountOverAnHourOfTheClock[] = {
    {"How many agents on the phones Tuesday 2-3pm? We forecast 210 calls, a call lasts 4 minutes on average, and "
     "80% must be answered within 20 seconds.",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":210,"service_rate":15,"target_time":0.005555555555555556,"target_level":0.8})", nullptr},
    {"Claims line, Fri 10-11am: 90 calls expected, average handle time 6 minutes, target 85% answered within 30 "
     "seconds. Agents needed?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":90,"service_rate":10,"target_time":0.008333333333333333,"target_level":0.85})", nullptr},
    {"How many agents on the phones Tuesday 2-3pm? 210 calls that hour, a call lasts 4 minutes on average, and 80% "
     "must be answered within 20 seconds.",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":210,"service_rate":15,"target_time":0.005555555555555556,"target_level":0.8})", nullptr},
};

// Guard rows: a window of two hours, and a window whose sentence counts two things.
const Written kNoCountOverAnHour[] = {
    {"How many agents on the phones Tuesday 2-4pm? We forecast 210 calls, a call lasts 4 minutes on average, and "
     "80% must be answered within 20 seconds.",
     "ie_erlang_c_staffing", R"({"service_rate":15,"target_time":0.005555555555555556,"target_level":0.8})",
     "'210 calls'"},
    {"How many agents on the phones? Tuesday 2-3pm we forecast 210 calls from 40 stores, a call lasts 4 minutes on "
     "average, and 80% must be answered within 20 seconds.",
     "ie_erlang_c_staffing", R"({"service_rate":15,"target_time":0.005555555555555556,"target_level":0.8})",
     "'210 calls'"},
};
// clang-format on

TEST(AskOperationsTimesSaid, ShiftsTheWordsCallPlannedAreThePlannedTime) {
  testing::written_failures(std::span<const Written>(kShiftsCalledPlanned), true, "shifts called planned");
}

TEST(AskOperationsTimesSaid, ShiftsNoWordCallsPlannedStayOut) {
  testing::written_failures(std::span<const Written>(kShiftsNotCalledPlanned), true, "shifts not called planned");
}

TEST(AskOperationsTimesSaid, AScheduledTimeIsThePlannedTime) {
  testing::written_failures(std::span<const Written>(kScheduledTime), true, "scheduled time");
}

TEST(AskOperationsTimesSaid, ARateMarkedRoughIsReadAsAnyOther) {
  testing::written_failures(std::span<const Written>(kRoughRates), true, "rough rates");
}

TEST(AskOperationsTimesSaid, AShareAnsweredInATimeIsAGoalOfService) {
  testing::written_failures(std::span<const Written>(kGoalAnsweredIn), true, "answered in");
  testing::written_failures(std::span<const Written>(kGoalNotBounded), true, "not bounded");
}

TEST(AskOperationsTimesSaid, TheShiftsOfADayMakeTheTimeOfTheDay) {
  testing::written_failures(std::span<const Written>(kShiftsOfADay), true, "shifts of a day");
  testing::written_failures(std::span<const Written>(kDemandByTheShift), true, "demand by the shift");
}

TEST(AskOperationsTimesSaid, ACountOverAnHourOfTheClockIsPerHour) {
  testing::written_failures(std::span<const Written>(kCountOverAnHourOfTheClock), true, "hour of the clock");
  testing::written_failures(std::span<const Written>(kNoCountOverAnHour), true, "no hour of the clock");
}

}  // namespace
}  // namespace ask_operations_times_said_test
}  // namespace ie
