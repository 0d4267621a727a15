// Values of operations questions beside the words that name what they are of. Hours joined by a
// hyphen to whose work they count ("3,200 man-hours", "900 labour-hours") are hours, as they are
// written apart. A whole number after a noun of the equipment a floor numbers ("Cell 3 on the late
// shift", "Line 2 was scheduled for ...") says which one the values are of, and is no value; a
// number there that counts days or shifts is a value still. "The first 40 pumps", "across the first
// 40" count the run whose first unit the question times, where the capability counts that run.
// Two ordinals in figures, each with one time after it ("the 4th took 30 hours and the 16th 19.2
// hours"), are the two units a learning rate is found from, with their times. The time one call or
// one service "runs" is its service time, as the time it lasts is.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_operations_named_and_counted_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kHoursOfWhoseWork[] = {
    {"The first hull took 3,200 man-hours and the learning rate is 85%. How many hours will the first 12 hulls need "
     "in total?",
     "ie_learning_curve_total", R"({"first_unit_time":3200,"learning_rate":0.85,"units":12})", nullptr},
    {"Our first kiosk took 900 labour-hours; with a 90% learning rate, how long will unit 8 take?",
     "ie_learning_curve_unit", R"({"first_unit_time":900,"learning_rate":0.9,"unit":8})", nullptr},
};

// Guard row: a word before the hyphen that says nothing of whose work the hours are.
const Written kHoursOfNoWork[] = {
    {"The first hull took 3,200 crane-hours and the learning rate is 85%. How many hours will the first 12 hulls need "
     "in total?",
     "ie_learning_curve_total", R"({"learning_rate":0.85,"units":12})", "'3,200 crane-hours'"},
};

const Written kEquipmentByItsNumber[] = {
    {"Cell 3 was planned for 400 minutes on the late shift, stopped 25 minutes, ideal cycle 0.8 minutes, 440 made, "
     "430 good. OEE?",
     "ie_oee", R"({"planned_time":400,"downtime":25,"ideal_cycle_time":0.8,"total_count":440,"good_count":430})",
     nullptr},
    {"Line 2 was scheduled for 450 minutes, stood idle 40 minutes for a changeover, made 820 cases of which 800 were "
     "good, and its ideal cycle time is 0.5 minutes. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":40,"ideal_cycle_time":0.5,"total_count":820,"good_count":800})",
     nullptr},
};

// Guard rows: a number after the noun that counts days, and one that counts shifts.
const Written kEquipmentNumberThatStays[] = {
    {"The line 2 days a week: planned 400 minutes, stopped 25 minutes, ideal cycle 0.8 minutes, 440 made, 430 good. "
     "OEE?",
     "ie_oee", R"({"planned_time":400,"downtime":25,"ideal_cycle_time":0.8,"total_count":440,"good_count":430})",
     "'2 days a week'"},
    {"We run the line 3 shifts a day, 480 minutes a shift, and demand is 720 units a day. Takt?",
     "ie_takt_time", R"({"available_time":1440,"demand":720})", nullptr},
};
const Written kFirstRunCounted[] = {
    {"The first pump took 120 hours to build and the learning rate is 80%. How many hours will the first 40 pumps "
     "take in total?",
     "ie_learning_curve_total", R"({"first_unit_time":120,"learning_rate":0.8,"units":40})", nullptr},
    {"The first pump took 120 hours and we learn at 80%. What is the average time per unit across the first 40?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":120,"learning_rate":0.8,"units":40})", nullptr},
    {"The first pump took 120 hours to build and the learning rate is 80%. How many hours will the first 40 take "
     "in total?",
     "ie_learning_curve_total", R"({"first_unit_time":120,"learning_rate":0.8,"units":40})", nullptr},
};

// Guard row: an ordinal names one unit of the run, and counts none.
const Written kOneOfTheRun[] = {
    {"The first pump took 120 hours; with an 80% learning rate, how long will the 40th pump take?",
     "ie_learning_curve_unit", R"({"first_unit_time":120,"learning_rate":0.8,"unit":40})", nullptr},
};
const Written kTwoOrdinalsTimed[] = {
    {"The 4th cabinet took 30 hours and the 16th took 19.2 hours. What learning rate does that imply?",
     "ie_learning_rate_from_two_units", R"({"unit1":4,"time1":30,"unit2":16,"time2":19.2})", nullptr},
    {"Our 3rd prototype needed 500 hours; the 12th needed 320 hours. How fast is the team getting better?",
     "ie_learning_rate_from_two_units", R"({"unit1":3,"time1":500,"unit2":12,"time2":320})", nullptr},
};

// Guard row: the two times in units of time apart, which no reading converts here.
const Written kTwoOrdinalsApart[] = {
    {"The 5th trailer took 80 hours and the 20th took 2.5 days. What learning rate does that imply?",
     "ie_learning_rate_from_two_units", R"({})", "'2.5 days'"},
};
const Written kOneServiceRuns[] = {
    {"How many agents? We forecast 300 calls an hour, a call runs 4 minutes on average, and 80% must be answered "
     "within 20 seconds.",
     "ie_erlang_c_staffing",
     R"({"arrival_rate":300,"service_rate":15,"target_time":0.005555555555555556,"target_level":0.8})", nullptr},
    {"Single pump at the fuel stop: cars pull in at random, 12 per hour, and a fill-up runs 4 minutes on average "
     "(exponential). How long is the wait?",
     "ie_mm1_queue", R"({"arrival_rate":12,"service_rate":15})", nullptr},
};

// Guard row: calls that run some minutes apart are spaced in time, and no one of them is served.
const Written kCallsRunApart[] = {
    {"How many agents? Calls run 4 minutes apart, handle time is 3 minutes, and 80% must be answered within 20 "
     "seconds.",
     "ie_erlang_c_staffing", R"({"service_rate":20,"target_time":0.005555555555555556,"target_level":0.8})",
     "'4 minutes'"},
};
// clang-format on

TEST(AskOperationsNamedAndCounted, HoursJoinedToWhoseWorkAreHours) {
  testing::written_failures(std::span<const Written>(kHoursOfWhoseWork), true, "hours of whose work");
  testing::written_failures(std::span<const Written>(kHoursOfNoWork), true, "hours of no work");
}

TEST(AskOperationsNamedAndCounted, ANumberNamingEquipmentIsNoValue) {
  testing::written_failures(std::span<const Written>(kEquipmentByItsNumber), true, "equipment by its number");
  testing::written_failures(std::span<const Written>(kEquipmentNumberThatStays), true, "equipment number that stays");
}

TEST(AskOperationsNamedAndCounted, TheFirstSoManyCountTheRun) {
  testing::written_failures(std::span<const Written>(kFirstRunCounted), true, "first run counted");
  testing::written_failures(std::span<const Written>(kOneOfTheRun), true, "one of the run");
}

TEST(AskOperationsNamedAndCounted, TwoOrdinalsWithTheirTimesAreTwoUnits) {
  testing::written_failures(std::span<const Written>(kTwoOrdinalsTimed), true, "two ordinals timed");
  testing::written_failures(std::span<const Written>(kTwoOrdinalsApart), true, "two ordinals apart");
}

TEST(AskOperationsNamedAndCounted, TheTimeOneServiceRunsIsItsServiceTime) {
  testing::written_failures(std::span<const Written>(kOneServiceRuns), true, "one service runs");
  testing::written_failures(std::span<const Written>(kCallsRunApart), true, "calls run apart");
}

}  // namespace
}  // namespace ask_operations_named_and_counted_test
}  // namespace ie
