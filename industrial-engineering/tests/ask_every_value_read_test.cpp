// A question that names none of the results its readings give is read by the reading that takes
// every value it states, not by one that places none of them: a count of units, how many must work
// and the reliability of each are a k-out-of-n system, not the test hours and failures of an MTBF
// bound or a finite queue's capacity. Guard rows keep a question that asks for a result by name, or
// states the average fraction of a p chart, with the reading that gives it.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_every_value_read_test {
namespace {

using ie::testing::MeantCase;

const MeantCase kEveryValueRead[] = {
    {"The server room has 5 cooling units and stays cool as long as at least 3 of them work; each unit is 95% "
     "reliable. How likely is the room to stay cool?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 3, "n": 5})"},
    {"The mine has 6 pumping units and stays dry as long as at least 4 of them work; each unit is 88% reliable. "
     "How likely is the mine to stay dry?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.88, "k": 4, "n": 6})"},
};

// Guard rows: the average fraction stated, a result asked by name, a reading that leaves no value unread.
const MeantCase kReadingKept[] = {
    {"The average fraction defective is 0.04 and each sample holds 150 parts. Where are the p-chart control limits?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 150})"},
    {"The process runs 3% defective on average and we take samples of 120. Where do the p chart limits go?",
     "ie_p_chart_limits", R"({"p_bar": 0.03, "sample_size": 120})"},
    {"We inspect 80 castings per shift. Cracked castings in the last six shifts were 3, 5, 2, 6, 4, 1. What are the "
     "limits of the p chart?",
     "ie_p_chart_from_samples", R"({"defectives": [3, 5, 2, 6, 4, 1], "sample_size": 80})"},
    {"The hospital runs on 5 generators and keeps its lights on as long as at least 3 of them work; each generator "
     "is 90% reliable. How likely are the lights to stay on?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 3, "n": 5})"},
    {"Trucks arrive at the single dock at 5 an hour. How long does a truck wait in line?", "ie_mm1_queue",
     R"({"arrival_rate": 5})"},
    {"Each fan is 0.9 reliable. How many fans do we need side by side for 0.999 reliability?",
     "ie_redundancy_needed", R"({"target_reliability": 0.999, "component_reliability": 0.9})"},
};

TEST(AskEveryValueRead, TheReadingTakingEveryStatedValueIsChosen) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kEveryValueRead, false), 0u);
}

TEST(AskEveryValueRead, AReadingOfTheStatedAverageOrAskedResultIsKept) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kReadingKept, false), 0u);
}

}  // namespace
}  // namespace ask_every_value_read_test
}  // namespace ie
