// Lists as people write them in a sentence: closed by "and" or "or", with the noun after them, each
// item with its own percent or currency sign, two lists told apart by the words around them,
// precedence written in words, and the numbers that name the items rather than give values. Each
// case holds every value the question states, by input; the list inputs must hold their lists and no
// input a value the question gives to something else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_written_lists_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

using Case = testing::MeantCase;

size_t failed_cases(const Case* cases, size_t n) { return testing::failed_meant_cases({cases, n}, false); }

// Lists closed by "and", of two items where the words name a list, with the noun after them, with a
// percent or a currency on every item.
TEST(AskWrittenLists, ListsClosedByAndWithTheirSigns) {
  const Case kCases[] = {
      {"Series reliability of two components with reliabilities 0.97 and 0.9.", "ie_series_reliability",
       R"({"reliabilities": [0.97, 0.9]})"},
      {"Two pumps run in parallel with reliabilities of 0.8 and 0.75. What is the system reliability?",
       "ie_parallel_reliability", R"({"reliabilities": [0.8, 0.75]})"},
      {"Components in series with reliabilities of 90%, 96% and 98%. What is the reliability of the series system?",
       "ie_series_reliability", R"({"reliabilities": [0.9, 0.96, 0.98]})"},
      {"What is the rolled throughput yield of five steps with first-pass yields of 97%, 93%, 99%, 96% and 98%?",
       "ie_rolled_throughput_yield", R"({"yields": [0.97, 0.93, 0.99, 0.96, 0.98]})"},
      {"ABC classification of the annual usage values $12,000, $2,500, $40,000, $700 and $5,100.",
       "ie_abc_classification", R"({"annual_values": [12000, 2500, 40000, 700, 5100]})"},
      {"Series system failure rate of components with failure rates 0.0002, 0.0005 and 0.0001 per hour.",
       "ie_system_failure_rate", R"({"failure_rates": [0.0002, 0.0005, 0.0001]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // Percents whose own noun names something else fill no input by their order.
  const Case kOthers[] = {
      {"Rolled throughput yield of three steps with scrap rates 3%, 1% and 2%.", "ie_rolled_throughput_yield", R"({})"},
      {"Series system reliability for parts with failure probabilities of 2%, 4% and 1%.", "", R"({})"},
  };
  EXPECT_EQ(failed_cases(kOthers, std::size(kOthers)), 0u);
}

// Two lists, each named by the words before it, after it or inside it; a list closed by "or".
TEST(AskWrittenLists, TwoListsToldApartByTheirWords) {
  const Case kCases[] = {
      {"Fit a learning curve: units 2, 4, 8 and 16 took 80, 68, 58 and 49 hours.", "ie_learning_curve_fit",
       R"({"units": [2, 4, 8, 16], "times": [80, 68, 58, 49]})"},
      {"Newsvendor with discrete demand: we may sell 20, 30, 40 or 50 with probabilities 0.2, 0.3, 0.3 and 0.2; "
       "each costs $4 and sells for $10. How many to stock?",
       "ie_newsvendor_discrete", R"({"demands": [20, 30, 40, 50], "probabilities": [0.2, 0.3, 0.3, 0.2], "cost": 4, "price": 10})"},
      {"Weighted moving average forecast of sales 310, 290, 330 and 350, weights 0.1, 0.3 and 0.6 from oldest to newest.",
       "ie_weighted_moving_average", R"({"data": [310, 290, 330, 350], "weights": [0.1, 0.3, 0.6]})"},
      {"EDD sequence for jobs with processing times 4, 7, 2, 5 and due dates 10, 12, 6, 15.", "ie_edd_sequence",
       R"({"processing_times": [4, 7, 2, 5], "due_dates": [10, 12, 6, 15]})"},
      {"Learning curve fit: the assembly times for units 1, 2, 4 and 8 were 50, 42, 35 and 29 hours.",
       "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8], "times": [50, 42, 35, 29]})"},
      {"Johnson's rule for two machines: machine 1 times 5, 2, 6 and machine 2 times 3, 7, 4.", "ie_johnson_two_machine",
       R"({"machine1_times": [5, 2, 6], "machine2_times": [3, 7, 4]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Each case read as written and told apart without a doubt: the message names no list as unclear
// and no stated value as unplaced.
size_t doubted_cases(const Case* cases, size_t n) {
  size_t failed = failed_cases(cases, n);
  for (size_t k = 0; k < n; ++k) {
    const std::string message = text_of(ask(cases[k].question).find("message"));
    if (message.find("which list is which") == std::string::npos && message.find("placed in no input") == std::string::npos)
      continue;
    ++failed;
    ADD_FAILURE() << cases[k].question << "\n  " << message;
  }
  return failed;
}

// The unit written after a list names the one list input of its kind ("... took 40, 33 and 27
// hours" are the times beside the unit numbers); the numbers that label rows ("machine 1: ...") or
// the rows of items named one by one ("Tulsa scores ...") are no values; a list after a count of
// parts that must all work is their reliabilities.
TEST(AskWrittenLists, ListsToldApartByTheirUnitsAndLabels) {
  const Case kCases[] = {
      {"Fit a learning curve: units 3, 6, 12 and 24 needed 40, 33, 27 and 22 hours.", "ie_learning_curve_fit",
       R"({"units": [3, 6, 12, 24], "times": [40, 33, 27, 22]})"},
      {"Learning curve from data: units 5, 10, 20 and 40 were built in 60, 51, 44 and 38 minutes.", "ie_learning_curve_fit",
       R"({"units": [5, 10, 20, 40], "times": [60, 51, 44, 38]})"},
      {"Earliest due date sequence: orders need 4, 6, 2 and 5 days and are due on days 8, 12, 5 and 9.", "ie_edd_sequence",
       R"({"processing_times": [4, 6, 2, 5], "due_dates": [8, 12, 5, 9]})"},
      {"Johnson's rule for three machines. Machine 1: 4, 7, 3; machine 2: 2, 1, 3; machine 3: 6, 5, 8.",
       "ie_johnson_three_machine", R"({"machine1_times": [4, 7, 3], "machine2_times": [2, 1, 3], "machine3_times": [6, 5, 8]})"},
      {"Factor rating with weights 40%, 35% and 25%: Tulsa scores 6, 9, 7 and Omaha scores 8, 7, 5.", "ie_factor_rating",
       R"({"weights": [0.4, 0.35, 0.25], "scores": [[6, 9, 7], [8, 7, 5]]})"},
      {"A device needs 4 parts that must all work: 99%, 97%, 98% and 95% reliable. System reliability?",
       "ie_series_reliability", R"({"reliabilities": [0.99, 0.97, 0.98, 0.95]})"},
  };
  EXPECT_EQ(doubted_cases(kCases, std::size(kCases)), 0u);
}

// Two lists told apart one by one: a list whose words name one input alone ("are due on days 6,
// 9, ...") takes it, and the other list then takes the input its own words name beside it ("jobs
// take 2, 5, ...").
TEST(AskWrittenLists, ListsToldApartOneByOne) {
  const Case kCases[] = {
      {"Earliest due date rule: the jobs take 2, 5, 1 and 4 days and are due on days 6, 9, 3 and 8. Maximum lateness?",
       "ie_edd_sequence", R"({"processing_times": [2, 5, 1, 4], "due_dates": [6, 9, 3, 8]})"},
      {"EDD sequence: four orders take 3, 6, 2 and 4 hours and are due at hours 7, 9, 4 and 12.", "ie_edd_sequence",
       R"({"processing_times": [3, 6, 2, 4], "due_dates": [7, 9, 4, 12]})"},
  };
  EXPECT_EQ(doubted_cases(kCases, std::size(kCases)), 0u);
}

// A list named by an amount per a thing ("hours per unit: 55, 47, ...") goes by the amount: the noun
// after "per" is what each item is counted against, not the list's name.
TEST(AskWrittenLists, AListNamedByAnAmountPerAThing) {
  const Case kCases[] = {
      {"Unit number: 2, 4, 8, 16; hours per unit: 55, 47, 40, 34. What learning rate do these show?", "ie_learning_curve_fit",
       R"({"units": [2, 4, 8, 16], "times": [55, 47, 40, 34]})"},
      {"Cumulative units 1, 2, 4, 8; labour hours per unit 90, 78, 69, 60. Fit a learning curve.", "ie_learning_curve_fit",
       R"({"units": [1, 2, 4, 8], "times": [90, 78, 69, 60]})"},
      {"Units built: 10, 20, 40, 80; minutes per unit: 30, 26, 23, 20. What learning curve fits?", "ie_learning_curve_fit",
       R"({"units": [10, 20, 40, 80], "times": [30, 26, 23, 20]})"},
      {"Fit a learning curve. Cumulative unit numbers 3, 6, 12, 24; time per unit 44, 37, 31, 26.", "ie_learning_curve_fit",
       R"({"units": [3, 6, 12, 24], "times": [44, 37, 31, 26]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// A sample's size stated once for each period, the period opening its clause ("Each day we sample
// 200 items."), before the list of what each period's sample found: the size of every sample, read
// as "200 items each day" is.
TEST(AskWrittenLists, ASampleSizeStatedForEachPeriodBeforeTheList) {
  const Case kCases[] = {
      {"Each day we sample 200 items. Defectives over eight days: 6, 4, 9, 5, 7, 3, 8, 6. Set up a p chart.",
       "ie_p_chart_from_samples", R"({"defectives": [6, 4, 9, 5, 7, 3, 8, 6], "sample_size": 200})"},
      {"Every week we pull 200 parts for inspection. Rejects over six weeks: 8, 11, 6, 9, 14, 7. Build the p chart.",
       "ie_p_chart_from_samples", R"({"defectives": [8, 11, 6, 9, 14, 7], "sample_size": 200})"},
      {"Every month QA checks 400 invoices; invoices with errors over five months: 12, 9, 15, 11, 8. What are the p chart limits?",
       "ie_p_chart_from_samples", R"({"defectives": [12, 9, 15, 11, 8], "sample_size": 400})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Pairs in brackets, each labelled by its item ("A (4, 10), B (2, 6)", "store 1 is at (2, 8)"), that
// no reading of pairs takes: a pair is one item's two values, never a list of one input, so none
// fills an input. Pairs joined as one list of points are read as before.
TEST(AskWrittenLists, PairsNoReadingTakesFillNoInput) {
  const Case kCases[] = {
      {"Jobs (days, due): A (4, 10), B (2, 6), C (6, 15). EDD sequence?", "",
       R"({"processing_times": [4, 2, 6], "due_dates": [10, 6, 15]})"},
      {"Store 1 is at (2, 8) and takes 400 loads, store 2 at (7, 3) takes 250 loads, store 3 at (5, 6) takes 350 loads. Centre of gravity?",
       "", R"({"x": [2, 7, 5], "y": [8, 3, 6], "weights": [400, 250, 350]})"},
      {"Job 1 (3, 9), job 2 (5, 7), job 3 (2, 4): processing time and due date in days. Shortest processing time order?", "",
       R"({"processing_times": [3, 5, 2], "due_dates": [9, 7, 4]})"},
  };
  size_t otherwise = 0;
  for (const Case& c : kCases) {
    const Value r = ask(c.question);
    const Value* inputs = r.find("inputs");
    const std::string fault = inputs ? testing::filled_otherwise(*inputs, qz::json::parse(c.meant).value()) : std::string();
    if (fault.empty()) continue;
    ++otherwise;
    ADD_FAILURE() << c.question << "\n  filled otherwise:" << fault;
  }
  EXPECT_EQ(otherwise, 0u);
  const Case kPoints[] = {
      {"Customers at (2, 8), (7, 3) and (5, 6) take 400, 250 and 350 loads. Centre of gravity?", "ie_center_of_gravity",
       R"({"x": [2, 7, 5], "y": [8, 3, 6], "weights": [400, 250, 350]})"},
  };
  EXPECT_EQ(failed_cases(kPoints, std::size(kPoints)), 0u);
}

// Two lists whose words name no input, beside two list inputs either could fill: the order they are
// written in says nothing of which is which, so neither is placed and the reason is named.
TEST(AskWrittenLists, TwoListsNamedByNothingAreNotPlacedInOrder) {
  const Case kCases[] = {
      {"Two series: 4, 6, 8, 10 and 15, 22, 30, 37. Fit a regression line and forecast at 12.", "", R"({"x_new": 12})"},
      {"Past five months: 200, 210, 190, 230, 220 and 205, 205, 200, 215, 225. What is the tracking signal?", "", R"({})"},
      {"What are the MAD and the MAPE for 50, 55, 60, 58 and 52, 54, 63, 57?", "", R"({})"},
      {"Fit a learning curve to 1, 2, 4, 8 and 100, 85, 72, 61.", "", R"({})"},
      {"Quarterly figures 31, 35, 38, 44 and 29, 36, 37, 41: regress one on the other and forecast at 40.", "", R"({"x_new": 40})"},
      // A few plain words between the lists name neither: "expected" and "planned" are the forecasts,
      // yet the order put them in the actual values.
      {"We expected 300, 320, 310 and 330 calls and got 290, 335, 305 and 340. What is the forecast bias?", "", R"({})"},
      {"We planned 120, 130 and 125 units and made 118, 133 and 120. What is the MAPE?", "", R"({})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  size_t unnamed = 0;
  for (const Case& c : kCases)
    if (text_of(ask(c.question).find("message")).find("which list is which") == std::string::npos) {
      ++unnamed;
      ADD_FAILURE() << c.question << "\n  names no list as unclear";
    }
  EXPECT_EQ(unnamed, 0u);
}

// Values whose roles only a table's column headings tell, a point with its load written as a triple
// among several, the cells of a row written between bars, are not placed by their order; the same
// values written each after its own name are.
TEST(AskWrittenLists, CellsOfARowAndTriplesAreNotPlacedInOrder) {
  const Case kCases[] = {
      {"Centre of gravity for (x, y, load): (3, 4, 120); (6, 2, 80); (1, 7, 200).", "", R"({})"},
      {"capacity check: design | effective | actual = 500 | 450 | 400 units a day. Utilisation?", "", R"({})"},
      {"MAD for actual (100, 110, 120) and forecast (105, 108, 125)?", "ie_forecast_errors",
       R"({"actual": [100, 110, 120], "forecast": [105, 108, 125]})"},
      {"Capacity utilisation: design capacity 500, effective capacity 450, actual output 400 units a day.",
       "ie_capacity_utilization", R"({"design_capacity": 500, "effective_capacity": 450, "actual_output": 400})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Items labelled one by one, each with its values in the same roles, read as parallel lists: the
// first item names each value's role, the later ones repeat its order ("plant B $250k and $14").
// Items of unequal shape fill none of the lists.
TEST(AskWrittenLists, ItemsLabelledOneByOne) {
  const Case kCases[] = {
      {"Centre of gravity for three stores: P at x=2, y=6 taking 300 pallets; Q at x=8, y=1 taking 150 pallets; R at "
       "x=5, y=9 taking 250 pallets.",
       "ie_center_of_gravity", R"({"x": [2, 8, 5], "y": [6, 1, 9], "weights": [300, 150, 250]})"},
      {"Plant A has fixed costs of $400k a year and a variable cost of $9 per unit, plant B $250k and $14, plant C $300k "
       "and $12. The expected volume is 20 000 units a year; which plant is cheapest?",
       "ie_location_cost_volume",
       R"({"fixed_costs": [400000, 250000, 300000], "variable_costs": [9, 14, 12], "volume": 20000})"},
      {"Our stall's fixed costs are 30 000 a month. Tea sells at 2.00 (variable cost 0.50), cake at 4.50 (variable 2.00) "
       "and soup at 5.00 (variable 2.50); the revenue mix is 40%, 35% and 25%. Break-even sales?",
       "ie_multiproduct_break_even",
       R"({"fixed_cost": 30000, "prices": [2, 4.5, 5], "variable_costs": [0.5, 2, 2.5], "sales_mix": [0.4, 0.35, 0.25]})"},
      {"Two products share fixed costs of 60 000 a year. X sells for $15 with a variable cost of $9 and brings 60% of "
       "revenue; Y sells for $25, variable cost $10, 40% of revenue. What is the break-even revenue?",
       "ie_multiproduct_break_even",
       R"({"fixed_cost": 60000, "prices": [15, 25], "variable_costs": [9, 10], "sales_mix": [0.6, 0.4]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // An item that leaves out a value: which is which, its order no longer says.
  const Value r = ask(
      "Plant A has fixed costs of $400k a year and a variable cost of $9 per unit, plant B $250k, plant C $300k and "
      "$12. The expected volume is 20 000 units a year; which plant is cheapest?");
  const Value* inputs = r.find("inputs");
  EXPECT_TRUE(!inputs || (!inputs->find("fixed_costs") && !inputs->find("variable_costs"))) << qz::json::write(r);
}

// One list after its name and a colon, each item written with its label before its value ("yields:
// stamping 98%, deburring 95%, ..."): the labels name the items, the values are the list. Lists of
// the same name in turn ("sawing times: ...; sanding times: ...") fill numbered inputs in order.
TEST(AskWrittenLists, OneListWithALabelOnEachItem) {
  const Case kCases[] = {
      {"Rolled throughput yield. First-pass yields: stamping 98%, deburring 95%, plating 91%.",
       "ie_rolled_throughput_yield", R"({"yields": [0.98, 0.95, 0.91]})"},
      {"Failure rates per hour: pump 0.0004, motor 0.0002 and valve 0.0001. What is the failure rate of the series "
       "system?",
       "ie_system_failure_rate", R"({"failure_rates": [0.0004, 0.0002, 0.0001]})"},
      {"ABC analysis of our annual usage values: gears $3,400, gaskets $18,500, bearings $61,000, seals $900.",
       "ie_abc_classification", R"({"annual_values": [3400, 18500, 61000, 900]})"},
      {"Factor rating. Weights: labour 0.45, proximity 0.30, taxes 0.25. Site 1 scores 6, 8, 7; site 2 scores 9, 5, 6.",
       "ie_factor_rating", R"({"weights": [0.45, 0.3, 0.25], "scores": [[6, 8, 7], [9, 5, 6]]})"},
      {"Line efficiency with 4 stations and a 10 min cycle. Task times (min): drill 4, tap 3, deburr 6, wash 2, glue 5.",
       "ie_line_efficiency", R"({"task_times": [4, 3, 6, 2, 5], "stations": 4, "cycle_time": 10})"},
      {"SPT sequence please. Processing times (days): order A 6, order B 2, order C 9, order D 4.", "ie_spt_sequence",
       R"({"processing_times": [6, 2, 9, 4]})"},
      {"Johnson's rule. Sawing times: A 5, B 2, C 7. Sanding times: A 3, B 6, C 4.", "ie_johnson_two_machine",
       R"({"machine1_times": [5, 2, 7], "machine2_times": [3, 6, 4]})"},
      {"Fixed costs 60,000 a year. Prices: A 12, B 20. Variable costs: A 7, B 11. Sales mix: A 60%, B 40%. "
       "Break-even revenue?",
       "ie_multiproduct_break_even",
       R"({"fixed_cost": 60000, "prices": [12, 20], "variable_costs": [7, 11], "sales_mix": [0.6, 0.4]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // Labels of several words, a noun of a quantity among them ("labour cost", "access to market").
  const Case kLonger[] = {
      {"Factor weights: labour cost 0.4, access to market 0.35, tax rate 0.25. Site 1 scores 70, 80, 60; site 2 "
       "scores 85, 65, 75.",
       "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[70, 80, 60], [85, 65, 75]]})"},
      {"Rolled throughput yield with first-pass yields: sheet forming 97%, bending 94%, final paint 99%.",
       "ie_rolled_throughput_yield", R"({"yields": [0.97, 0.94, 0.99]})"},
  };
  EXPECT_EQ(failed_cases(kLonger, std::size(kLonger)), 0u);
  // A list whose name names no input, beside the capability's one list input: it is that input's.
  const Case kOneListInput[] = {
      {"In series: pump = 0.97, valve = 0.99, sensor = 0.95. What is the system reliability?", "ie_series_reliability",
       R"({"reliabilities": [0.97, 0.99, 0.95]})"},
      {"Our line: stamping 98%, welding 95%, painting 99%. What is the rolled throughput yield?",
       "ie_rolled_throughput_yield", R"({"yields": [0.98, 0.95, 0.99]})"},
      {"Line efficiency with 4 stations and a cycle time of 10. Work content: drill 4, tap 3, deburr 6, wash 2.",
       "ie_line_efficiency", R"({"task_times": [4, 3, 6, 2], "stations": 4, "cycle_time": 10})"},
  };
  EXPECT_EQ(failed_cases(kOneListInput, std::size(kOneListInput)), 0u);
  // Labels that place the items in time rather than name them, or a percent on some items alone:
  // the values are no one list.
  const Case kOthers[] = {
      {"Weighted moving average of 40, 44, 47. Weights: latest 0.5, previous 0.3, oldest 0.2.",
       "ie_weighted_moving_average", R"({"data": [40, 44, 47]})"},
      {"Rolled throughput yield. Yields: cutting 98%, bending 0.95, welding 91%.", "ie_rolled_throughput_yield",
       R"({})"},
  };
  EXPECT_EQ(failed_cases(kOthers, std::size(kOthers)), 0u);
}

// Each unit named with the time it took, one after another ("unit 1 at 50 min, unit 2 at 41", "the
// 1st unit took 90 minutes, the 2nd 76", "unit 10: 40 h; unit 20: 34 h"): the unit numbers and the
// times are two lists, where the capability takes both. Times in two units fill neither.
TEST(AskWrittenLists, EachUnitWithItsTime) {
  const Case kCases[] = {
      {"Fit a learning curve: unit 1 at 50 min, unit 2 at 41, unit 4 at 33 and unit 8 at 27.", "ie_learning_curve_fit",
       R"({"units": [1, 2, 4, 8], "times": [50, 41, 33, 27]})"},
      {"Learning curve fit please. Unit 3 took 72 hours, unit 6 took 61, unit 12 took 52 and unit 24 took 44.",
       "ie_learning_curve_fit", R"({"units": [3, 6, 12, 24], "times": [72, 61, 52, 44]})"},
      {"Fit the learning curve: the 1st unit took 90 minutes, the 2nd 76, the 4th 64 and the 8th 54.",
       "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8], "times": [90, 76, 64, 54]})"},
      {"Unit 10: 40 h; unit 20: 34 h; unit 40: 29 h. Fit a log-log learning curve.", "ie_learning_curve_fit",
       R"({"units": [10, 20, 40], "times": [40, 34, 29]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Value r = ask("Fit a learning curve: unit 1 took 50 min, unit 2 took 0.7 h and unit 4 took 33 min.");
  const Value* inputs = r.find("inputs");
  EXPECT_TRUE(!inputs || (!inputs->find("units") && !inputs->find("times"))) << qz::json::write(r);
}

// Each job named with its time and its due date, one after another ("job 1 takes 4 days and is due
// on day 9, job 2 ...", "job A 3 h due at hour 6, ...", "J1 5 days, due day 8; J2 ..."): the times and
// the due dates are two lists in the jobs' order. A job without its due date leaves both unread.
TEST(AskWrittenLists, EachJobWithItsTimeAndDueDate) {
  const Case kCases[] = {
      {"SPT order: job 1 takes 4 days and is due on day 9, job 2 takes 2 days and is due on day 5, job 3 takes 7 days "
       "and is due on day 15.",
       "ie_spt_sequence", R"({"processing_times": [4, 2, 7], "due_dates": [9, 5, 15]})"},
      {"Earliest due date: job A 3 h due at hour 6, job B 5 h due at hour 12, job C 1 h due at hour 4, job D 4 h due "
       "at hour 9. Maximum lateness?",
       "ie_edd_sequence", R"({"processing_times": [3, 5, 1, 4], "due_dates": [6, 12, 4, 9]})"},
      {"Moore's rule to minimise late jobs: J1 5 days, due day 8; J2 3 days, due day 6; J3 6 days, due day 14; J4 2 "
       "days, due day 9.",
       "ie_moore_hodgson", R"({"processing_times": [5, 3, 6, 2], "due_dates": [8, 6, 14, 9]})"},
      {"EDD sequence: job 1 needs 6 hours and is due in 10, job 2 needs 2 hours and is due in 5, job 3 needs 4 hours and "
       "is due in 14.",
       "ie_edd_sequence", R"({"processing_times": [6, 2, 4], "due_dates": [10, 5, 14]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Value r = ask("EDD sequence: job 1 takes 4 days and is due on day 9, job 2 takes 2 days, job 3 takes 7 days and "
                      "is due on day 15.");
  const Value* inputs = r.find("inputs");
  EXPECT_TRUE(!inputs || !inputs->find("due_dates")) << qz::json::write(r);
  EXPECT_NE(r.find("outcome")->text(), "SOLVED");
}

// Price tiers written as ranges of quantities ("$7.60 from 400 to 999", "$24 each for 100 to 299"):
// each tier starts at its range's first quantity, where each range ends one before the next tier.
// Ranges with a gap between them fill neither list.
TEST(AskWrittenLists, PriceBreaksAsRanges) {
  const Case kCases[] = {
      {"All-units discount: $8.00 a unit below 400, $7.60 from 400 to 999 and $7.30 from 1,000 up. Demand 9,000 a "
       "year, ordering cost $60, holding cost 25% of the price a year. Best order quantity?",
       "ie_eoq_quantity_discount",
       R"({"demand": 9000, "order_cost": 60, "holding_rate": 0.25, "break_quantities": [0, 400, 1000],
           "unit_prices": [8, 7.6, 7.3]})"},
      {"Quantity discount EOQ, demand 3,000 a year, order cost $45, holding 20% of price a year: $25 each below 100, "
       "$24 each for 100 to 299 and $23 each for 300 or more.",
       "ie_eoq_quantity_discount",
       R"({"demand": 3000, "order_cost": 45, "holding_rate": 0.2, "break_quantities": [0, 100, 300],
           "unit_prices": [25, 24, 23]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Value r = ask(
      "All-units discount: $8.00 a unit below 400, $7.60 from 400 to 799 and $7.30 from 1,000 up. Demand 9,000 a year, "
      "ordering cost $60, holding cost 25% of the price a year. Best order quantity?");
  const Value* inputs = r.find("inputs");
  EXPECT_TRUE(!inputs || (!inputs->find("break_quantities") && !inputs->find("unit_prices"))) << qz::json::write(r);
}

// The period a forecast asks for, written as a label after data whose periods are labelled ("from
// 2018 to 2023", "weeks 1 to 6") or counted ("the last 5 months"): the periods after the last one,
// where the capability takes how many periods ahead, formed and named; where it forecasts only the
// next period, that period's label is no value left unplaced.
TEST(AskWrittenLists, PeriodLabelsAsAHorizon) {
  const Case kCases[] = {
      {"Yearly demand from 2018 to 2023 was 120, 132, 141, 150, 163 and 171. Using a linear trend, what is the forecast "
       "for 2025?",
       "ie_linear_trend_forecast", R"({"data": [120, 132, 141, 150, 163, 171], "horizon": 2})"},
      {"Linear trend of weekly sales for weeks 1 to 6: 20, 24, 27, 31, 33 and 38. What is the forecast for week 9?",
       "ie_linear_trend_forecast", R"({"data": [20, 24, 27, 31, 33, 38], "horizon": 3})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  for (const Case& c : kCases)
    EXPECT_NE(text_of(ask(c.question).find("message")).find("horizon = "), std::string::npos) << c.question;
  const Value next =
      ask("A 3-period moving average of sales over the last 5 months, 410, 430, 425, 445 and 460: what is the forecast "
          "for month 6?");
  EXPECT_EQ(text_of(next.find("message")).find("month 6"), std::string::npos) << qz::json::write(next);
  // A period further on than the capability forecasts stays named.
  const Value later =
      ask("A 3-period moving average of sales over the last 5 months, 410, 430, 425, 445 and 460: what is the forecast "
          "for month 8?");
  EXPECT_NE(text_of(later.find("message")).find("month 8"), std::string::npos) << qz::json::write(later);
}

// Price breaks in words: each tier's price and the quantity it starts at, the first "under" or
// "below" a quantity (a tier from 0). Breaks that do not join up, or that "over" leaves unclear,
// fill neither list.
TEST(AskWrittenLists, PriceBreaksInWords) {
  const Case kCases[] = {
      {"EOQ with quantity discounts: demand 4,000 a year, ordering cost $60, holding cost 25% of the price a year. The "
       "unit price is $12 below 200 units, $11.40 from 200 and $11 from 800 units.",
       "ie_eoq_quantity_discount",
       R"({"demand": 4000, "order_cost": 60, "holding_rate": 0.25, "break_quantities": [0, 200, 800],
           "unit_prices": [12, 11.4, 11]})"},
      {"Quantity discount EOQ, demand 2,500 a year, order cost $50, holding 20% of price a year: $8 a unit under 300, "
       "$7.60 a unit from 300 and $7.20 a unit from 1,000 up.",
       "ie_eoq_quantity_discount",
       R"({"demand": 2500, "order_cost": 50, "holding_rate": 0.2, "break_quantities": [0, 300, 1000],
           "unit_prices": [8, 7.6, 7.2]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kUnclear[] = {
      {"Quantity discount EOQ, demand 2,500 a year, order cost $50, holding 20% of price a year: $8 a unit under 300, "
       "$7.60 a unit from 400 and $7.20 a unit from 1,000 up.",
       "ie_eoq_quantity_discount", R"({"demand": 2500, "order_cost": 50, "holding_rate": 0.2})"},
      {"Quantity discount EOQ, demand 2,500 a year, order cost $50, holding 20% of price a year: $8 a unit up to 300, "
       "$7.60 a unit over 300 and $7.20 a unit over 1,000.",
       "ie_eoq_quantity_discount", R"({"demand": 2500, "order_cost": 50, "holding_rate": 0.2})"},
  };
  for (const Case& c : kUnclear) {
    const Value r = ask(c.question);
    const Value* inputs = r.find("inputs");
    EXPECT_TRUE(!inputs || (!inputs->find("break_quantities") && !inputs->find("unit_prices"))) << c.question;
  }
}

// Rows of a table, each led or followed by its label: the row noun of the input's meaning and the
// row's number ("site 1 scores ...", "year 2: ...", "... in stage 1"), or a year for rows of years.
TEST(AskWrittenLists, RowsOfATableByTheirLabels) {
  const Case kCases[] = {
      {"Factor rating with weights 0.5, 0.3 and 0.2: site 1 scores 7, 8, 6; site 2 scores 9, 6, 8.", "ie_factor_rating",
       R"({"weights": [0.5, 0.3, 0.2], "scores": [[7, 8, 6], [9, 6, 8]]})"},
      {"Seasonal index from two years of quarterly sales: year 1: 30, 50, 70, 40; year 2: 34, 56, 74, 46.",
       "ie_seasonal_index", R"({"data": [[30, 50, 70, 40], [34, 56, 74, 46]]})"},
      {"Seasonal indices of quarterly demand 2021: 80, 60, 90, 110; 2022: 88, 64, 98, 120.", "ie_seasonal_index",
       R"({"data": [[80, 60, 90, 110], [88, 64, 98, 120]]})"},
      {"Seasonal indices, two years by quarter: year 1 = 12, 18, 25, 15 and year 2 = 14, 20, 27, 17.", "ie_seasonal_index",
       R"({"data": [[12, 18, 25, 15], [14, 20, 27, 17]]})"},
      {"Series-parallel system reliability: 0.9 and 0.8 in stage 1, 0.95 and 0.9 in stage 2.",
       "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 0.8], [0.95, 0.9]]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Rows led by the row noun and a capital letter in order ("site A scores ...; site B ...; site C
// ..."), the later rows by the letter alone or with the noun. Letters out of order, or rows of
// unequal length, fill no table.
TEST(AskWrittenLists, RowsOfATableByTheirLetters) {
  const Case kCases[] = {
      {"Factor weights: cost 0.5, labour 0.3, access 0.2. Site A scores 80, 70, 60; site B 60, 90, 85; site C 75, 75, "
       "70. Which site wins?",
       "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[80, 70, 60], [60, 90, 85], [75, 75, 70]]})"},
      {"Location weights 0.6 and 0.4. Site A: 7, 9; site B: 8, 6. Best site by factor rating?", "ie_factor_rating",
       R"({"weights": [0.6, 0.4], "scores": [[7, 9], [8, 6]]})"},
      {"Weights 0.4, 0.35 and 0.25. Scores for site A are 70, 85, 60, for site B 80, 65, 75. Factor rating?",
       "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[70, 85, 60], [80, 65, 75]]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kOthers[] = {
      {"Factor rating with weights 0.5 and 0.5. Site B scores 7, 9; site A 8, 6.", "ie_factor_rating",
       R"({"weights": [0.5, 0.5]})"},
      {"Factor rating with weights 0.5 and 0.5. Site A scores 7, 9; site B 8, 6, 5.", "ie_factor_rating",
       R"({"weights": [0.5, 0.5]})"},
  };
  EXPECT_EQ(failed_cases(kOthers, std::size(kOthers)), 0u);
}

// Rows written in words, each its label and the units it holds: a count in words and one value
// "each" ("stage 1 has three valves in parallel at 0.85 each"), a single unit ("stage 2 is a single
// motor at 0.97"), or the values themselves. A count of several with one value and no "each" says
// no row.
TEST(AskWrittenLists, RowsOfUnitsInWords) {
  const Case kCases[] = {
      {"Series-parallel reliability: stage 1 has three identical valves in parallel at 0.85 each, stage 2 is one motor "
       "at 0.97, stage 3 is two drives at 0.9 each in parallel.",
       "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.85, 0.85, 0.85], [0.97], [0.9, 0.9]]})"},
      {"Stage 1: two redundant fans, 0.8 each. Stage 2: a single heater, 0.95. The stages are in series and the fans in "
       "parallel; what is the series-parallel system reliability?",
       "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.8, 0.8], [0.95]]})"},
      {"Series-parallel reliability: stage 1 holds two boards rated 0.9 and 0.85 in parallel; stage 2 is a single "
       "sensor rated 0.99.",
       "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 0.85], [0.99]]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kOthers[] = {
      {"Series-parallel reliability: stage 1 is two pumps at 0.9; stage 2 is one valve at 0.95.",
       "ie_series_parallel_reliability", R"({})"},
      {"Series-parallel reliability: stage 1 is three pumps at 0.9 each and stage 2 holds two valves rated 0.95 and "
       "0.9 and 0.8.",
       "ie_series_parallel_reliability", R"({})"},
  };
  EXPECT_EQ(failed_cases(kOthers, std::size(kOthers)), 0u);
}

// Precedence written in words, and the numbers that name tasks rather than give values.
TEST(AskWrittenLists, PrecedenceInWords) {
  const Case kCases[] = {
      {"Largest candidate rule with cycle time 12 and task times 5, 4, 6, 3; task 1 precedes 2 and 3, 2 and 3 both "
       "precede 4.",
       "ie_largest_candidate_rule",
       R"({"cycle_time": 12, "task_times": [5, 4, 6, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
      {"Ranked positional weight with a cycle time of 10: task times 6, 2, 5 and 4; 1 comes before 2, 2 must finish "
       "before 3 and 4.",
       "ie_ranked_positional_weight",
       R"({"cycle_time": 10, "task_times": [6, 2, 5, 4], "precedence": [[1, 2], [2, 3], [2, 4]]})"},
      {"Ranked positional weight, cycle time 9: tasks 1 to 4 take 3, 5, 4 and 2 minutes; 1 must precede 2, 1 precedes 3, "
       "2 and 3 precede 4.",
       "ie_ranked_positional_weight",
       R"({"cycle_time": 9, "task_times": [3, 5, 4, 2], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
      {"Largest candidate rule, cycle time 8: task times 2, 4, 3 and 5; 1 before 2, 1 before 3, and 2 and 3 before 4.",
       "ie_largest_candidate_rule",
       R"({"cycle_time": 8, "task_times": [2, 4, 3, 5], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
      {"Ranked positional weight with cycle time 7 and task times 3, 2, 4; task 3 can start only after 1 and 2.",
       "ie_ranked_positional_weight", R"({"cycle_time": 7, "task_times": [3, 2, 4], "precedence": [[1, 3], [2, 3]]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Precedence written with arrows ("1->2, 1->3", "2 -> 4", "3→5") and relations between items named by
// the letters that label their times ("A = 2, B = 4, ...; A comes before B and C"): letters stand
// for the items in the order of the alphabet where the question labels its values with them; a
// letter that labels no value names no item.
TEST(AskWrittenLists, PrecedenceInArrowsAndLetters) {
  const Case kCases[] = {
      {"Largest candidate rule, cycle time 10 min. Task times 4, 3, 5, 2 and 6 min; precedence 1->2, 1->3, 2->4, "
       "3->4, 4->5.",
       "ie_largest_candidate_rule",
       R"({"cycle_time": 10, "task_times": [4, 3, 5, 2, 6], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]]})"},
      {"Ranked positional weight with a cycle of 15: element times 8, 6, 5 and 9; 1 -> 2, 1 -> 3, 2 -> 4, 3 -> 4.",
       "ie_ranked_positional_weight",
       R"({"cycle_time": 15, "task_times": [8, 6, 5, 9], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
      {"Cycle time 7 minutes, task times 2, 5, 3 minutes, 1→2 and 2→3. Balance by the largest candidate rule.",
       "ie_largest_candidate_rule", R"({"cycle_time": 7, "task_times": [2, 5, 3], "precedence": [[1, 2], [2, 3]]})"},
      {"Task times (min): A = 2, B = 4, C = 3, D = 1. A comes before B and C; B and C precede D. Cycle time 6 min, "
       "largest candidate rule.",
       "ie_largest_candidate_rule",
       R"({"cycle_time": 6, "task_times": [2, 4, 3, 1], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
      {"Ranked positional weight, cycle time 12. Element times: A 5, B 7, C 4, D 6. A->B, A->C, B->D, C->D.",
       "ie_ranked_positional_weight",
       R"({"cycle_time": 12, "task_times": [5, 7, 4, 6], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  // Letters that label no value, or a relation of numbers beside one of letters: no item is named.
  const Case kOthers[] = {
      {"Largest candidate rule with cycle time 9 and task times 3, 5, 2; A comes before B and C.",
       "ie_largest_candidate_rule", R"({"cycle_time": 9, "task_times": [3, 5, 2]})"},
  };
  EXPECT_EQ(failed_cases(kOthers, std::size(kOthers)), 0u);
}

// Items numbered one by one with their values ("task 1 = 4, task 2 = 3, ...", "element 1 takes 0.5
// min, element 2 0.7 min, ...", "component 1 = 0.98, ..."): the numbers run from 1 in order and name
// the items; the values are the list the items' noun names. Items out of order or in two units are
// no list.
TEST(AskWrittenLists, ItemsNumberedOneByOne) {
  const Case kCases[] = {
      {"Largest candidate rule with a 10-minute cycle: task 1 = 4, task 2 = 3, task 3 = 5, task 4 = 2 (minutes); 1 "
       "precedes 2 and 3, 2 and 3 precede 4.",
       "ie_largest_candidate_rule",
       R"({"cycle_time": 10, "task_times": [4, 3, 5, 2], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4]]})"},
      {"Line efficiency: element 1 takes 0.5 min, element 2 0.7 min, element 3 0.4 min, element 4 0.6 min; 3 "
       "stations and a cycle time of 0.8 min.",
       "ie_line_efficiency", R"({"task_times": [0.5, 0.7, 0.4, 0.6], "stations": 3, "cycle_time": 0.8})"},
      {"What is the reliability of a series system with component 1 = 0.98, component 2 = 0.95 and component 3 = 0.99?",
       "ie_series_reliability", R"({"reliabilities": [0.98, 0.95, 0.99]})"},
      {"Mean flow time by SPT: order 1 = 6, order 2 = 2, order 3 = 8, order 4 = 3 days.", "ie_spt_sequence",
       R"({"processing_times": [6, 2, 8, 3]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const Case kOthers[] = {
      {"Line efficiency with 3 stations and a cycle time of 9 min: task 1 = 4 min, task 3 = 5 min, task 2 = 3 min.",
       "ie_line_efficiency", R"({"stations": 3, "cycle_time": 9})"},
      {"Line efficiency with 3 stations and a cycle time of 9 min: task 1 = 4 min, task 2 = 90 s, task 3 = 5 min.",
       "ie_line_efficiency", R"({"stations": 3, "cycle_time": 9})"},
  };
  EXPECT_EQ(failed_cases(kOthers, std::size(kOthers)), 0u);
  // Items named by capital letters in the alphabet's order ("job A", "job B", ...).
  const Case kLettered[] = {
      {"ABC classification by annual usage value: item A = $12,000, item B = $3,500, item C = $48,000, item D = $900.",
       "ie_abc_classification", R"({"annual_values": [12000, 3500, 48000, 900]})"},
      {"Series system with part A = 0.99, part B = 0.97 and part C = 0.98. What is its reliability?",
       "ie_series_reliability", R"({"reliabilities": [0.99, 0.97, 0.98]})"},
      {"Yearly fixed costs are site A 250000, site B 180000 and site C 310000. What is the fixed cost of the cheapest "
       "site by location cost-volume analysis?",
       "ie_location_cost_volume", R"({"fixed_costs": [250000, 180000, 310000]})"},
  };
  EXPECT_EQ(failed_cases(kLettered, std::size(kLettered)), 0u);
}

// Pairs written under a header that names each place ("(actual, forecast): (120, 118), (131, 125),
// ..."): the first numbers are the list the first name names, the second the other's, in either
// order.
TEST(AskWrittenLists, PairsUnderAHeaderOfNames) {
  const Case kCases[] = {
      {"(actual, forecast) by month: (120, 118), (131, 125), (127, 130), (140, 134). What is the MAD?",
       "ie_forecast_errors", R"({"actual": [120, 131, 127, 140], "forecast": [118, 125, 130, 134]})"},
      {"Forecast errors from these (forecast, actual) pairs: (200, 210), (205, 198), (210, 222).", "ie_forecast_errors",
       R"({"forecast": [200, 205, 210], "actual": [210, 198, 222]})"},
      {"Fit a learning curve to (units, times): (1, 50), (2, 41), (4, 34), (8, 28).", "ie_learning_curve_fit",
       R"({"units": [1, 2, 4, 8], "times": [50, 41, 34, 28]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Numbers that name a list's items or count them ("tasks 1 to 4", "from 2020 to 2023", "these 5
// items") are no values: nothing is left unread.
TEST(AskWrittenLists, NumbersThatNameTheItems) {
  const char* const kQuestions[] = {
      ("Ranked positional weight, cycle time 9: tasks 1 to 4 take 3, 5, 4 and 2 minutes; 1 must precede 2, 1 precedes 3, "
       "2 and 3 precede 4."),
      "Largest candidate rule with cycle time 10: tasks 1-3 take 4, 6 and 5 minutes; 1 precedes 2 and 3.",
      "Linear trend projection of sales from 2020 to 2023: 50, 56, 61 and 67.",
      "ABC classification of these 5 items by annual usage value: $9,000, $1,500, $600, $12,000 and $300.",
  };
  size_t failed = 0;
  for (const char* q : kQuestions) {
    const Value r = ask(q);
    const std::string message = text_of(r.find("message"));
    if (message.find("placed in no input") == std::string::npos && message.find("is not read as a number") == std::string::npos)
      continue;
    ++failed;
    ADD_FAILURE() << q << "\n  " << message;
  }
  std::printf("questions %zu, failed %zu\n", std::size(kQuestions), failed);
}

// Lists written with white space alone between their items, three items or more, after a label or
// a noun.
TEST(AskWrittenLists, ListsWrittenWithSpacesAlone) {
  const Case kCases[] = {
      {"Weekly demand 18 22 19 25 21. Use a 3-week moving average to forecast next week.", "ie_moving_average_forecast",
       R"({"data": [18, 22, 19, 25, 21], "periods": 3})"},
      {"Forecast 60 62 65 70, actual 58 66 61 73. What is the MAD?", "ie_forecast_errors",
       R"({"actual": [58, 66, 61, 73], "forecast": [60, 62, 65, 70]})"},
      {"Exponential smoothing with alpha 0.3 on monthly sales of 1.2 1.5 1.4 1.8: what is the next forecast?",
       "ie_exponential_smoothing", R"({"data": [1.2, 1.5, 1.4, 1.8], "alpha": 0.3})"},
      {"Fit a learning curve: units 1 2 4 8 took 50 41 33 27 hours.", "ie_learning_curve_fit",
       R"({"units": [1, 2, 4, 8], "times": [50, 41, 33, 27]})"},
      {"Series reliability of components with reliabilities 0.97 0.95 0.99.", "ie_series_reliability",
       R"({"reliabilities": [0.97, 0.95, 0.99]})"},
      {"Least squares trend on yearly sales 1200 1350 1280 1420 1390: forecast next year.", "ie_linear_trend_forecast",
       R"({"data": [1200, 1350, 1280, 1420, 1390]})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// Lists with a "/" set off by spaces between their items, three items or more; two numbers so
// written may be a ratio, and fill no list.
TEST(AskWrittenLists, ListsWrittenWithSlashes) {
  const Case kCases[] = {
      {"Monthly demand was 2,400 / 2,650 / 2,510 / 2,780. Use a 3-month moving average to forecast next month.",
       "ie_moving_average_forecast", R"({"data": [2400, 2650, 2510, 2780], "periods": 3})"},
      {"Reliabilities of the components in series: 0.97 / 0.95 / 0.99. System reliability?", "ie_series_reliability",
       R"({"reliabilities": [0.97, 0.95, 0.99]})"},
      {"Components in series with reliabilities 0.97 / 0.95. System reliability?", "ie_series_reliability",
       R"({"reliabilities": [0.97, 0.95]})", false},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

}  // namespace
}  // namespace ask_written_lists_test
}  // namespace ie
