// The counts of a system that works while enough of its units do, as a practitioner says them: "needs 3
// of them running" after "has 4 pumps", "any 2 running" after "3 feed pumps", "2 of 3 presses must
// run". Guard rows: a count needed above the count installed, a count of hours after "any", and a
// plain "of them" with no count of things before it leave the counts unplaced.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_units_needed_of_them_test {
namespace {

using ie::testing::MeantCase;

const MeantCase kCountsPlaced[] = {
    {"The boiler house has 3 feed pumps and any 2 running keep the steam up; each pump is 0.93 reliable over a "
     "shift. What is the chance the steam holds?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.93, "k": 2, "n": 3})"},
    {"our plant room has 5 chillers and needs any 4 working to keep the racks cool. each is 0.96 reliable for the "
     "month, odds we stay cool?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.96, "k": 4, "n": 5})"},
    {"The wind farm has 6 turbines and needs 4 of them turning to meet the contract; each turbine is 0.88 "
     "reliable. What is the system reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.88, "k": 4, "n": 6})"},
    {"We run 5 hoists and the yard keeps moving as long as at least 3 of them work; each hoist is 0.9 reliable. "
     "How likely is the yard to keep moving?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 3, "n": 5})"},
    {"2 of 3 hydraulic pumps must run for the press to work, and each pump is 0.95 reliable. What is the system "
     "reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 2, "n": 3})"},
    {"For the mill to hold speed, 3 of 4 drives must be up; each drive is 0.97 reliable. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.97, "k": 3, "n": 4})"},
};

// Counts that tell no k and n stay unplaced; the reliability of each unit is still read.
const MeantCase kCountsLeft[] = {
    // More needed than installed.
    {"The station has 3 pumps and needs 4 of them running; each is 0.9 reliable. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.9})", false},
    // "any" before hours, not before units.
    {"The site has 4 generators and any 3 hours of outage cost us the batch; each generator is 0.92 reliable. "
     "What is the system reliability?",
     "", R"({"component_reliability": 0.92})", false},
    // "of them" with no count of units before it in the sentence.
    {"Each pump is 0.9 reliable. The line needs 2 of them running. What is the system reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.9})", false},
};

TEST(AskUnitsNeededOfThem, TheCountsNeededAndInstalledArePlaced) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kCountsPlaced, false), 0u);
}

TEST(AskUnitsNeededOfThem, CountsThatTellNoSystemStayUnplaced) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kCountsLeft, false), 0u);
}

}  // namespace
}  // namespace ask_units_needed_of_them_test
}  // namespace ie
