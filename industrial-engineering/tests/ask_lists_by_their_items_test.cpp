// Lists read by the shape of their items: values labelled by the day or month they fall in, written
// label first ("Mon 42, Tue 38, ..."), numbers set apart by bars ("230 | 245 | 238"), items each
// with a letter or a job's name before its value and unit ("A 6 h, B 2 h, ..."). Each case holds
// every value the question states, by input; the guards hold what must stay unplaced.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_lists_by_their_items_test {
namespace {

using Case = testing::MeantCase;

size_t failed_cases(const Case* cases, size_t n) { return testing::failed_meant_cases({cases, n}, false); }

// Values labelled by consecutive days or months, each label written before its value: the series,
// oldest first.
TEST(AskListsByTheirItems, ValuesLabelledByTheDayOrMonthBeforeThem) {
  const Case kCases[] = {
      {"Calls handled: Mon 42, Tue 38, Wed 51, Thu 47, Fri 55. What does a 3-day moving average give for the next day?",
       "ie_moving_average_forecast", R"({"data": [42, 38, 51, 47, 55], "periods": 3})"},
      {"Sep 840; Oct 910; Nov 870; Dec 960. Forecast January with a two-month moving average.",
       "ie_moving_average_forecast", R"({"data": [840, 910, 870, 960], "periods": 2})"},
      {"Fit a straight trend line to our shipments and project it 2 periods ahead: Mar 64, Apr 70, May 73, Jun 79, Jul 84.",
       "ie_linear_trend_forecast", R"({"data": [64, 70, 73, 79, 84], "horizon": 2})"},
      {"Samples of 150 boards a day. Defective boards: Mon 4, Tue 7, Wed 3, Thu 6, Fri 5. Build the p chart from these samples.",
       "ie_p_chart_from_samples", R"({"defectives": [4, 7, 3, 6, 5], "sample_size": 150})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // Labels out of calendar order make no series: the list stays unplaced.
  const Case kGuards[] = {
      {"Average the last 3 months to forecast: Mar 120, Jan 135, Apr 128, Feb 140.", "", R"({"periods": 3})", false},
      // Years after months are dates.
      {"3-month moving average of the orders booked Jan 2024, Feb 2024 and Mar 2024: 80, 95, 90.", "",
       R"({"data": [80, 95, 90], "periods": 3})", false},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}

// Numbers with a bar between each two, three or more of them: one list.
TEST(AskListsByTheirItems, NumbersSetApartByBars) {
  const Case kCases[] = {
      {"4-week moving average. demand: 230 | 245 | 238 | 252 | 260 (oldest first). next week = ?",
       "ie_moving_average_forecast", R"({"data": [230, 245, 238, 252, 260], "periods": 4})"},
      {"linear trend on output 18 | 21 | 23 | 26 | 30, forecast 2 periods out", "ie_linear_trend_forecast",
       R"({"data": [18, 21, 23, 26, 30], "horizon": 2})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // Bars between headings too make a table's row, whose cells go by the headings above them: no list.
  const Case kGuards[] = {
      {"utilisation: design | effective | actual = 900 | 780 | 700 units/day", "",
       R"({"design_capacity": 900, "effective_capacity": 780, "actual_output": 700})", false},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}

// Whole numbers alike in size with a "/" set off by spaces between each two, three or more of them:
// one list, not fractions. Two numbers so written stay a fraction.
TEST(AskListsByTheirItems, NumbersSetApartBySpacedSlashes) {
  const Case kCases[] = {
      {"3-week moving average. orders: 104 / 98 / 110 / 121 / 117. next week?", "ie_moving_average_forecast",
       R"({"data": [104, 98, 110, 121, 117], "periods": 3})"},
      {"SPT order for jobs of 12 / 7 / 15 / 9 hours?", "ie_spt_sequence", R"({"processing_times": [12, 7, 15, 9]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kGuards[] = {
      {"M/M/1 queue: customers arrive at 9 / 2 per hour and one clerk serves 6 per hour. What is the utilisation?",
       "ie_mm1_queue", R"({"arrival_rate": 4.5, "service_rate": 6})"},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}

// Whole numbers with a "/" between each two and no spaces: a list where no date writes them, four
// numbers or more, or three whose first two no month and day can be. A date's three stay unread.
TEST(AskListsByTheirItems, NumbersSetApartBySlashesThatNoDateWrites) {
  const Case kCases[] = {
      {"4-week moving average. orders 140/152/149/161/158. next week?", "ie_moving_average_forecast",
       R"({"data": [140, 152, 149, 161, 158], "periods": 4})"},
      {"shortest processing time order for jobs of 14/6/11/3 days", "ie_spt_sequence",
       R"({"processing_times": [14, 6, 11, 3]})"},
      {"2-period moving average of sales 240/255/262, next period?", "ie_moving_average_forecast",
       R"({"data": [240, 255, 262], "periods": 2})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kGuards[] = {
      // Three numbers a date can write: no list.
      {"2-period moving average of sales 10/12/24, next period?", "", R"({"data": [], "periods": 2})", false},
      {"2-period moving average of sales 3/15/2024, next period?", "", R"({"data": [], "periods": 2})", false},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}

// A list after a name and a colon, the name a symbol other capabilities give one number ("demand:
// 61, 58, ..."): its first item is the list's, not that number.
TEST(AskListsByTheirItems, AListAfterANameOfOneNumberElsewhere) {
  const Case kCases[] = {
      {"5-day moving average. demand: 61, 58, 64, 70, 66, 72. next day?", "ie_moving_average_forecast",
       R"({"data": [61, 58, 64, 70, 66, 72], "periods": 5})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Items each a short label, its value and the value's unit ("A 6 h, B 2 h"), or a job named with
// "=" before its time ("job P = 4 days, job Q = 9 days"): the values, in the order written.
TEST(AskListsByTheirItems, LabelledItemsWithTheirUnits) {
  const Case kCases[] = {
      {"Times at the lathe: A 5 h, B 3 h, C 9 h, D 2 h. Shortest processing time order and mean flow time?",
       "ie_spt_sequence", R"({"processing_times": [5, 3, 9, 2]})"},
      {"Processing times: job P = 4 days, job Q = 9 days, job R = 2 days, job S = 6 days. Sequence them shortest first.",
       "ie_spt_sequence", R"({"processing_times": [4, 9, 2, 6]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}


// Points each in its own clause with the load it takes ("shop 1 is at (3, 6) and orders 220 crates,
// shop 2 at ..."), or with the load written before it ("700 pallets to Leeds at (5, 2), ..."): the
// coordinates and the loads, point by point.
TEST(AskListsByTheirItems, PointsWithTheirLoadsOneClauseEach) {
  const Case kCases[] = {
      {"Where should the hub go by centre of gravity? Shop 1 is at (3, 6) and orders 220 crates, shop 2 at (8, 1) orders 140 crates, shop 3 at (5, 9) orders 310 crates.",
       "ie_center_of_gravity", R"({"x": [3, 8, 5], "y": [6, 1, 9], "weights": [220, 140, 310]})"},
      {"Centre of gravity please: Oakton at (12, 4) with 90 loads a week, Bayside at (3, 15) with 60, Hillcrest at (7, 8) with 150.",
       "ie_center_of_gravity", R"({"x": [12, 3, 7], "y": [4, 15, 8], "weights": [90, 60, 150]})"},
      {"We send 700 pallets a month to Leeds at (5, 2), 450 pallets to York at (11, 7) and 900 pallets to Hull at (2, 10). Where does the centre of gravity put the warehouse?",
       "ie_center_of_gravity", R"({"x": [5, 11, 2], "y": [2, 7, 10], "weights": [700, 450, 900]})"},
      {"centre of gravity: plant A (2, 9) ships 40 t; plant B (6, 4) ships 75 t; plant C (10, 7) ships 55 t",
       "ie_center_of_gravity", R"({"x": [2, 6, 10], "y": [9, 4, 7], "weights": [40, 75, 55]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kGuards[] = {
      // A clause with two numbers: which is the load is not written.
      {"Centre of gravity: depot at (1, 4) takes 300 loads from 12 trucks, depot at (6, 2) takes 200 loads, depot at (9, 8) takes 100 loads.",
       "", R"({"weights": []})", false},
      // A point without its load: no list of loads one short.
      {"Centre of gravity: site at (1, 4) taking 300 loads, site at (6, 2), site at (9, 8) taking 100 loads.", "",
       R"({"weights": []})", false},
  };
  EXPECT_EQ(failed_cases(kGuards, std::size(kGuards)), 0u);
}
}  // namespace
}  // namespace ask_lists_by_their_items_test
}  // namespace ie
