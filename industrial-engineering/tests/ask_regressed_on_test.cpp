// "Regress Y on X": Y is the dependent variable and X the driver, whatever order their lists are
// written in. A list whose own label repeats the words of Y is the demand (y), one whose label
// repeats the words of X the driver (x); lists labelled by neither keep the order they are written in.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_regressed_on_test {
namespace {

// clang-format off
const char* const kCases[][2] = {
    // The dependent variable's list written first.
    {"Units sold: 120, 150, 135, 170. Price ($): 9, 7.5, 8, 6.5. Regress units sold on price.",
     R"({"x": [9, 7.5, 8, 6.5], "y": [120, 150, 135, 170]})"},
    {"Sales: 40, 52, 61, 70, 85; advertising spend: 2, 3, 4, 5, 6. Regress sales on advertising spend.",
     R"({"x": [2, 3, 4, 5, 6], "y": [40, 52, 61, 70, 85]})"},
    {"Regress demand on population. Demand 30, 34, 41, 45; population 120, 130, 150, 160.",
     R"({"x": [120, 130, 150, 160], "y": [30, 34, 41, 45]})"},
    {"Sales regressed on temperature gives the line of best fit: sales 200, 260, 310, 390; temperature 18, 22, 25, 30.",
     R"({"x": [18, 22, 25, 30], "y": [200, 260, 310, 390]})"},
    {"Find the regression of fuel on distance. Fuel 12, 19, 25, 31; distance 100, 160, 210, 260.",
     R"({"x": [100, 160, 210, 260], "y": [12, 19, 25, 31]})"},
    // Guards: the driver's list written first, and lists named by the inputs' own letters.
    {"Regress units sold on price. Price 10, 12, 14, 16, 18; units sold 500, 460, 430, 380, 350.",
     R"({"x": [10, 12, 14, 16, 18], "y": [500, 460, 430, 380, 350]})"},
    {"y = 3, 5, 7, 10; x = 1, 2, 3, 4. Regress y on x.",
     R"({"x": [1, 2, 3, 4], "y": [3, 5, 7, 10]})"},
};
// clang-format on

TEST(AskRegressedOn, TheListRegressedIsTheDependentOne) {
  for (const auto& c : kCases) {
    const qz::json::Value r = ask(c[0]);
    EXPECT_EQ(testing::meant_case_fault(r, "ie_regression_forecast", c[1]), "")
        << c[0] << "\n  got " << qz::json::write(r).substr(0, 600);
  }
}

}  // namespace
}  // namespace ask_regressed_on_test
}  // namespace ie
