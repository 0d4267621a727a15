// Demand by season given year by year: each year's row led by the year and the words that tell its
// values ("2022 was 150, 90, 60 and 200", "in 2021 we counted ...", "2023: 31 44 52 27"). The years
// label the rows and are no values; rows of years out of order or of unequal length fill no table.
#include <gtest/gtest.h>

#include <string>

#include "meant_cases.h"

namespace ie {
namespace ask_rows_by_year_test {
namespace {

using Case = testing::MeantCase;

size_t failed_cases(const Case* cases, size_t n) { return testing::failed_meant_cases({cases, n}, false); }

TEST(AskRowsByYear, EachYearLedByItsYearAndAVerb) {
  const Case kCases[] = {
      {"Seasonal indices, please. Quarterly orders: 2022 was 150, 90, 60 and 200; 2023 was 170, 95, 70 and 215.",
       "ie_seasonal_index", R"({"data": [[150, 90, 60, 200], [170, 95, 70, 215]]})"},
      {"Quarterly visits to the clinic: 2020 came in at 60, 75, 90 and 55; 2021 came in at 64, 80, 96 and 58; 2022 "
       "came in at 70, 84, 99 and 61. What are the seasonal indices?",
       "ie_seasonal_index", R"({"data": [[60, 75, 90, 55], [64, 80, 96, 58], [70, 84, 99, 61]]})"},
      {"Footfall by quarter: in 2021 we counted 420, 380, 510 and 600, and in 2022 we counted 450, 400, 530 and 640. "
       "Work out the seasonal index of each quarter.",
       "ie_seasonal_index", R"({"data": [[420, 380, 510, 600], [450, 400, 530, 640]]})"},
      {"Seasonal index by quarter for our returns. 2023: 31 44 52 27; 2024: 35 47 58 30.", "ie_seasonal_index",
       R"({"data": [[31, 44, 52, 27], [35, 47, 58, 30]]})"},
      {"Seasonal indices from three-season sales (spring, summer, autumn): 2019 were 300, 520, 410; 2020 were 320, 540, "
       "430. Next year we expect 1,500 in all; split it by season.",
       "ie_seasonal_index", R"({"data": [[300, 520, 410], [320, 540, 430]], "next_year_total": 1500})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Years that skip one, or rows of unequal length, are no table of seasons by year: nothing is placed
// in the table.
TEST(AskRowsByYear, YearsOutOfOrderOrUnevenRowsFillNoTable) {
  const Case kGuards[] = {
      {"Seasonal indices, please. Quarterly orders: 2020 was 150, 90, 60 and 200; 2022 was 170, 95, 70 and 215.",
       "ie_seasonal_index", R"({})", false},
      {"Seasonal indices, please. Quarterly orders: 2022 was 150, 90, 60 and 200; 2023 was 170, 95 and 70.",
       "ie_seasonal_index", R"({})", false},
      {"Seasonal index by quarter for our returns. 2024: 31 44 52 27; 2023: 35 47 58 30.", "ie_seasonal_index",
       R"({})", false},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}

// Rows whose items stand apart by spaces alone, each after its label: a year, or the row noun and a
// letter ("site A: 80 70 90. site B: ...").
TEST(AskRowsByYear, RowsWrittenWithSpacesAlone) {
  const Case kCases[] = {
      {"factor rating, weights .5 .3 .2. site A: 60 75 80. site B: 70 65 90. which site?", "ie_factor_rating",
       R"({"weights": [0.5, 0.3, 0.2], "scores": [[60, 75, 80], [70, 65, 90]]})"},
      {"seasonal index, quarterly calls. 2021: 140 95 120 170; 2022: 150 99 131 180; 2023: 158 104 140 188", "ie_seasonal_index",
       R"({"data": [[140, 95, 120, 170], [150, 99, 131, 180], [158, 104, 140, 188]]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // Letters out of order label no rows.
  const Case kGuards[] = {
      {"factor rating, weights .5 .3 .2. site B: 60 75 80. site A: 70 65 90. which site?", "ie_factor_rating",
       R"({"weights": [0.5, 0.3, 0.2]})", false},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}

}  // namespace
}  // namespace ask_rows_by_year_test
}  // namespace ie
