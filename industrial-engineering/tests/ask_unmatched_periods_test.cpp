// Inputs taken over one common period (a takt time's time available and demand "per period") are
// set against each other only where their periods are: a time per shift beside a demand per week or
// per day, with no shifts per week or day stated, gives neither a period the other is in. Neither
// is placed, and the reading names the period that does not match.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_unmatched_periods_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kUnmatchedPeriods[] = {
    {"Line runs 460 minutes per shift and the customer pulls 1,500 units a week. Takt time?",
     "ie_takt_time", R"({})", "per shift"},
    {"Takt time: demand 3,000 per week, available time 440 minutes per shift.",
     "ie_takt_time", R"({})", "per shift"},
    {"We have 435 minutes of run time per shift and the customers need 520 units per day. What is the takt time?",
     "ie_takt_time", R"({})", "per shift"},
    // Periods that match, or a value per no period, are placed as written.
    {"Takt time with 480 minutes a day and demand 240 units a day.",
     "ie_takt_time", R"({"available_time":480,"demand":240})", nullptr},
    {"Takt time with available time 2,400 minutes per week and weekly demand of 1,200 units.",
     "ie_takt_time", R"({"available_time":2400,"demand":1200})", nullptr},
};
// clang-format on

TEST(AskUnmatchedPeriods, ValuesPerPeriodsThatDoNotMatchFillNoInput) {
  testing::written_failures(std::span<const Written>(kUnmatchedPeriods), true, "unmatched periods");
}

}  // namespace
}  // namespace ask_unmatched_periods_test
}  // namespace ie
