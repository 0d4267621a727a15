// A method written as one word joined by hyphens ("shortest-processing-time", "shortest-job-first")
// is named by the words it joins, as it is written apart. Guard rows keep a hyphenated word the
// capabilities hold whole ("k-out-of-n"), a count joined to its unit ("3-period") and the rival
// method written the same way with their own capabilities.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_hyphen_joined_names_test {
namespace {

using ie::testing::MeantCase;

const MeantCase kJoinedNames[] = {
    {"Put these four jobs in shortest-processing-time order: 5, 9, 3 and 7 hours of work, due at hours 12, 20, 6 "
     "and 14.",
     "ie_spt_sequence", R"({"processing_times": [5, 9, 3, 7], "due_dates": [12, 20, 6, 14]})"},
    {"Four parts wait at the press, needing 6, 2, 8 and 4 minutes and due at minutes 15, 5, 30 and 10. What is the "
     "shortest-processing-time order?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 8, 4], "due_dates": [15, 5, 30, 10]})"},
    {"Shortest-first order for four jobs needing 5, 9, 3 and 7 hours?", "ie_spt_sequence",
     R"({"processing_times": [5, 9, 3, 7]})"},
    {"Line up five orders shortest-job-first: they take 3, 8, 2, 6 and 4 days.", "ie_spt_sequence",
     R"({"processing_times": [3, 8, 2, 6, 4]})"},
};

const MeantCase kWrittenWholeKept[] = {
    {"Give me the shortest-processing-time sequence for jobs needing 5, 9, 3 and 7 hours, due at hours 12, 20, 6 and "
     "14.",
     "ie_spt_sequence", R"({"processing_times": [5, 9, 3, 7], "due_dates": [12, 20, 6, 14]})"},
    {"Earliest-due-date order for four repair jobs taking 4, 2, 6 and 3 days, due on days 9, 4, 12 and 6.",
     "ie_edd_sequence", R"({"processing_times": [4, 2, 6, 3], "due_dates": [9, 4, 12, 6]})"},
    {"What is the k-out-of-n reliability of 5 pumps when 3 must run and each is 0.9 reliable?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 3, "n": 5})", false},
    {"Use a 3-period moving average on 44, 47, 51, 49 and 53 to forecast the next period.",
     "ie_moving_average_forecast", R"({"data": [44, 47, 51, 49, 53], "periods": 3})"},
};

TEST(AskHyphenJoinedNames, AMethodJoinedByHyphensIsNamedByItsWords) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kJoinedNames, false), 0u);
}

TEST(AskHyphenJoinedNames, WordsHeldWholeAndCountsJoinedToUnitsAreKept) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kWrittenWholeKept, false), 0u);
}

}  // namespace
}  // namespace ask_hyphen_joined_names_test
}  // namespace ie
