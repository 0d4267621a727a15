// The window a moving average is taken over, written as the last periods it averages ("a moving
// average of the last 4 months", "average the last three quarters", "over the last 4 months"), and
// a question that names its method by its own keyword while that method is short of a value: it is
// not answered by another method that happens to take every value (the count of the window is no
// horizon of a trend). The span of the data ("sales of the last six months were ...") is no window,
// and a horizon ahead stays a horizon.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_values.h"
#include "written_inputs.h"

namespace ie {
namespace ask_averaged_window_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kWindowsOfTheLastPeriods[] = {
    {"Sales of the last six months were 212, 220, 205, 231, 240 and 236. Using a moving average of the last 4 months, what is the forecast for next month?",
     "ie_moving_average_forecast", R"({"data":[212,220,205,231,240,236],"periods":4})", nullptr},
    {"Returns logged over the past six months were 41, 37, 45, 39, 48 and 44. Using a moving average of the last 3 months, what should we expect next month?",
     "ie_moving_average_forecast", R"({"data":[41,37,45,39,48,44],"periods":3})", nullptr},
    {"Weekly demand for filters was 210, 225, 198, 240, 236 and 251. With a moving average of the last 4 weeks, what do we forecast for next week?",
     "ie_moving_average_forecast", R"({"data":[210,225,198,240,236,251],"periods":4})", nullptr},
    {"Orders over six quarters: 57, 61, 66, 60, 72, 75. Average the last three quarters to forecast the next quarter.",
     "ie_moving_average_forecast", R"({"data":[57,61,66,60,72,75],"periods":3})", nullptr},
    {"Weekly footfall was 412, 430, 398, 455, 470 and 462. What is the forecast for next week if we average the last four weeks?",
     "ie_moving_average_forecast", R"({"data":[412,430,398,455,470,462],"periods":4})", nullptr},
    {"Monthly returns were 31, 28, 35, 33, 30 and 36. Forecast next month with a moving average over the last 4 months.",
     "ie_moving_average_forecast", R"({"data":[31,28,35,33,30,36],"periods":4})", nullptr},
};
// Guards: the span of the data, a window written by a hyphen, and a horizon ahead.
const Written kNoWindows[] = {
    {"Demand over the last 6 months was 30, 34, 29, 36, 40, 38. Forecast next month with a 3-month moving average.",
     "ie_moving_average_forecast", R"({"data":[30,34,29,36,40,38],"periods":3})", nullptr},
    {"Sales of the last five months were 150, 162, 158, 171 and 169. Using a 2-month moving average, what is the forecast for next month?",
     "ie_moving_average_forecast", R"({"data":[150,162,158,171,169],"periods":2})", nullptr},
    {"Forecast the next 3 months with a trend line: sales were 120, 126, 131, 139 and 144.",
     "ie_linear_trend_forecast", R"({"data":[120,126,131,139,144],"horizon":3})", nullptr},
    {"Sales over the last 4 months were 66, 71, 69, 75. Smooth them exponentially with alpha 0.2: forecast for next month?",
     "ie_exponential_smoothing", R"({"data":[66,71,69,75],"alpha":0.2})", nullptr},
};
// A count of periods ahead is how far the forecast looks, never the window; a method that takes a
// horizon keeps it.
const Written kHorizonsAhead[] = {
    {"Orders were 52, 58, 55, 61 and 64. What is the moving average forecast for 2 months ahead?",
     "ie_moving_average_forecast", R"({"data":[52,58,55,61,64]})", nullptr},
    {"Weekly demand ran 300, 320, 310, 335 and 342. What does a moving average forecast for 3 weeks out?",
     "ie_moving_average_forecast", R"({"data":[300,320,310,335,342]})", nullptr},
    {"Monthly sales 40, 44, 41, 47, 45. Holt's method, alpha 0.3, beta 0.2, initial level 40, initial trend 1: forecast 2 months ahead.",
     "ie_holt_trend", R"({"data":[40,44,41,47,45],"alpha":0.3,"beta":0.2,"initial_level":40,"initial_trend":1,"horizon":2})", nullptr},
};
// clang-format on

struct Shown {
  const char* question;
  const char* key;  // the capability the response shows
  bool answered;
};

// clang-format off
const Shown kNamedMethodShort[] = {
    {"Sales of the last six months were 212, 220, 205, 231, 240 and 236. Taking the last 4 months in a moving average, what is the forecast for next month?",
     "ie_moving_average_forecast", false},
    {"Sales for the last five months were 150, 162, 158, 171 and 169. Using a moving average with the last 3 months, what is the forecast for next month?",
     "ie_moving_average_forecast", false},
    {"Sales of the last six months were 212, 220, 205, 231, 240 and 236. What is the forecast for next month using exponential smoothing over the last 4 months?",
     "ie_exponential_smoothing", false},
};
// Guards: a complete reading of the method named, of one named inside a longer name, and of a
// method the question does not name where none other is named.
const Shown kNamedMethodGuards[] = {
    {"Weekly sales were 100, 110, 105 and 120. Using a weighted moving average with weights 1, 2 and 3, what is the forecast?",
     "ie_weighted_moving_average", true},
    {"Demand over the last 6 months was 30, 34, 29, 36, 40, 38. Forecast next month with a 3-month moving average.",
     "ie_moving_average_forecast", true},
    {"Forecast the next 3 months with a trend line: sales were 120, 126, 131, 139 and 144.",
     "ie_linear_trend_forecast", true},
};
// clang-format on

size_t shown_failures(std::span<const Shown> table) {
  size_t failed = 0;
  for (const Shown& s : table) {
    const qz::json::Value r = ask(s.question);
    const qz::json::Value* key = r.find("capability");
    const qz::json::Value* outcome = r.find("outcome");
    const std::string got = key && key->is_string() ? key->text() : std::string();
    const bool solved = outcome && outcome->is_string() && outcome->text() == "SOLVED";
    if (got == s.key && solved == s.answered) continue;
    ++failed;
    ADD_FAILURE() << s.question << "\n  shown as " << got << (solved ? ", answered" : ", not answered");
  }
  return failed;
}

TEST(AskAveragedWindow, TheLastPeriodsAveragedAreTheWindow) {
  testing::written_failures(kWindowsOfTheLastPeriods, true, "windows of the last periods");
  testing::written_failures(kNoWindows, true, "no windows");
  testing::written_failures(kHorizonsAhead, true, "horizons ahead");
}

TEST(AskAveragedWindow, AMethodNamedButShortIsNotAnsweredByAnother) {
  EXPECT_EQ(shown_failures(kNamedMethodShort), 0u);
  EXPECT_EQ(shown_failures(kNamedMethodGuards), 0u);
}

}  // namespace
}  // namespace ask_averaged_window_test
}  // namespace ie
