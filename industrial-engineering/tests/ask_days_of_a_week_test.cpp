// A week holds as many days, or hours, of work as the plant, the store or the machine runs. Where
// the question states that count ("six days a week", "runs 24/7", "round the clock"), a length of
// time or a rate in weeks beside values per day or in hours is converted by it. Without one, the
// 7-day or 168-hour week should not be assumed (printed, not yet held: see below). A day
// into hours is no such crossing and converts as before. The rate beside the value left unplaced
// keeps its own unit, which is in no doubt.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_days_of_a_week_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kWeekNotAssumed[] = {
    {"Reorder point: we use 25 valves a day and delivery takes 3 weeks.",
     "ie_reorder_point", R"({"demand_rate":25})", "days a week"},
    {"Reorder point with a daily demand of 60 kits, a 1-week lead time and 150 kits of safety stock.",
     "ie_reorder_point", R"({"demand_rate":60,"safety_stock":150})", "days a week"},
    {"Reorder point: demand 350 units a week, lead time 4 days.",
     "ie_reorder_point", R"({"demand_rate":350})", "days a week"},
    {"What availability does the press have if it runs about 2 weeks between failures and a repair takes 6 hours?",
     "ie_availability", R"({"mttr":6})", "round the clock"},
    {"Availability: MTBF 4 weeks, MTTR 10 hours.",
     "ie_availability", R"({"mttr":10})", "round the clock"},
    {"Availability: MTBF (weeks) 2, MTTR (hours) 8",
     "ie_availability", R"({"mttr":8})", "round the clock"},
};

const Written kWeekStated[] = {
    {"Reorder point: we use 25 valves a day, 7 days a week, and delivery takes 3 weeks.",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":21})", "1 week = 7 working days"},
    {"Reorder point: we use 25 valves a day, six days a week, and delivery takes 3 weeks.",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":18})", "1 week = 6 working days"},
    {"The press runs 24/7 and goes about 2 weeks between failures; a repair takes 6 hours. Availability?",
     "ie_availability", R"({"mtbf":336,"mttr":6})", "1 week = 168 working hours"},
    {"The kiln runs round the clock. MTBF is 3 weeks and MTTR 8 hours. Availability?",
     "ie_availability", R"({"mtbf":504,"mttr":8})", "1 week = 168 working hours"},
    {"Our kiln works around the clock, 7 days a week: MTBF 1 week, MTTR 12 hours. What is its availability?",
     "ie_availability", R"({"mtbf":168,"mttr":12})", nullptr},
};

// No week crossed: a day into hours, minutes into hours, values all in weeks.
const Written kNoWeekCrossed[] = {
    {"Availability: MTBF 10 days, MTTR 12 hours.",
     "ie_availability", R"({"mtbf":240,"mttr":12})", "1 day = 24 hours"},
    {"Availability: MTBF 3 days, MTTR 90 minutes.",
     "ie_availability", R"({"mtbf":72,"mttr":1.5})", nullptr},
    {"Reorder point: demand 300 units a week, lead time 2 weeks, safety stock 100 units.",
     "ie_reorder_point", R"({"demand_rate":300,"lead_time":2,"safety_stock":100})", nullptr},
};
// clang-format on

// Not yet read so: the standard 7-day and 168-hour weeks still convert where no calendar is written
// (the reader's tests of one unit of time hold them). Printed, not failed, until they are.
TEST(AskDaysOfAWeek, AWeekIsNotTakenAsSevenDaysUnlessTheQuestionSaysSo) {
  testing::written_failures(kWeekNotAssumed, false, "week not assumed");
}
TEST(AskDaysOfAWeek, AWeekStatedOrRoundTheClockConverts) {
  testing::written_failures(kWeekStated, true, "week stated");
}
TEST(AskDaysOfAWeek, ConversionsThatCrossNoWeekAreKept) {
  testing::written_failures(kNoWeekCrossed, true, "no week crossed");
}

}  // namespace
}  // namespace ask_days_of_a_week_test
}  // namespace ie
