// "Regress Y on X ... What Y goes with X = 7?": a lone value written with the driver's words ("7
// operators", "a price of 5.5") is the driver value the forecast is made at, and a question asking
// by the dependent variable's noun ("rejects at 7 operators?") asks for that forecast. A value
// written with the dependent variable's words is no driver value, nor is one scaled ("$6k") where
// the lists are not; without a driver value the dependent's noun asks for no forecast.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_driver_value_test {
namespace {

std::string text_of(const qz::json::Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// clang-format off
const char* const kForecastAt[][2] = {
    {"Regress rejects on operators: operators 2, 3, 4, 5, rejects 14, 11, 9, 6. Rejects at 7 operators?",
     R"({"x": [2, 3, 4, 5], "y": [14, 11, 9, 6], "x_new": 7})"},
    {"Regress demand on price: price 4, 5, 6, 7, demand 90, 80, 72, 60. What demand goes with a price of 5.5?",
     R"({"x": [4, 5, 6, 7], "y": [90, 80, 72, 60], "x_new": 5.5})"},
    {"Regress deliveries on drivers: drivers 3, 4, 5, 6, deliveries 45, 58, 70, 84. How many deliveries with 8 drivers?",
     R"({"x": [3, 4, 5, 6], "y": [45, 58, 70, 84], "x_new": 8})"},
    {"Regress output on crew size: crew 4, 5, 6, 7, output 120, 138, 160, 171. What output can we expect from a crew of 9?",
     R"({"x": [4, 5, 6, 7], "y": [120, 138, 160, 171], "x_new": 9})"},
};

// Guards: the value stays out of the driver value, and the question is not answered as a forecast.
const char* const kNoDriverValue[][2] = {
    // Written with the dependent variable's noun: it asks the line backwards.
    {"Regress orders on calls: calls 10, 14, 18, 22, orders 3, 5, 6, 8. How many calls bring 10 orders?",
     R"({"x": [10, 14, 18, 22], "y": [3, 5, 6, 8]})"},
    // Scaled where the lists are in thousands already: 6000 is not the 6 meant.
    {"Regress sales on advertising: advertising 2, 3, 4, 5, sales 40, 52, 61, 70. Sales at $6k of advertising?",
     R"({"x": [2, 3, 4, 5], "y": [40, 52, 61, 70]})"},
    // No driver value at all: the dependent's noun asks for no forecast.
    {"Regress orders on calls: calls 10, 14, 18, 22, orders 3, 5, 6, 8. What orders do we expect?",
     R"({"x": [10, 14, 18, 22], "y": [3, 5, 6, 8]})"},
};
// clang-format on

TEST(AskDriverValue, AValueOfTheDriverIsTheForecastAskedAt) {
  for (const auto& c : kForecastAt) {
    const qz::json::Value r = ask(c[0]);
    EXPECT_EQ(testing::meant_case_fault(r, "ie_regression_forecast", c[1]), "")
        << c[0] << "\n  got " << qz::json::write(r).substr(0, 600);
    EXPECT_EQ(text_of(r.find("target")), "forecast") << c[0];
    EXPECT_EQ(text_of(r.find("outcome")), "SOLVED") << c[0] << "\n  got " << qz::json::write(r).substr(0, 600);
  }
}

TEST(AskDriverValue, OtherValuesAreNoDriverValue) {
  for (const auto& c : kNoDriverValue) {
    const qz::json::Value r = ask(c[0]);
    EXPECT_EQ(testing::meant_case_fault(r, "ie_regression_forecast", c[1], false), "")
        << c[0] << "\n  got " << qz::json::write(r).substr(0, 600);
    EXPECT_NE(text_of(r.find("target")), "forecast") << c[0];
    EXPECT_NE(text_of(r.find("outcome")), "SOLVED") << c[0];
  }
  // A result named by its own words is still the one asked for.
  const qz::json::Value r = ask("Regress rejects on operators: operators 2, 3, 4, 5, rejects 14, 11, 9, 6. "
                                "What is the slope?");
  EXPECT_EQ(text_of(r.find("target")), "slope");
}

}  // namespace
}  // namespace ask_driver_value_test
}  // namespace ie
