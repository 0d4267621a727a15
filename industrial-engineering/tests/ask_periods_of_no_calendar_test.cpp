// An amount per a period that is no calendar unit ("per season", "per harvest", "per cycle") or in
// one part of a year ("in Q1", "in March"): no rate per day, week, month or year follows from it,
// so it is left unplaced, and the reading names that period as the reason, never as a word the
// question asks about.
#include <gtest/gtest.h>

#include <string>

#include "written_inputs.h"

namespace ie {
namespace ask_periods_of_no_calendar_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kNoCalendarPeriods[] = {
    {"EOQ: demand 1200 units per season, order cost 100, holding cost 6 per unit per year",
     "ie_eoq", R"({"order_cost":100,"holding_cost":6})", "'season' is a period that is no calendar unit"},
    {"We sell 900 units per harvest; ordering costs $60 and holding costs $3 per unit per year. EOQ?",
     "ie_eoq", R"({"order_cost":60,"holding_cost":3})", "'harvest' is a period that is no calendar unit"},
    {"Reorder point: we use 30 kits per cycle and the lead time is 4 days.",
     "ie_reorder_point", R"({"lead_time":4})", "'cycle' is a period that is no calendar unit"},
    {"EOQ: demand 1200 units in Q1, order cost 100, holding cost 6 per unit per year",
     "ie_eoq", R"({"order_cost":100,"holding_cost":6})", "'Q1' is one part of a year"},
    {"Our demand was 340 units during March. Ordering costs $25 and holding a unit costs $1.50 a year. What is the EOQ?",
     "ie_eoq", R"({"order_cost":25,"holding_cost":1.5})", "'March' is one part of a year"},
};
// clang-format on

TEST(AskPeriodsOfNoCalendar, TheAmountIsLeftUnplacedAndItsPeriodNamedAsTheReason) {
  for (const Written& w : kNoCalendarPeriods) {
    const qz::json::Value r = ask(w.question);
    std::string fault = testing::written_fault(w, r);
    const qz::json::Value* message = r.find("message");
    const std::string text = message && message->is_string() ? message->text() : std::string();
    // The period is the reason, not a word of the question the capability does not mention.
    if (text.find("which this capability does not mention") != std::string::npos) fault += " the period named as unknown;";
    EXPECT_TRUE(fault.empty()) << w.question << "\n  " << fault << "\n  got " << text;
  }
}

}  // namespace
}  // namespace ask_periods_of_no_calendar_test
}  // namespace ie
