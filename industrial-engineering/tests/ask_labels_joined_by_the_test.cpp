// Items of a list each after its label, where a label joins two nouns through "to the", "of the" or
// "for a" ("closeness to the port 45%"): the article inside the label is part of its name, and the
// label still names one item. A label of more words than an item's name takes fills no list.
#include <gtest/gtest.h>

#include <string>

#include "meant_cases.h"

namespace ie {
namespace ask_labels_joined_by_the_test {
namespace {

using Case = testing::MeantCase;

TEST(AskLabelsJoinedByThe, ALabelWithAnArticleInsideNamesOneItem) {
  const Case kCases[] = {
      {"Factor rating for a new depot. Weights: closeness to the port 45%, land cost 30%, labour 25%. Scores out of 10: Eastfield 6, "
       "8, 7; Westbrook 9, 5, 6. Which depot wins?",
       "ie_factor_rating", R"({"weights": [0.45, 0.3, 0.25], "scores": [[6, 8, 7], [9, 5, 6]]})"},
      {"Factor weights: rent 0.5, access to a railhead 0.3, staff 0.2. Site A scores 7, 6, 9 and site B scores 8, 7, 5. "
       "Best site?",
       "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[7, 6, 9], [8, 7, 5]]})"},
  };
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
  const Case kGuards[] = {
      {"Factor rating for a new depot. Weights: closeness to the big new container port 45%, land cost 30%, labour 25%. Scores out "
       "of 10: Eastfield 6, 8, 7; Westbrook 9, 5, 6. Which depot wins?",
       "ie_factor_rating", R"({"scores": [[6, 8, 7], [9, 5, 6]]})", false},
  };
  EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u);
}

}  // namespace
}  // namespace ask_labels_joined_by_the_test
}  // namespace ie
