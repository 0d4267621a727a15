// Two lists of a forecast's accuracy, each after its own verb or noun: one of what was said would
// happen ("we predicted", "the plan said", "we expected"), the other of what did ("actually sold",
// "shipped", "demand was", "came in at"). The words tell which list is the forecast whatever the
// order they come in. Where both lists are said alike, or the other verb names no outcome of the
// forecast ("got", "made"), the doubt stays and neither list is placed.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_said_and_happened_lists_test {
namespace {

using qz::json::Value;
using Case = testing::MeantCase;

std::string message_of(const Value& r) {
  const Value* m = r.find("message");
  return m && m->is_string() ? m->text() : std::string();
}

TEST(AskSaidAndHappenedLists, TheForecastIsTheListSaidBeforeItHappened) {
  const Case kCases[] = {
      {"We predicted 400, 420, 410 and 450 units, and actual sales were 390, 430, 400 and 470. What is the mean "
       "absolute deviation?",
       "ie_forecast_errors", R"({"forecast": [400, 420, 410, 450], "actual": [390, 430, 400, 470]})"},
      {"The plan said 60, 65, 70 and 72 pallets; we shipped 58, 69, 66 and 75. Work out the tracking signal.",
       "ie_tracking_signal", R"({"forecast": [60, 65, 70, 72], "actual": [58, 69, 66, 75]})"},
      {"Last quarter we expected 210, 220 and 235 calls, and demand was 205, 228 and 226. What is the bias?",
       "ie_forecast_errors", R"({"forecast": [210, 220, 235], "actual": [205, 228, 226]})"},
      {"Orders came in at 88, 95, 102 and 99 boxes while we had forecast 90, 92, 100 and 104. What is the MSE?",
       "ie_forecast_errors", R"({"actual": [88, 95, 102, 99], "forecast": [90, 92, 100, 104]})"},
      {"Our buyers predicted 35, 40, 38, 44 and 41 crates and the shop actually sold 37, 36, 41, 40 and 45. What is "
       "the forecast bias?",
       "ie_forecast_errors", R"({"forecast": [35, 40, 38, 44, 41], "actual": [37, 36, 41, 40, 45]})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
  size_t doubted = 0;
  for (const Case& c : kCases) {
    const std::string message = message_of(ask(c.question));
    if (message.find("which list is which") == std::string::npos) continue;
    ++doubted;
    ADD_FAILURE() << c.question << "\n  " << message;
  }
  EXPECT_EQ(doubted, 0u);
}

// Lists said alike, or an outcome in words that need not be the forecast's ("got", "made"): no list
// is placed by its order.
TEST(AskSaidAndHappenedLists, ListsSaidAlikeStayInDoubt) {
  const Case kGuards[] = {
      {"We sold 50, 60 and 55 cases and shipped 48, 62 and 57 cases. What is the MAD?", "", R"({})"},
      {"We predicted 70, 75 and 80 jobs and got 72, 71 and 84. What is the MAPE?", "", R"({})"},
  };
  size_t placed = 0;
  for (const Case& c : kGuards) {
    const Value r = ask(c.question);
    const Value* inputs = r.find("inputs");
    const bool any_list = inputs && (inputs->find("actual") || inputs->find("forecast"));
    if (!any_list && message_of(r).find("which list is which") != std::string::npos) continue;
    ++placed;
    ADD_FAILURE() << c.question << "\n  " << qz::json::write(r).substr(0, 400);
  }
  EXPECT_EQ(placed, 0u);
}

}  // namespace
}  // namespace ask_said_and_happened_lists_test
}  // namespace ie
