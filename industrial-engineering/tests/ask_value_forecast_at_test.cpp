// The value a regression forecast is asked at, written as planners write it: in the scale the driver's
// series names in brackets and then "of" the driver ("at $8k of outlay" beside "Outlay ($k): 4, 6"),
// or in the unit written after the driver's series ("at 1,200 rpm" beside "speeds 900 ... 1,500 rpm").
// It goes into the value forecast at, as the series hold it; a value in another scale, a bare one
// beside a bracketed scale, or one in the unit of the forecast series stays unplaced. The rows in the
// driver's scale are not yet held; their guards are.
#include <gtest/gtest.h>

#include "asked_rows.h"
#include "written_inputs.h"

namespace ie {
namespace ask_value_forecast_at_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
// The value writes the scale the driver's series names in brackets, and "of" the driver after it.
const Written kInTheDriversScale[] = {
    {"Regress bookings on outlay. Outlay ($k): 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185. How many bookings at $8k of outlay?",
     "ie_regression_forecast", R"({"x":[4,6,5,9,7],"y":[120,160,150,210,185],"x_new":8})", nullptr},
    {"Regress weekly revenue on the promotion budget: budget 2, 3, 5, 4, 6 ($k), revenue 31, 36, 47, 42, 52. What revenue do we expect at $7k of budget?",
     "ie_regression_forecast", R"({"x":[2,3,5,4,6],"y":[31,36,47,42,52],"x_new":7})", nullptr},
};
// Guards: a bare value beside a series in a bracketed scale, and a value in another scale than the
// bracket's, may be in either scale: neither is placed.
const Written kInTheDriversScaleGuards[] = {
    {"Regress bookings on outlay. Outlay ($k): 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185. How many bookings at 8 of outlay?",
     "ie_regression_forecast", R"({"x":[4,6,5,9,7],"y":[120,160,150,210,185]})", nullptr},
    {"Regress bookings on outlay. Outlay ($k): 4, 6, 5, 9, 7. Bookings: 120, 160, 150, 210, 185. How many bookings at $2 million of outlay?",
     "ie_regression_forecast", R"({"x":[4,6,5,9,7],"y":[120,160,150,210,185]})", nullptr},
};

// The value writes the unit written after the driver's series.
const Written kInTheDriversUnit[] = {
    {"Regress noise on fan speed: speeds 900, 1100, 1300, 1500 rpm, noise 52, 55, 59, 62 dB. What noise level at 1200 rpm?",
     "ie_regression_forecast", R"({"x":[900,1100,1300,1500],"y":[52,55,59,62],"x_new":1200})", nullptr},
    {"Regress cutting force on feed: feeds 0.1, 0.15, 0.2, 0.25 mm, force 410, 520, 640, 745 N. What force at 0.18 mm?",
     "ie_regression_forecast", R"({"x":[0.1,0.15,0.2,0.25],"y":[410,520,640,745],"x_new":0.18})", nullptr},
};
// Guard: a value in the unit of the forecast series is no value of the driver.
const Written kInTheDriversUnitGuards[] = {
    {"Regress noise on fan speed: speeds 900, 1100, 1300, 1500 rpm, noise 52, 55, 59, 62 dB. Which speed keeps the noise at 58 dB?",
     "ie_regression_forecast", R"({"x":[900,1100,1300,1500],"y":[52,55,59,62]})", nullptr},
    {"Regress cutting force on feed: feeds 0.1, 0.15, 0.2, 0.25 mm, force 410, 520, 640, 745 N. What feed gives a force of 600 N?",
     "ie_regression_forecast", R"({"x":[0.1,0.15,0.2,0.25],"y":[410,520,640,745]})", nullptr},
};
// clang-format on

TEST(AskValueForecastAt, WrittenInTheScaleOfTheDriversSeries) {
  // Not yet held: the reader's text writes "$8k" as 8000, which a bare 8000 beside the bracket
  // writes too; the guards hold.
  testing::written_failures(kInTheDriversScale, false, "in the driver's scale");
  testing::written_failures(kInTheDriversScaleGuards, true, "in the driver's scale guards");
}

TEST(AskValueForecastAt, WrittenInTheUnitOfTheDriversSeries) {
  testing::written_failures(kInTheDriversUnit, true, "in the driver's unit");
  testing::written_failures(kInTheDriversUnitGuards, true, "in the driver's unit guards");
}

}  // namespace
}  // namespace ask_value_forecast_at_test
}  // namespace ie
