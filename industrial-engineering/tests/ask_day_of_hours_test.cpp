// A rate per hour kept over a day of so many hours ("60 trays an hour over a 16-hour day") is an
// amount per day, 960 trays, beside the other amounts per day. Hours a day the question does not
// say are worked ("down 2 hours a day") convert nothing, and the reading names them and says why.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_day_of_hours_test {
namespace {

struct Case {
  const char* question;
  const char* meant;     // every value the question gives an input
  bool all_placed;
  const char* message;   // words the reading's message holds; empty: none asked
};

// clang-format off
const Case kCases[] = {
    {"The kiln is designed for 50 bricks an hour over a 20-hour day; its effective capacity is 900 bricks a day and today it fired 850. Utilization and efficiency?",
     R"({"design_capacity": 1000, "effective_capacity": 900, "actual_output": 850})", true, ""},
    {"Built for 30 orders an hour over 12 hours a day, effective capacity 320 orders a day, actual output 300 a day. Utilization?",
     R"({"design_capacity": 360, "effective_capacity": 320, "actual_output": 300})", true, ""},
    {"Design capacity is 45 jars an hour across an 8-hour day, effective capacity 300 jars a day and actual output 270 jars a day. Efficiency?",
     R"({"design_capacity": 360, "effective_capacity": 300, "actual_output": 270})", true, ""},
    // Guards: rates all per hour stay per hour; hours a day not worked convert nothing and are named.
    {"Design capacity is 60 trays an hour, effective capacity 50 trays an hour and actual output 45 trays an hour. Utilization?",
     R"({"design_capacity": 60, "effective_capacity": 50, "actual_output": 45})", true, ""},
    {"The press is down 2 hours a day; design capacity 60 parts an hour, effective capacity 800 parts a day, actual output 720 parts a day. Utilization?",
     R"({"design_capacity": 60})", false, "'2 hours a day' is not read as hours of work a day"},
};
// clang-format on

TEST(AskDayOfHours, ARatePerHourOverADayOfHoursIsAnAmountPerDay) {
  for (const Case& c : kCases) {
    const qz::json::Value r = ask(c.question);
    EXPECT_EQ(testing::meant_case_fault(r, "ie_capacity_utilization", c.meant, c.all_placed), "")
        << c.question << "\n  got " << qz::json::write(r).substr(0, 600);
    const qz::json::Value* message = r.find("message");
    const std::string text = message && message->is_string() ? message->text() : std::string();
    if (*c.message) {
      EXPECT_NE(text.find(c.message), std::string::npos) << c.question << "\n  " << text;
    }
  }
}

}  // namespace
}  // namespace ask_day_of_hours_test
}  // namespace ie
