// Values that went into an input the question gives them no part in, each held to the input it
// belongs to, or left empty with the reading saying why:
// - shifts written "2 x 8-hour shifts" are a time of 16 hours as "2 shifts of 8 hours" are, with
//   the breaks "each" shift has taken off each of them; the count of shifts is never a time;
// - a demand per month, week or year beside a time of counted shifts of some hours ("2 shifts of 7.5
//   productive hours") with no days per period is placed as neither;
// - a room for some units "plus the one being served" holds one more than it writes; an addition
//   that is not read exactly leaves the capacity empty, never the number written;
// - what an audit or an inspection "turns up" is the defects found, and what was processed is the
//   units; where the noun "audit" still tells the units as the found defects tell the defects,
//   the count is placed in neither, and never in the units.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_values_in_their_own_inputs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kShiftsTimesLength[] = {
    {"We work 2 x 8-hour shifts and the customer takes 480 units a day. Takt time?",
     "ie_takt_time", R"({"available_time":16,"demand":480})", nullptr},
    {"The plant runs 3 x 8-hour shifts, each with a 30-minute lunch, and ships 1,350 units a day. What is the takt time?",
     "ie_takt_time", R"({"available_time":1350,"demand":1350})", nullptr},
    {"Two crews on 2 x 10-hour shifts, each with two 10-min breaks and a 40-min lunch, demand 1,000 units per day. Takt?",
     "ie_takt_time", R"({"available_time":1080,"demand":1000})", nullptr},
    // Guards: the forms read before stay as they were.
    {"Takt time with 2 shifts of 8 hours and demand 480 units a day.",
     "ie_takt_time", R"({"available_time":16,"demand":480})", nullptr},
    {"Takt time: 2 shifts of 8 hours with two 15-minute breaks, demand 900 units per day.",
     "ie_takt_time", R"({"demand":900})", "15-minute breaks"},
};
const Written kLongerPeriodBesideShifts[] = {
    {"Demand is 5,000 units a week and we run 2 shifts of 7.5 productive hours. What is the takt time?",
     "ie_takt_time", R"({})", "per week"},
    {"Our customer orders 30,000 units a year; the cell works 1 shift of 7 working hours. Takt time?",
     "ie_takt_time", R"({})", "per year"},
    // Guards: a day's demand beside the same shifts is the day's time.
    {"Demand is 900 units a day and we run 2 shifts of 7.5 productive hours. What is the takt time?",
     "ie_takt_time", R"({"available_time":15,"demand":900})", nullptr},
    {"Takt time for a demand of 2,400 units a month, 2 shifts of 8 hours?",
     "ie_takt_time", R"({})", "per month"},
};
const Written kRoomPlusTheOneServed[] = {
    {"The clinic's waiting room seats 5 patients plus the one being seen; patients arrive at 6 an hour and a visit takes 8 minutes. If the room is full they leave. What fraction is turned away?",
     "ie_mm1k_queue", R"({"arrival_rate":6,"service_rate":7.5,"capacity":6})", nullptr},
    {"A single pump with room for 4 cars in the queue plus the one in service: 12 cars an hour arrive at random, service takes 4 minutes, and cars that find the queue full drive on. What fraction is lost?",
     "ie_mm1k_queue", R"({"arrival_rate":12,"service_rate":15,"capacity":5})", nullptr},
    // An addition not read exactly: the capacity stays empty.
    {"A single-pump station with space for 4 cars plus a few more on the verge: 12 cars an hour arrive, service takes 4 minutes, cars that find no space drive on. How many are lost?",
     "ie_mm1k_queue", R"({"arrival_rate":12,"service_rate":15})", "plus"},
    // Guard: a system capacity written whole.
    {"M/M/1/K queue: arrival rate 12 per hour, service rate 15 per hour, at most 5 customers in the system.",
     "ie_mm1k_queue", R"({"arrival_rate":12,"service_rate":15,"capacity":5})", nullptr},
};
const Written kWhatTheAuditTurnsUp[] = {
    {"This quarter we processed 5,000 claims, each with 4 fields that can be wrong, and the audit turned up 52 errors. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"opportunities":4})", "'52'"},
    {"The line processed 800 boards with 12 opportunities each; final inspection turned up 30 defects. What sigma level is that?",
     "ie_dpmo_sigma_level", R"({"defects":30,"units":800,"opportunities":12})", nullptr},
    // Guard: units written with the verb they are known by.
    {"We inspected 500 units with 8 opportunities each and found 21 defects. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":21,"units":500,"opportunities":8})", nullptr},
};
// clang-format on

TEST(AskValuesInTheirOwnInputs, ShiftsWrittenAsCountTimesLengthAreATimeAndTheCountNone) {
  testing::written_failures(std::span<const Written>(kShiftsTimesLength), true, "count x length of shifts");
}

TEST(AskValuesInTheirOwnInputs, ADemandOfALongerPeriodBesideCountedShiftsFillsNeither) {
  testing::written_failures(std::span<const Written>(kLongerPeriodBesideShifts), true, "longer period beside shifts");
}

TEST(AskValuesInTheirOwnInputs, ARoomPlusTheOneBeingServedHoldsOneMore) {
  testing::written_failures(std::span<const Written>(kRoomPlusTheOneServed), true, "room plus the one served");
}

TEST(AskValuesInTheirOwnInputs, WhatAnAuditTurnsUpIsTheDefectsAndWhatWasProcessedTheUnits) {
  testing::written_failures(std::span<const Written>(kWhatTheAuditTurnsUp), true, "what an audit turns up");
}

}  // namespace
}  // namespace ask_values_in_their_own_inputs_test
}  // namespace ie
