// Two lists of times, each named by its own step or machine ("press times ...; laminator times
// ..."), where the question says which step comes first ("through the press and then the
// laminator", "fettling then painting", "the grinder first"): the first step's list is the first
// machine's times, whatever order the lists are written in. Lists named by the machines' numbers,
// or steps in order that name neither list, change nothing.
#include <gtest/gtest.h>

#include <string>

#include "meant_cases.h"

namespace ie {
namespace ask_lists_by_step_order_test {
namespace {

using Case = testing::MeantCase;

TEST(AskListsByStepOrder, TheFirstStepsListIsTheFirstMachines) {
  const Case kCases[] = {
      {"Each order goes through the press and then the laminator. Press times are 4, 7, 2 and 6 hours; laminator times "
       "are 5, 3, 6 and 1 hours. Sequence them by Johnson's rule.",
       "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 2, 6], "machine2_times": [5, 3, 6, 1]})"},
      {"Every casting needs fettling then painting. Painting times (h): 4, 5, 2, 7. Fettling times (h): 6, 3, 8, 2. Use "
       "Johnson's rule.",
       "ie_johnson_two_machine", R"({"machine1_times": [6, 3, 8, 2], "machine2_times": [4, 5, 2, 7]})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
  const Case kGuards[] = {
      // Lists named by the machines' numbers keep them, whatever steps the question names in order.
      {"Jobs are cut and then sewn. Machine 2 times: 5, 3, 6, 1; machine 1 times: 4, 7, 2, 6. Sequence them by "
       "Johnson's rule.",
       "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 2, 6], "machine2_times": [5, 3, 6, 1]})"},
      // Steps written in order that name neither list leave the lists as they were read.
      {"Each job is sawn and then sanded. Laminator times are 5, 3, 6 and 1 hours; press times are 4, 7, 2 and 6 "
       "hours. Sequence them by Johnson's rule.",
       "ie_johnson_two_machine", R"({"machine1_times": [5, 3, 6, 1], "machine2_times": [4, 7, 2, 6]})", false},
  };
  EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u);
}

}  // namespace
}  // namespace ask_lists_by_step_order_test
}  // namespace ie
