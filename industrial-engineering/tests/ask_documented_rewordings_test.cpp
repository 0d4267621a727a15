// Rewordings of questions the models document, as users type them: a question headed by the name a
// capability is known by first, which a broader neighbour lists among the measures it gives.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_documented_rewordings_test {
namespace {

using Written = testing::WrittenInputs;

// "Tracking signal with ...": the question is headed by the name the tracking signal over time is
// known by first; the forecast accuracy measures list it among six results and are known first as
// "forecast accuracy", which the question does not write. (Asked as a result, "What is the tracking
// signal?", it is asked of both, and stays unanswered.)
// clang-format off
const Written kAskedByItsFirstName[] = {
    {"Tracking signal with actual demand [120, 132, 128, 141], forecasts [125, 125, 130, 130].",
     "ie_tracking_signal", R"({"actual":[120,132,128,141],"forecast":[125,125,130,130]})", nullptr},
    {"Tracking signal with forecasts [100, 100, 100, 110], actual values [90, 95, 115, 100].",
     "ie_tracking_signal", R"({"actual":[90,95,115,100],"forecast":[100,100,100,110]})", nullptr},
    {"Tracking signal with actuals [300, 310, 290, 320] and forecasts [305, 305, 305, 305]?",
     "ie_tracking_signal", R"({"actual":[300,310,290,320],"forecast":[305,305,305,305]})", nullptr},
    {"Tracking signal: actual values [210, 195, 230, 240], forecasts [200, 200, 210, 215].",
     "ie_tracking_signal", R"({"actual":[210,195,230,240],"forecast":[200,200,210,215]})", nullptr},
    // Guards: a question that asks the accuracy measures by their names stays with them, and the
    // signal asked "over time" or with a limit stays the signal over time.
    {"MAD and tracking signal with actual values [52, 48, 60, 55, 62], forecasts [50, 50, 54, 58, 58].",
     "ie_forecast_errors", R"({"actual":[52,48,60,55,62],"forecast":[50,50,54,58,58]})", nullptr},
    {"Forecast bias and tracking signal with actual values [52, 48, 60, 55, 62], forecasts [50, 50, 54, 58, 58].",
     "ie_forecast_errors", R"({"actual":[52,48,60,55,62],"forecast":[50,50,54,58,58]})", nullptr},
    {"MAD and MAPE with actual values [52, 48, 60, 55, 62], forecasts [50, 50, 54, 58, 58].",
     "ie_forecast_errors", R"({"actual":[52,48,60,55,62],"forecast":[50,50,54,58,58]})", nullptr},
    {"Tracking signal over time with actual values [52, 48, 60, 55, 62], forecasts [50, 50, 54, 58, 58].",
     "ie_tracking_signal", R"({"actual":[52,48,60,55,62],"forecast":[50,50,54,58,58]})", nullptr},
    {"Tracking signal with actual values [52, 48, 60, 55, 62], forecasts [50, 50, 54, 58, 58], control limit 3.",
     "ie_tracking_signal", R"({"actual":[52,48,60,55,62],"forecast":[50,50,54,58,58],"limit":3})", nullptr},
};
// clang-format on

TEST(AskDocumentedRewordings, AQuestionHeadedByTheNameACapabilityIsKnownByFirstIsReadAsIt) {
  testing::written_failures(kAskedByItsFirstName, true, "asked by its first name");
}

}  // namespace
}  // namespace ask_documented_rewordings_test
}  // namespace ie
