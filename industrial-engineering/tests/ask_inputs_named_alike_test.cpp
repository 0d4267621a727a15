// Two inputs whose words overlap are told apart by the words that differ: the downtime is "stop time
// within the planned time", but "planned" names the planned time, whose name it is, not the downtime
// whose meaning only points at it. Not read yet: letting "planned" name the planned time alone would
// place a planned break's length in it, so those rows are printed; the guard rows hold.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_inputs_named_alike_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kNamedByTheOwnName[] = {
    {"The oven was planned for 420 minutes and stopped for 30 minutes; its ideal cycle is 2 minutes, and it "
     "made 190 trays, 180 of them good. What is the OEE?",
     "ie_oee", R"({"planned_time":420,"downtime":30,"ideal_cycle_time":2,"total_count":190,"good_count":180})", nullptr},
    {"The mixer is planned to run 450 minutes and was down 60 minutes; ideal cycle 1 minute, 350 batches made, "
     "340 good. OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":60,"ideal_cycle_time":1,"total_count":350,"good_count":340})", nullptr},
};

// Guard rows: each input named by its own name, and a planned break that is no planned time.
const Written kNamedOnce[] = {
    {"The shift is 600 minutes with a 40-minute planned lunch; the press was down 25 minutes, its ideal cycle "
     "time is 1.5 minutes and it made 340 parts, 330 of them good. What is the OEE?",
     "ie_oee", R"({"ideal_cycle_time":1.5,"total_count":340,"good_count":330})", nullptr},
    {"Planned time 460 min, downtime 25 min, ideal cycle time 0.6 min, 650 pieces made and 630 good. OEE?",
     "ie_oee", R"({"planned_time":460,"downtime":25,"ideal_cycle_time":0.6,"total_count":650,"good_count":630})", nullptr},
};
// clang-format on

TEST(AskInputsNamedAlike, TheSharedWordNamesTheInputItIsTheNameOfNotYet) {
  testing::written_failures(std::span<const Written>(kNamedByTheOwnName), false, "named by the own name, not yet");
}

TEST(AskInputsNamedAlike, EachInputNamedByItsOwnName) {
  testing::written_failures(std::span<const Written>(kNamedOnce), true, "named once");
}

}  // namespace
}  // namespace ask_inputs_named_alike_test
}  // namespace ie
