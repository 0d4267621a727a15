// Values each written after its year ("2019 410, 2020 395, 2021 430", or "2019: 410, ..."), the
// years running one after another, are a yearly series, oldest first; the year after the last one,
// asked for, names the next period and is no value.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_values_by_year_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kValuesByYear[] = {
    {"Simple exponential smoothing with alpha 0.2 and a first forecast of 500. Shipments 2018 480, 2019 510, 2020 495, 2021 530.",
     "ie_exponential_smoothing", R"({"alpha":0.2,"initial_forecast":500,"data":[480,510,495,530]})", nullptr},
    {"Linear trend forecast. Units sold 2019 410, 2020 395, 2021 430, 2022 445 and 2023 470. Forecast 2024.",
     "ie_linear_trend_forecast", R"({"data":[410,395,430,445,470]})", nullptr},
    {"3-period moving average. Sales 2020: 610; 2021: 655; 2022: 640; 2023: 700",
     "ie_moving_average_forecast", R"({"data":[610,655,640,700],"periods":3})", nullptr},
};

// Guards: years that skip one or run backwards leave the series unplaced.
const Written kYearsOutOfStep[] = {
    {"Linear trend forecast. Units sold 2017 410, 2019 395, 2020 430, 2021 445.",
     "ie_linear_trend_forecast", R"({})", nullptr},
    {"Linear trend forecast. Units sold 2022 410, 2021 395, 2020 430, 2019 445.",
     "ie_linear_trend_forecast", R"({})", nullptr},
};
// clang-format on

TEST(AskValuesByYear, ValuesAfterConsecutiveYearsAreAYearlySeries) {
  testing::written_failures(kValuesByYear, true, "values by year");
}
TEST(AskValuesByYear, YearsOutOfStepLeaveTheSeriesUnplaced) {
  testing::written_failures(kYearsOutOfStep, true, "years out of step");
}

}  // namespace
}  // namespace ask_values_by_year_test
}  // namespace ie
