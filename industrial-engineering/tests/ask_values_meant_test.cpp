// A value goes only into the input the question means it for. A limit said not to exist ("there is
// no upper limit") is absent, never a limit of zero, while "no" before an amount ("no safety stock")
// still states it as zero. Two ways joined by "or" ("critical ratio or first come first served")
// leave the choice open; one way named is taken. A length in weeks beside values per day or in
// hours is not turned into days or hours where the question does not say how many of them make
// its week; a calendar it states does, and weeks beside weeks need none.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_values_meant_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kBoundsAndZeros[] = {
    // A bound said not to exist: the other one alone is given.
    {"Hardness has a lower spec of 58; there is no upper limit. Hardness averages 62 with a standard deviation of 1.5. What fraction is out of spec?",
     "ie_fraction_nonconforming", R"({"mean":62,"sd":1.5,"lsl":58})", nullptr},
    {"The upper spec is 510 g. There is no lower limit. Mean fill 500 g, sd 4 g. What fraction is out of spec?",
     "ie_fraction_nonconforming", R"({"mean":500,"sd":4,"usl":510})", nullptr},
    // Amounts said to be none are zeros.
    {"Demand is 60 units a day, lead time 5 days and we hold no safety stock. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":60,"lead_time":5,"safety_stock":0})", nullptr},
    {"Demand is normal with mean 220 and standard deviation 40; a tray costs $3 and sells for $8, no salvage value. How many trays should we make?",
     "ie_newsvendor_normal", R"({"mean_demand":220,"sd_demand":40,"cost":3,"price":8,"salvage":0})", nullptr},
};

const Written kChoices[] = {
    // Two ways joined by "or": which one is not said.
    {"Three jobs take 4, 2 and 6 hours and are due at hours 10, 5 and 9. We can't settle on earliest due date or critical ratio. What order should they run in?",
     "ie_dispatching_rule", R"({"processing_times":[4,2,6],"due_dates":[10,5,9]})", "joined by 'or'"},
    {"Three jobs take 4, 2 and 6 hours and are due at hours 10, 5 and 9. Should we dispatch by critical ratio or by shortest processing time?",
     "ie_dispatching_rule", R"({"processing_times":[4,2,6],"due_dates":[10,5,9]})", "joined by 'or'"},
    // One way named is taken.
    {"Three jobs take 4, 2 and 6 hours and are due at hours 10, 5 and 9. We dispatch by critical ratio. What order should they run in?",
     "ie_dispatching_rule", R"({"processing_times":[4,2,6],"due_dates":[10,5,9],"rule":"cr"})", nullptr},
};

const Written kWeeksWithoutCalendar[] = {
    // Weeks beside an amount per day, no calendar: a day of demand may be a working day.
    {"We ship 25 pumps a day and the foundry needs 4 weeks to deliver castings. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":25})", "days in a week"},
    {"Reorder point: demand 300 units a week, lead time 4 days.",
     "ie_reorder_point", R"({"demand_rate":300})", "days in a week"},
    // Weeks between failures beside a repair in hours: the hours run in a week are not said.
    {"The compressor runs about 6 weeks between failures and a repair takes 10 hours. What is its availability?",
     "ie_availability", R"({"mttr":10})", "hours in a week"},
};

const Written kWeeksWithCalendar[] = {
    // A stated calendar converts them.
    {"We ship 25 pumps a day, 5 working days a week, and the foundry needs 4 weeks to deliver castings. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":20})", "1 week = 5 working days"},
    {"We ship 25 pumps a day, 7 days a week, and the foundry needs 4 weeks to deliver castings. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":28})", "1 week = 7 working days"},
    // Weeks beside weeks need none.
    {"We ship 120 pumps a week and the foundry needs 3 weeks to deliver castings. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":120,"lead_time":3})", nullptr},
    // Days into hours keep the 24-hour day of a time between failures.
    {"MTBF is 30 days and MTTR is 6 hours. What is the availability?",
     "ie_availability", R"({"mtbf":720,"mttr":6})", nullptr},
};
// clang-format on

TEST(AskValuesMeant, ALimitSaidNotToExistIsAbsentAndAnAmountSaidToBeNoneIsZero) {
  testing::written_failures(kBoundsAndZeros, true, "bounds and zeros");
}
TEST(AskValuesMeant, TwoWaysJoinedByOrLeaveTheChoiceOpen) { testing::written_failures(kChoices, true, "choices"); }
TEST(AskValuesMeant, WeeksAreNotTurnedIntoDaysOrHoursWithoutACalendar) {
  testing::written_failures(kWeeksWithoutCalendar, true, "weeks without a calendar");
}
TEST(AskValuesMeant, AStatedCalendarOrOneUnitStillConverts) {
  testing::written_failures(kWeeksWithCalendar, true, "weeks with a calendar");
}

}  // namespace
}  // namespace ask_values_meant_test
}  // namespace ie
