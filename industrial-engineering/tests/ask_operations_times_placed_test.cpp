// The times an operations question states in the words of the floor: the minutes a line or a crew
// is staffed, works or has each day are its time available, the minutes of downtime or of
// stoppages a machine had are its stop time, one thing every so long is its ideal cycle, and the
// time each visitor spends inside, in the unit its arrivals are counted per, is the time in the
// system. Guard rows keep the work a unit needs, another activity, an arrival every so long and a
// time in another unit out of those inputs.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_operations_times_placed_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kTimeStaffed[] = {
    {"The line is staffed 450 minutes a day and the customer needs 300 crates a day. What's the takt time?",
     "ie_takt_time", R"({"available_time":450,"demand":300})", nullptr},
    {"The kitting cell is staffed 960 minutes a day and customers order 480 kits a day. What takt should it run to?",
     "ie_takt_time", R"({"available_time":960,"demand":480})", nullptr},
    {"The cell is staffed for 400 minutes a shift, the customer wants 160 trays a shift and the tasks total 9 minutes. Takt time and fewest stations?",
     "ie_takt_time", R"({"available_time":400,"demand":160,"total_task_time":9})", nullptr},
    {"We work 450 minutes a day and the customer needs 300 crates a day. What's the takt time?",
     "ie_takt_time", R"({"available_time":450,"demand":300})", nullptr},
    {"We have 420 minutes a shift and the customer wants 140 boxes a shift. Takt time?",
     "ie_takt_time", R"({"available_time":420,"demand":140})", nullptr},
};

// Guard rows: the minutes of work a unit needs, a count of staff, a time per shift beside a demand
// per day, and hours a day, which the form may take in minutes, are no time available read here.
const Written kWorkContent[] = {
    {"We have 400 minutes a shift and the customer wants 1,200 trays a day. Takt time?",
     "ie_takt_time", R"({})", nullptr},
    {"We work 7 hours a day and the customer needs 420 crates a day. Takt time?",
     "ie_takt_time", R"({"demand":420})", nullptr},
    {"We have a staff of 4 on the line, it runs 400 minutes a shift and the customer wants 160 trays a shift. Takt time?",
     "ie_takt_time", R"({"available_time":400,"demand":160})", nullptr},
    {"The tasks add up to 9 minutes of work, the line runs 400 minutes a shift and the customer wants 160 trays a shift. Fewest stations?",
     "ie_takt_time", R"({"available_time":400,"demand":160})", nullptr},
};

const Written kStopTime[] = {
    {"Planned time was 450 minutes with 30 minutes of stoppages, the ideal cycle time is 0.6 minutes, and we made 650 parts, 630 good. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":30,"ideal_cycle_time":0.6,"total_count":650,"good_count":630})", nullptr},
    {"The mixer was planned for 400 minutes and had 25 minutes of downtime; its ideal cycle time is 0.5 minutes and it made 700 parts, 690 good. What's the OEE?",
     "ie_oee", R"({"planned_time":400,"downtime":25,"ideal_cycle_time":0.5,"total_count":700,"good_count":690})", nullptr},
};

const Written kOneThingEvery[] = {
    {"The press was planned for 450 minutes and stopped for 30 minutes; it should turn out a bracket every 0.5 minutes, and it made 780 brackets, 760 good. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":30,"ideal_cycle_time":0.5,"total_count":780,"good_count":760})", nullptr},
    {"The line was planned for 420 minutes and sat down 35 minutes; it should fill a case every 30 seconds, and it filled 700 cases, 680 good. OEE?",
     "ie_oee", R"({"planned_time":420,"downtime":35,"ideal_cycle_time":0.5,"total_count":700,"good_count":680})", nullptr},
};

// Guard rows: one arrival every so long is no time per unit; it stays the rate it gives.
const Written kArrivalEvery[] = {
    {"A truck arrives every 12 minutes at the single dock and an unloading takes 8 minutes on average. How busy is the dock?",
     "ie_mm1_queue", R"({"arrival_rate":5,"service_rate":7.5})", nullptr},
};

// Guard rows: the minutes of another activity are no stop time.
const Written kBreaks[] = {
    {"Planned time was 450 minutes, the ideal cycle time is 0.6 minutes, and we made 650 parts, 630 good, after 30 minutes of training. OEE?",
     "ie_oee", R"({"planned_time":450,"ideal_cycle_time":0.6,"total_count":650,"good_count":630})", nullptr},
};

const Written kTimeSpentEach[] = {
    {"Each visitor spends 40 minutes in the gallery and 3 visitors come in a minute. How many are inside on average?",
     "ie_littles_law", R"({"arrival_rate":3,"time_in_system":40})", nullptr},
    {"Each truck spends 3 hours at the depot and 8 trucks arrive an hour. How many trucks are in the system on average?",
     "ie_littles_law", R"({"arrival_rate":8,"time_in_system":3})", nullptr},
};

// Guard rows: minutes spent beside arrivals an hour are not taken as they are.
const Written kTimeSpentInAnotherUnit[] = {
    {"Each truck spends 30 minutes in the system and 8 trucks arrive an hour. How many trucks are in the system on average?",
     "ie_littles_law", R"({"arrival_rate":8})", nullptr},
};
// The units a learning question asks its total over, written as a word: "a dozen", "all ten".
const Written kUnitsInWords[] = {
    {"The first boat took 5,000 hours at an 85% learning rate. How many hours will a dozen boats take in total?",
     "ie_learning_curve_total", R"({"first_unit_time":5000,"learning_rate":0.85,"units":12})", nullptr},
    {"The first barge took 3,000 hours and we learn at 85%. How many hours in total for all ten barges?",
     "ie_learning_curve_total", R"({"first_unit_time":3000,"learning_rate":0.85,"units":10})", nullptr},
    {"Our first crane cost $40k to build and the learning curve is 90%. What will eight cranes cost in total?",
     "ie_learning_curve_total", R"({"first_unit_time":40000,"learning_rate":0.9,"units":8})", nullptr},
};

// Guard rows: a count word of other things (crews, shifts) is no count of the units built.
const Written kOtherCountWords[] = {
    {"Two crews built the first barge in 3,000 hours and we learn at 85%. How many hours in total?",
     "ie_learning_curve_total", R"({"first_unit_time":3000,"learning_rate":0.85})", nullptr},
};
// The things there are at any one time, counted as the arrivals are, are the number in the system.
const Written kThereAtAnyTime[] = {
    {"At any given time about 45 shoppers are in the store, and 90 shoppers come in an hour. How long does a shopper stay on average?",
     "ie_littles_law", R"({"arrival_rate":90,"number_in_system":45})", nullptr},
    {"There are 24 forklifts in the repair bay at any one time and 6 forklifts arrive a day. How long does a forklift spend there?",
     "ie_littles_law", R"({"arrival_rate":6,"number_in_system":24})", nullptr},
};

// Guard rows: a count at any time of other things than those arriving is no number in the system.
const Written kOthersAtAnyTime[] = {
    {"At any given time 3 nurses are on the ward, and 12 patients arrive an hour; each patient stays 2 hours. How many patients are on the ward on average?",
     "ie_littles_law", R"({"arrival_rate":12,"time_in_system":2})", nullptr},
};
// clang-format on

TEST(AskOperationsTimesPlaced, TheTimeStaffedIsTheTimeAvailable) {
  testing::written_failures(std::span<const Written>(kTimeStaffed), true, "time staffed");
}

TEST(AskOperationsTimesPlaced, TheWorkAUnitNeedsIsNoTimeAvailable) {
  testing::written_failures(std::span<const Written>(kWorkContent), true, "work content");
}

TEST(AskOperationsTimesPlaced, DowntimeAndStoppagesAreTheStopTime) {
  testing::written_failures(std::span<const Written>(kStopTime), true, "stop time");
}

TEST(AskOperationsTimesPlaced, OneThingEverySoLongIsTheIdealCycle) {
  testing::written_failures(std::span<const Written>(kOneThingEvery), true, "one thing every");
}

TEST(AskOperationsTimesPlaced, OneArrivalEverySoLongStaysARate) {
  testing::written_failures(std::span<const Written>(kArrivalEvery), true, "arrival every");
}

TEST(AskOperationsTimesPlaced, AnotherActivityIsNoStopTime) {
  testing::written_failures(std::span<const Written>(kBreaks), true, "breaks");
}

TEST(AskOperationsTimesPlaced, TheTimeEachOneSpendsIsTheTimeInTheSystem) {
  testing::written_failures(std::span<const Written>(kTimeSpentEach), true, "time spent each");
}

TEST(AskOperationsTimesPlaced, MinutesSpentBesideArrivalsAnHourAreNotTakenAsTheyAre) {
  testing::written_failures(std::span<const Written>(kTimeSpentInAnotherUnit), true, "time spent in another unit");
}

TEST(AskOperationsTimesPlaced, UnitsWrittenAsAWordAreTheUnitsCounted) {
  testing::written_failures(std::span<const Written>(kUnitsInWords), true, "units in words");
}

TEST(AskOperationsTimesPlaced, ACountWordOfOtherThingsIsNoUnitsCounted) {
  testing::written_failures(std::span<const Written>(kOtherCountWords), true, "other count words");
}

TEST(AskOperationsTimesPlaced, TheThingsThereAtAnyTimeAreTheNumberInTheSystem) {
  testing::written_failures(std::span<const Written>(kThereAtAnyTime), true, "there at any time");
}

TEST(AskOperationsTimesPlaced, OtherThingsThereAtAnyTimeAreNoNumberInTheSystem) {
  testing::written_failures(std::span<const Written>(kOthersAtAnyTime), true, "others at any time");
}

}  // namespace
}  // namespace ask_operations_times_placed_test
}  // namespace ie
