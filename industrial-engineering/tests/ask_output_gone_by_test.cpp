// The actual output of a capacity is told as what the plant made on the day just gone or this one:
// "yesterday it milled 330", "today we shipped 205", "we made 850 yesterday". The day word says
// when the output was made, not what it is: the value is the actual output and the question is
// answered.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_output_gone_by_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kOutputGoneBy[] = {
    {"The mill was designed for 400 tonnes a day, realistically manages 360, and yesterday it milled 330. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":400,"effective_capacity":360,"actual_output":330})", nullptr},
    {"Design capacity is 250 orders a day and effective capacity is 220; today we shipped 205. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":250,"effective_capacity":220,"actual_output":205})", nullptr},
    {"The oven is built for 90 trays a night, its effective capacity is 80, and tonight it baked 72. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":90,"effective_capacity":80,"actual_output":72})", nullptr},
    {"Design capacity is 1,000 units a day, effective capacity is 900 units, and we made 850 yesterday. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":1000,"effective_capacity":900,"actual_output":850})", nullptr},
};
// clang-format on

TEST(AskOutputGoneBy, WhatThePlantMadeYesterdayOrTodayIsItsActualOutput) {
  for (const Written& w : kOutputGoneBy) {
    const qz::json::Value r = ask(w.question);
    const qz::json::Value* outcome = r.find("outcome");
    EXPECT_EQ(testing::written_fault(w, r), "") << w.question;
    EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED")
        << w.question << "\n  got " << qz::json::write(r).substr(0, 500);
  }
}

}  // namespace
}  // namespace ask_output_gone_by_test
}  // namespace ie
