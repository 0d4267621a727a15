// The verbs a line writes its takt inputs with: the time is worked or staffed as well as run ("our crew
// works 400 minutes a shift", "the cell is staffed 450 minutes a day"), and the demand is bought or
// pulled by the customer as well as needed or ordered. A verb of the people on the line before a
// count of them says nothing of the time. Worked and staffed times are not read yet: the same verbs
// would place a time in hours where the time is meant in minutes, and take "work content" for a verb.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_takt_verbs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kWorkedAndBought[] = {
    {"Our crew works 400 minutes a shift and the client buys 200 boxes a shift. What is the takt time?",
     "ie_takt_time", R"({"available_time":400,"demand":200})", nullptr},
    {"The cell is staffed 450 minutes a day and the store pulls 150 kits a day. What takt time should the cell "
     "keep?",
     "ie_takt_time", R"({"available_time":450,"demand":150})", nullptr},
};

// Guard rows: the time run and the demand needed, and a count of the people who work.
const Written kRunAndNeeded[] = {
    {"The line runs 480 minutes a day and customers need 240 units a day. Takt time?",
     "ie_takt_time", R"({"available_time":480,"demand":240})", nullptr},
    {"Five operators work on the line, which runs 420 minutes a day, and customers need 210 units a day. What "
     "is the takt time?",
     "ie_takt_time", R"({"available_time":420,"demand":210})", nullptr},
};
// clang-format on

TEST(AskTaktVerbs, TimeWorkedAndDemandBoughtNotYet) {
  testing::written_failures(std::span<const Written>(kWorkedAndBought), false, "worked and bought, not yet");
}

TEST(AskTaktVerbs, TimeRunAndDemandNeeded) {
  testing::written_failures(std::span<const Written>(kRunAndNeeded), true, "run and needed");
}

}  // namespace
}  // namespace ask_takt_verbs_test
}  // namespace ie
