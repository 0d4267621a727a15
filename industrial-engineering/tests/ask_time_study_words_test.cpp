// A time study's rating and allowance as shop people say them: the operator's pace against a normal
// pace is the rating ("worked at about 115% of normal pace", "a 95% pace", "I'd rate him at 90%"),
// and a share added to or put on top of the normal time is the allowance on the job's normal time
// ("adds 12% to the normal time", "15% on top of the normal time"). Guard rows: an allowance that is
// a share of the working day keeps the day's basis, and a pace said without a share places no rating.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_time_study_words_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kPaceIsTheRating[] = {
    {"I clocked the assembler at 3.1, 2.9, 3.0, 3.2 and 2.8 minutes a unit. He worked at roughly 115% of "
     "normal pace, and we add 10% of the normal time for personal needs and fatigue. What standard time "
     "should we use?",
     "ie_standard_time", R"({"observed_times":[3.1,2.9,3.0,3.2,2.8],"rating":1.15,"allowance":0.1,"basis":"job"})", nullptr},
    {"Stopwatch readings at the labelling bench: 12, 14, 13, 15 and 11 seconds. She works at a 95% pace and "
     "we allow 8% of the normal time for personal time and fatigue. Standard time?",
     "ie_standard_time", R"({"observed_times":[12,14,13,15,11],"rating":0.95,"allowance":0.08,"basis":"job"})", nullptr},
    {"Timed the folder at 50, 52, 48, 51 and 49 seconds. I'd rate the operator at 90%, and we give 15% of the "
     "normal time for PF&D. Standard time?",
     "ie_standard_time", R"({"observed_times":[50,52,48,51,49],"rating":0.9,"allowance":0.15,"basis":"job"})", nullptr},
};

const Written kAddedToTheNormalTime[] = {
    {"Time study at the crimping bench: 30, 32, 31, 29 and 33 seconds. The operator was rated at 105%, and "
     "the shop adds 12% to the normal time for personal, fatigue and delay. What standard should we set?",
     "ie_standard_time", R"({"observed_times":[30,32,31,29,33],"rating":1.05,"allowance":0.12,"basis":"job"})", nullptr},
    {"We timed the sealer at 7.2, 7.0, 6.8 and 7.4 minutes with a rating of 110%, and we put 9% on top of the "
     "normal time for breaks and fatigue. What is the standard time?",
     "ie_standard_time", R"({"observed_times":[7.2,7.0,6.8,7.4],"rating":1.1,"allowance":0.09,"basis":"job"})", nullptr},
};

// Guard rows: a share of the working day keeps its basis; a pace said without a share is no rating.
const Written kDayShareAndBarePace[] = {
    {"Timed the folder at 50, 52, 48, 51 and 49 seconds with a rating of 90%; the allowance is 15% of the "
     "working day. Standard time?",
     "ie_standard_time", R"({"observed_times":[50,52,48,51,49],"rating":0.9,"allowance":0.15,"basis":"shift"})", nullptr},
    {"The packer kept a normal pace; we timed 20, 22, 21 and 23 seconds and add 10% of the normal time for "
     "fatigue. Standard time?",
     "ie_standard_time", R"({"observed_times":[20,22,21,23],"allowance":0.1,"basis":"job"})", nullptr},
};
// clang-format on

TEST(AskTimeStudyWords, ThePaceAgainstNormalIsTheRating) {
  testing::written_failures(std::span<const Written>(kPaceIsTheRating), true, "pace as the rating");
}

TEST(AskTimeStudyWords, AShareAddedToTheNormalTimeIsTheAllowance) {
  testing::written_failures(std::span<const Written>(kAddedToTheNormalTime), true, "added to the normal time");
}

TEST(AskTimeStudyWords, ADayShareAndABarePaceHold) {
  testing::written_failures(std::span<const Written>(kDayShareAndBarePace), true, "day share and bare pace");
}

}  // namespace
}  // namespace ask_time_study_words_test
}  // namespace ie
