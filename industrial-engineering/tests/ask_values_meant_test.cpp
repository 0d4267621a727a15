// A value goes only into the input the question means it for. A limit said not to exist ("there is
// no upper limit") is absent, never a limit of zero, while "no" before an amount ("no safety stock")
// still states it as zero. Two ways joined by "or" ("critical ratio or earliest due date") leave
// the choice open; one way named is taken. Weeks still convert as they did: by a calendar the
// question states, and not at all beside weeks.
#include <gtest/gtest.h>

#include "answered_rows.h"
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
    {"Three jobs take 4, 2 and 6 hours and are due at hours 10, 5 and 9. Should we dispatch by critical ratio or by shortest processing time?",
     "ie_dispatching_rule", R"({"processing_times":[4,2,6],"due_dates":[10,5,9]})", "joined by 'or'"},
    // One way named is taken.
    {"Three jobs take 4, 2 and 6 hours and are due at hours 10, 5 and 9. We dispatch by critical ratio. What order should they run in?",
     "ie_dispatching_rule", R"({"processing_times":[4,2,6],"due_dates":[10,5,9],"rule":"cr"})", nullptr},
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

// Whichever capability a question naming two ways by "or" is read as, it is not answered, no way is
// chosen for it, and the reading says why.
TEST(AskValuesMeant, TwoWaysJoinedByOrAreNeverAnsweredAsOne) {
  const char* const questions[] = {
      "Three jobs take 4, 2 and 6 hours and are due at hours 10, 5 and 9. We can't settle on earliest due date or "
      "critical ratio. What order should they run in?",
      "Jobs of 5, 3 and 8 days are due on days 9, 4 and 14. Do we sequence them by earliest due date or by shortest "
      "processing time? What sequence results?",
  };
  for (const char* q : questions) {
    const qz::json::Value r = ask(q);
    const std::string message = testing::text_member(r, "message");
    EXPECT_NE(testing::text_member(r, "outcome"), "SOLVED") << q << "\n  " << message;
    EXPECT_NE(message.find("joined by 'or'"), std::string::npos) << q << "\n  " << message;
    const qz::json::Value* inputs = r.find("inputs");
    EXPECT_TRUE(!inputs || !inputs->find("rule")) << q << "\n  " << message;
  }
}
TEST(AskValuesMeant, AStatedCalendarOrOneUnitStillConverts) {
  testing::written_failures(kWeeksWithCalendar, true, "weeks with a calendar");
}

}  // namespace
}  // namespace ask_values_meant_test
}  // namespace ie
