// Rows of scores under a heading that names a table input, each after its item's name and a colon
// ("Scores out of 10 - Bristol: 7, 6, 8; Cardiff: 5, 9, 7"): they are that input's rows in the
// items' order. Rows of unequal length stay unplaced. (Whether the question is then answered rests
// on its other words; here every row must be placed and nothing filled otherwise.)
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_labelled_score_rows_test {
namespace {

// clang-format off
const testing::MeantCase kRows[] = {
    {"Factor weights: price 0.45, staff 0.35, roads 0.2. Scores out of 10 - Bristol: 7, 6, 8; Cardiff: 5, 9, 7. Which city rates higher?",
     "ie_factor_rating", R"({"weights": [0.45, 0.35, 0.2], "scores": [[7, 6, 8], [5, 9, 7]]})"},
};
// The weights named and every other list a row of the table: nothing leaves which list is which in doubt.
const testing::MeantCase kAnswered[] = {
    {"Factor rating with weights 0.3, 0.3 and 0.4. Site scores for Ashby: 60, 75, 80; for Barton: 70, 65, 85; for Colne: 90, 50, 60. Which site is best?",
     "ie_factor_rating", R"({"weights": [0.3, 0.3, 0.4], "scores": [[60, 75, 80], [70, 65, 85], [90, 50, 60]]})"},
};
// Guard rows: rows without colons keep their reading.
const testing::MeantCase kGuards[] = {
    {"Factor weights: price 0.45, staff 0.35, roads 0.2. Scores out of 10: Bristol 7, 6, 8; Cardiff 5, 9, 7. Which city rates higher?",
     "ie_factor_rating", R"({"weights": [0.45, 0.35, 0.2], "scores": [[7, 6, 8], [5, 9, 7]]})"},
};
// clang-format on

TEST(AskLabelledScoreRows, RowsAfterNamesAndColonsFillTheTable) {
  EXPECT_EQ(testing::failed_meant_cases(kRows, false), 0u);
  EXPECT_EQ(testing::failed_meant_cases(kAnswered, true), 0u);
  EXPECT_EQ(testing::failed_meant_cases(kGuards, false), 0u);
}

TEST(AskLabelledScoreRows, RowsOfUnequalLengthStayUnplaced) {
  const qz::json::Value r = ask("Factor weights: price 0.45, staff 0.35, roads 0.2. Scores out of 10 - Bristol: 7, 6, 8; Cardiff: 5, 9. Which city rates higher?");
  const qz::json::Value* inputs = r.find("inputs");
  EXPECT_TRUE(!inputs || !inputs->find("scores")) << qz::json::write(r).substr(0, 600);
}

}  // namespace
}  // namespace ask_labelled_score_rows_test
}  // namespace ie
