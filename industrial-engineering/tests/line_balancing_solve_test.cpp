// The line-balancing capabilities end to end through the engine's solve: the worked examples,
// the documented questions and the values their descriptions quote (JSON int or float as
// published, self-check residual 0), each refusal as "{capability name}: {text}.". Then the
// precedence reader and the station filler called directly, the refusals that the engine's input
// checks never let through, and the task limits.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <iomanip>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/line_balancing/line_balancing.h"
#include "py/convert.h"

namespace line_balancing_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

const std::vector<SolvedCase>& solved_cases() {
  static const std::vector<SolvedCase> cases = {
      {"ie_takt_time", R"({"available_time": 480, "demand": 60, "total_task_time": 30})",
       {"cycle_time=8.0", "output_rate=0.125", "minimum_stations=4", "exact_stations=3.75"}},
      {"ie_takt_time", R"({"available_time": 450, "demand": 900})",
       {"cycle_time=0.5", "output_rate=2.0"}},
      {"ie_takt_time", R"({"available_time": 480, "demand": 60, "total_task_time": 24})",
       {"cycle_time=8.0", "output_rate=0.125", "minimum_stations=3", "exact_stations=3.0"}},
      {"ie_takt_time", R"({"available_time": 480, "demand": 60, "total_task_time": 24.000000001})",
       {"cycle_time=8.0", "output_rate=0.125", "minimum_stations=3", "exact_stations=3.00000000013"}},
      {"ie_takt_time", R"({"available_time": 480, "demand": 60, "total_task_time": 24.001})",
       {"cycle_time=8.0", "output_rate=0.125", "minimum_stations=4", "exact_stations=3.000125"}},
      {"ie_line_efficiency", R"({"task_times": [0.5, 1.2, 0.8, 0.4, 1, 0.6], "cycle_time": 1.5, "stations": 4})",
       {"efficiency=0.75", "balance_delay=0.25", "idle_time=1.5", "total_task_time=4.5", "minimum_stations=3"}},
      {"ie_line_efficiency", R"({"task_times": [45, 30, 50, 20, 35, 40], "cycle_time": 60, "stations": 5})",
       {"efficiency=0.733333333333", "balance_delay=0.266666666667", "idle_time=80.0", "total_task_time=220.0", "minimum_stations=4"}},
      {"ie_line_efficiency", R"({"task_times": [1.5], "cycle_time": 1.5, "stations": 1})",
       {"efficiency=1.0", "balance_delay=0.0", "idle_time=0.0", "total_task_time=1.5", "minimum_stations=1"}},
      {"ie_line_efficiency", R"({"task_times": [1, 2, 3], "cycle_time": 3, "stations": 2})",
       {"efficiency=1.0", "balance_delay=0.0", "idle_time=0.0", "total_task_time=6.0", "minimum_stations=2"}},
      {"ie_ranked_positional_weight", R"({"task_times": [2, 3, 4, 3, 6, 4, 2, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6], [6, 7], [7, 8]], "cycle_time": 10})",
       {"stations=3", "assignment=[1,1,1,2,2,3,3,3]", "station_times=[9.0,9.0,9.0]", "efficiency=0.9", "idle_time=3.0", "minimum_stations=3", "positional_weights=[27.0,15.0,19.0,12.0,15.0,9.0,5.0,3.0]"}},
      {"ie_ranked_positional_weight", R"({"task_times": [5, 3, 4, 3, 6, 1], "precedence": [[1, 3], [2, 3], [3, 4], [3, 5], [4, 6], [5, 6]], "cycle_time": 8})",
       {"stations=3", "assignment=[1,1,2,2,3,3]", "station_times=[8.0,7.0,7.0]", "efficiency=0.916666666667", "idle_time=2.0", "minimum_stations=3", "positional_weights=[19.0,17.0,14.0,4.0,7.0,1.0]"}},
      {"ie_largest_candidate_rule", R"({"task_times": [2, 3, 4, 3, 6, 4, 2, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6], [6, 7], [7, 8]], "cycle_time": 10})",
       {"stations=3", "assignment=[1,1,1,2,2,3,3,3]", "station_times=[9.0,9.0,9.0]", "efficiency=0.9", "idle_time=3.0", "minimum_stations=3"}},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4, 3, 6, 1], "precedence": [[1, 3], [2, 3], [3, 4], [3, 5], [4, 6], [5, 6]], "cycle_time": 8})",
       {"stations=3", "assignment=[1,1,2,2,3,3]", "station_times=[8.0,7.0,7.0]", "efficiency=0.916666666667", "idle_time=2.0", "minimum_stations=3"}},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4, 3, 6, 1], "precedence": [[1, 3], [1, 3], [2, 3], [3, 4], [3, 5], [4, 6], [5, 6]], "cycle_time": 8})",
       {"stations=3", "assignment=[1,1,2,2,3,3]", "station_times=[8.0,7.0,7.0]", "efficiency=0.916666666667", "idle_time=2.0", "minimum_stations=3"}},
      {"ie_ranked_positional_weight", R"({"task_times": [8, 8], "precedence": [[2, 1]], "cycle_time": 8})",
       {"stations=2", "assignment=[2,1]", "station_times=[8.0,8.0]", "efficiency=1.0", "idle_time=0.0", "minimum_stations=2", "positional_weights=[8.0,16.0]"}},
  };
  return cases;
}

const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {"ie_takt_time", R"({"available_time": 480, "demand": 0})",
       "Takt (cycle) time and minimum stations: demand must be positive."},
      {"ie_takt_time", R"({"available_time": 480, "demand": 60, "total_task_time": 0})",
       "Takt (cycle) time and minimum stations: total_task_time must be positive."},
      {"ie_takt_time", R"({"available_time": -1, "demand": 0})",
       "Takt (cycle) time and minimum stations: available_time must be positive."},
      {"ie_line_efficiency", R"({"task_times": [45, 30, 50, 20, 35, 40], "cycle_time": 60, "stations": 3})",
       "Line balance efficiency, balance delay and idle time: the stations cannot hold the total work at this cycle time."},
      {"ie_line_efficiency", R"({"task_times": [0.5, 2.2, 0.8], "cycle_time": 1.5, "stations": 4})",
       "Line balance efficiency, balance delay and idle time: every task must fit within the cycle time."},
      {"ie_line_efficiency", R"({"task_times": [1, 2, 3], "cycle_time": 3, "stations": 10001})",
       "Line balance efficiency, balance delay and idle time: stations must be at most 10000."},
      {"ie_line_efficiency", R"({"task_times": [1, 2, 3], "cycle_time": 3, "stations": 0})",
       "Line balance efficiency, balance delay and idle time: stations must be at least 1."},
      {"ie_line_efficiency", R"({"task_times": [1, 0, 3], "cycle_time": 3, "stations": 2})",
       "Line balance efficiency, balance delay and idle time: every value of task_times must be positive."},
      {"ie_ranked_positional_weight", R"({"task_times": [5, 3, 9], "precedence": [[1, 2], [2, 3]], "cycle_time": 8})",
       "Line balancing by ranked positional weight: every task must fit within the cycle time."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4], "precedence": [[1, 2], [2, 3], [3, 1]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: the precedence relations contain a cycle."},
      {"ie_largest_candidate_rule", R"({"task_times": [5], "precedence": [[1, 2]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: task_times needs at least 2 values."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 0], "precedence": [[1, 2]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: every value of task_times must be positive."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4], "precedence": [[2, 2]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: each precedence row [a, b] names two different task numbers (a before b)."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4], "precedence": [[0, 1]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: each precedence row [a, b] names two different task numbers (a before b)."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4], "precedence": [[1, 9]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: each precedence row [a, b] names two different task numbers (a before b)."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4], "precedence": [[1.5, 2]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: each precedence row [a, b] names two different task numbers (a before b)."},
      {"ie_largest_candidate_rule", R"({"task_times": [5, 3, 4], "precedence": [[1, 2, 3]], "cycle_time": 8})",
       "Line balancing by the largest candidate rule: precedence must have 2 columns."},
      {"ie_ranked_positional_weight", R"({"task_times": [5, 3, 4], "precedence": [[1, 2], [2, 1], [1, 4]], "cycle_time": 8})",
       "Line balancing by ranked positional weight: each precedence row [a, b] names two different task numbers (a before b)."},
      {"ie_ranked_positional_weight", R"({"task_times": [2, 3, 4, 3, 6, 4, 2, 3], "precedence": [[2, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6], [6, 7], [7, 8]], "cycle_time": 10})",
       "Line balancing by ranked positional weight: each precedence row [a, b] names two different task numbers (a before b)."},
  };
  return cases;
}

const std::set<std::string> kLineBalancing = {"ie_takt_time", "ie_line_efficiency", "ie_ranked_positional_weight",
                                              "ie_largest_candidate_rule"};

// The rows [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6], [6, 7], [7, 8]].
qz::PyValue eight_task_rows() {
  return L({FL({1, 2}), FL({1, 3}), FL({2, 4}), FL({3, 5}), FL({4, 6}), FL({5, 6}), FL({6, 7}), FL({7, 8})});
}

// A JSON list of the task times 1, 2, ..., n (each at most n) and the chain 1 -> 2 -> ... -> n.
std::string chain_request(int n) {
  std::string times = "[", rows = "[";
  for (int i = 1; i <= n; ++i) times += (i > 1 ? ", " : "") + std::to_string(i);
  for (int i = 1; i < n; ++i) rows += (i > 1 ? ", [" : "[") + std::to_string(i) + ", " + std::to_string(i + 1) + "]";
  return R"({"task_times": )" + times + R"(], "precedence": )" + rows + R"(], "cycle_time": )" + std::to_string(n) + "}";
}

}  // namespace

TEST(LineBalancingSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(LineBalancingSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(LineBalancingSolve, DocumentedQuestions) {
  std::set<std::string> served;
  for (const Procedure* p : native_procedures())
    if (kLineBalancing.count(std::string(p->key))) served.insert(std::string(p->key));
  EXPECT_EQ(served, kLineBalancing);
  // 8 questions and their 65 check variants, every one in the valid range.
  EXPECT_EQ(expect_documented_questions(kLineBalancing), 73);
}

TEST(LineBalancingSolve, PrecedenceReader) {
  EXPECT_EQ(show(parse_precedence(I(8), eight_task_rows())), "[[], [0], [0], [1], [2], [3, 4], [5], [6]]");
  // A repeated row counts once.
  EXPECT_EQ(show(parse_precedence(I(3), L({FL({1, 3}), FL({1, 3}), FL({2, 3})}))), "[[], [], [0, 1]]");
  const std::string malformed = "!Value(\"each precedence row [a, b] names two different task numbers (a before b)\")";
  for (const std::vector<double>& row : std::vector<std::vector<double>>{{2, 2}, {0, 1}, {1, 9}, {1.5, 2}, {2, 1.5}})
    EXPECT_EQ(show(parse_precedence(I(8), L({FL({1, 2}), FL(row)}))), malformed);
  EXPECT_EQ(show(parse_precedence(I(3), L({FL({1, 2}), FL({2, 3}), FL({3, 1})}))),
            "!Value(\"the precedence relations contain a cycle\")");
  // Every row is read before the cycle test: a bad row after a cycle is what is reported.
  EXPECT_EQ(show(parse_precedence(I(3), L({FL({1, 2}), FL({2, 1}), FL({3, 3})}))), malformed);
  // No relations at all: every task is free.
  EXPECT_EQ(show(parse_precedence(I(3), L({}))), "[[], [], []]");
  EXPECT_EQ(show(parse_precedence(I(3), L({FL({1, 2, 3})}))), "!Value(\"precedence must have 2 columns\")");
  EXPECT_EQ(show(parse_precedence(I(3), L({FL({1, 2}), FL({3})}))),
            "!Value(\"precedence must be rectangular (rows of equal length)\")");
  EXPECT_EQ(show(parse_precedence(I(3), L({FL({1, std::numeric_limits<double>::quiet_NaN()})}))),
            "!Value(\"precedence must be a finite number\")");
}

TEST(LineBalancingSolve, StationFiller) {
  qz::PyValue preds = parse_precedence(I(8), eight_task_rows()).value();
  qz::PyValue times = FL({2, 3, 4, 3, 6, 4, 2, 3});
  qz::PyValue priority = L({I(2), I(5), I(7), I(4), I(8), I(6), I(1), I(3)});
  // Station 1 takes tasks 1, 3 and 2: task 5 becomes eligible after task 3 but does not fit.
  EXPECT_EQ(show(assign_stations(times, preds, F(10.0), priority)),
            "{'stations': 3, 'assignment': [1, 1, 1, 2, 2, 3, 3, 3], 'station_times': [9.0, 9.0, 9.0], "
            "'efficiency': 0.9, 'idle_time': 3.0, 'minimum_stations': 3}");
  // A task that fits no empty station ends the filling with a refusal instead of opening empty
  // stations without end.
  EXPECT_EQ(show(assign_stations(FL({2, 12}), L({L({}), L({})}), F(10.0), L({I(1), I(2)}))),
            "!Value(\"a task does not fit in the cycle time\")");
  EXPECT_EQ(show(assign_stations(FL({}), L({}), F(10.0), L({}))), "!ZeroDivision");
  // A task time equal to the cycle time fits an empty station exactly; a load may pass the cycle
  // time by the relative tolerance 1e-12 only.
  EXPECT_EQ(show(assign_stations(FL({10, 2e-11, 1e-11}), L({L({}), L({}), L({})}), F(10.0), L({I(3), I(2), I(1)}))),
            "{'stations': 2, 'assignment': [1, 2, 1], 'station_times': [10.00000000001, 2e-11], "
            "'efficiency': 0.5000000000014999, 'idle_time': 9.99999999997, 'minimum_stations': 1}");
}

// Tasks with no precedence relations make a line to balance: every task is free, so both
// heuristics fill stations by their priority alone. Times 2, 3, 4, 3, 6, 4, 2, 3 with cycle time
// 10: task 5 (6) and task 3 (4) fill station 1, tasks 6, 2 and 4 station 2, tasks 8, 1 and 7
// station 3 (7 of 10); efficiency 27 / 30 = 0.9. A positional weight is then the task's own time.
TEST(LineBalancingSolve, NoPrecedenceRelationsBalanceTheLine) {
  const std::string balanced = R"(["stations=3","assignment=[3,2,1,2,1,2,3,3]","station_times=[10.0,10.0,7.0]",)"
                               R"("efficiency=0.9","idle_time=3.0","minimum_stations=3")";
  for (const char* key : {"ie_largest_candidate_rule", "ie_ranked_positional_weight"}) {
    for (const char* precedence : {"[]", "\"[]\"", "\" [ ] \"", "[[]]"}) {
      SCOPED_TRACE(std::string(key) + " precedence " + precedence);
      const std::string inputs =
          std::string(R"({"task_times":[2, 3, 4, 3, 6, 4, 2, 3],"cycle_time":10,"precedence":)") + precedence + "}";
      const qz::Answer a = ie::testing::solve_with(key, inputs);
      ASSERT_EQ(a.outcome, "SOLVED") << a.message;
      std::vector<std::string> values = ie::testing::value_texts(a);
      std::string shown = "[";
      for (size_t i = 0; i < 6 && i < values.size(); ++i) shown += (i ? ",\"" : "\"") + values[i] + "\"";
      EXPECT_EQ(shown + "]", balanced + "]");
      if (std::string(key) == "ie_ranked_positional_weight") {
        EXPECT_EQ(values.back(), "positional_weights=[2.0,3.0,4.0,3.0,6.0,4.0,2.0,3.0]");
      }
    }
  }
  EXPECT_EQ(show(ie_largest_candidate_rule(FL({5, 3}), L({}), F(8.0))),
            "{'stations': 1, 'assignment': [1, 1], 'station_times': [8.0], 'efficiency': 1.0, 'idle_time': 0.0, "
            "'minimum_stations': 1}");
}

// Refusals that the engine's input checks never let through, called on the compute functions.
TEST(LineBalancingSolve, RefusalsOfTheComputeFunctions) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(show(ie_largest_candidate_rule(FL({5, 3}), L({L({})}), F(8.0))),
            "!Value(\"precedence must have 2 columns\")");
  EXPECT_EQ(show(ie_ranked_positional_weight(FL({5, inf}), L({FL({1, 2})}), F(8.0))),
            "!Value(\"task_times must be a finite number\")");
  EXPECT_EQ(show(ie_line_efficiency(FL({1, 2}), F(3.0), F(2.5))), "!Value(\"stations must be a whole number\")");
  EXPECT_EQ(show(ie_takt_time(F(inf), F(1.0), N())), "!Value(\"available_time must be a finite number\")");
  // The tasks and the cycle time are checked before the precedence rows.
  EXPECT_EQ(show(ie_largest_candidate_rule(FL({5, 9}), L({}), F(8.0))),
            "!Value(\"every task must fit within the cycle time\")");
}

TEST(LineBalancingSolve, TaskLimits) {
  // 300 tasks in a chain whose times add up to more than one station each.
  qz::Answer largest = solve_with("ie_ranked_positional_weight", chain_request(300));
  ASSERT_EQ(largest.outcome, "SOLVED") << largest.message;
  EXPECT_EQ(value_texts(largest)[0], "stations=194");
  EXPECT_EQ(solve_with("ie_largest_candidate_rule", chain_request(300)).outcome, "SOLVED");
  EXPECT_EQ(solve_with("ie_largest_candidate_rule", chain_request(301)).message,
            "Line balancing by the largest candidate rule: task_times takes at most 300 values.");
  std::string thousand = "[";
  for (int i = 0; i < 1000; ++i) thousand += (i ? ", " : "") + std::string("0.5");
  EXPECT_EQ(solve_with("ie_line_efficiency", R"({"task_times": )" + thousand + R"(], "cycle_time": 1, "stations": 500})").outcome,
            "SOLVED");
  EXPECT_EQ(solve_with("ie_line_efficiency", R"({"task_times": )" + thousand + R"(, 0.5], "cycle_time": 1, "stations": 500})").message,
            "Line balance efficiency, balance delay and idle time: task_times takes at most 1000 values.");
}

// Task times that fill the stations exactly (2.6 + 4.6 = 7.2 in decimals) leave no idle time and
// no balance delay: 0.0, not the 8.9e-16 or -2.2e-16 that the rounded sums would show.
TEST(LineBalancingSolve, StationsFilledExactlyHaveNoIdleTime) {
  const TieCase cases[] = {
      {"ie_line_efficiency", R"({"task_times": [0.1, 0.2], "cycle_time": 0.3, "stations": 1})",
       {"efficiency=1.0", "balance_delay=0.0", "idle_time=0.0", "minimum_stations=1"}},
      {"ie_line_efficiency", R"({"task_times": [0.1, 0.2], "cycle_time": 0.4, "stations": 1})",
       {"balance_delay=0.25", "idle_time=0.1"}},
      {"ie_largest_candidate_rule", R"({"task_times": [2.6, 4.6], "precedence": [[1, 2]], "cycle_time": 7.2})",
       {"stations=1", "efficiency=1.0", "idle_time=0.0"}},
      {"ie_ranked_positional_weight", R"({"task_times": [0.2, 4.1, 0.4], "precedence": [[1, 2], [1, 3]], "cycle_time": 4.7})",
       {"stations=1", "efficiency=1.0", "idle_time=0.0"}},
  };
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// Idle time and balance delay decided by one difference: nonzero together (a delay of 2.6e-10 is
// no longer 0.0 beside an idle time of 0.0025), 0.0 together within rounding (1.8e-9 of 18.09),
// and each from the decimals typed, exactly: the float sum of 9.8e6 would move the idle time of
// 0.0025 in its 7th digit, and 0.5000005 lies 5e-18 above its rounding boundary. Expected values
// from exact fractions of the decimals (Python's fractions), to 12 digits.
TEST(LineBalancingSolve, IdleTimeAndBalanceDelayFromOneDifference) {
  const TieCase cases[] = {
      {"ie_line_efficiency", R"({"task_times": [4889499.999, 4889499.9985], "cycle_time": 9779000, "stations": 1})",
       {"efficiency=0.999999999744", "balance_delay=2.55649861949e-10", "idle_time=0.0025"}},
      {"ie_line_efficiency", R"({"task_times": [2539320.0, 4104175.522, 99.3, 8170000.0], "cycle_time": 14813609.6356, "stations": 1})",
       {"efficiency=0.999999000001", "balance_delay=9.99999349544e-7", "idle_time=14.8136"}},
      {"ie_line_efficiency", R"({"task_times": [0.0107716], "cycle_time": 0.0107716107716, "stations": 2})",
       {"efficiency=0.4999995", "balance_delay=0.5000005", "idle_time=0.0107716215432"}},
      {"ie_line_efficiency", R"({"task_times": [4, 5, 3], "cycle_time": 6, "stations": 3})",
       {"efficiency=0.666666666667", "balance_delay=0.333333333333", "idle_time=6.0"}},
      {"ie_line_efficiency", R"({"task_times": [18.087076924], "cycle_time": 18.0870769258, "stations": 1})",
       {"balance_delay=0.0", "idle_time=0.0"}},
      // The heuristics' idle time is the same difference (from the float sum it read 0.00250000040978).
      {"ie_largest_candidate_rule", R"({"task_times": [4889499.999, 4889499.9985], "precedence": [], "cycle_time": 9779000})",
       {"stations=1", "idle_time=0.0025"}},
      {"ie_ranked_positional_weight", R"({"task_times": [4889499.999, 4889499.9985], "precedence": [], "cycle_time": 9779000})",
       {"stations=1", "idle_time=0.0025"}},
      {"ie_largest_candidate_rule", R"({"task_times": [0.1, 0.2, 0.3], "precedence": [[1, 2]], "cycle_time": 0.3})",
       {"stations=2", "idle_time=0.0"}},
  };
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// Positional weights that are equal in exact arithmetic (0.1 + 0.2 beside 0.3, 0.06 + 0.01 beside
// 0.07) tie, and the lower task ranks first, as in the same problem in whole numbers; the largest
// candidate rule ranks the times as typed. Expected assignments from exact fractions.
TEST(LineBalancingSolve, PositionalWeightsEqualInExactArithmeticTie) {
  const TieCase cases[] = {
      {"ie_ranked_positional_weight", R"({"task_times": [0.3, 0.1, 0.2], "precedence": [[2, 3]], "cycle_time": 0.35})",
       {"assignment=[1,2,2]", "positional_weights=[0.3,0.3,0.2]"}},
      {"ie_ranked_positional_weight", R"({"task_times": [3, 1, 2], "precedence": [[2, 3]], "cycle_time": 3.5})",
       {"assignment=[1,2,2]", "positional_weights=[3.0,3.0,2.0]"}},
      {"ie_ranked_positional_weight", R"({"task_times": [0.001, 0.06, 0.07, 0.01], "precedence": [[2, 4]], "cycle_time": 0.07})",
       {"assignment=[3,1,2,1]"}},
      {"ie_ranked_positional_weight",
       R"({"task_times": [0.1, 0.09, 0.07, 0.005, 0.02, 0.001], "precedence": [[1, 2], [1, 3], [3, 5]], "cycle_time": 0.15})",
       {"assignment=[1,2,3,1,3,1]"}},
  };
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// The idle time's exact difference takes whole task times and cycles as the integers they are:
// past 2^53 a float would move them to a neighbour (9007199254740993 to ...992) and the idle time
// by a unit or more. Expected values are the exact differences, each a double here.
TEST(LineBalancingSolve, ExactIdleTakesWholeNumbersExactly) {
  using qz::PyValue;
  const PyValue big = qz::py_int_from_bigint(mpz_class("1000000000000000000000001"));
  struct Case {
    PyValue N, C;
    std::vector<PyValue> t;
    double idle;
  };
  const Case cases[] = {
      {I(1), F(1e16), {I(9007199254740993), I(1)}, 992800745259006.0},
      {I(1), I(9007199254740995), {I(3), I(1)}, 9007199254740991.0},
      {I(2), I(9007199254740993), {I(9007199254740993), I(1)}, 9007199254740992.0},
      {I(1), big, {qz::py_int_from_bigint(mpz_class("1000000000000000000000000")), F(0.25)}, 0.75},
  };
  int wrong = 0;
  for (const Case& c : cases) {
    auto idle = exact_idle(c.N, c.C, qz::py_list_new(c.t));
    ASSERT_TRUE(idle.is_ok());
    const double got = qz::py_float(idle.value().idle_time).value();
    if (got != c.idle) {
      ++wrong;
      ADD_FAILURE() << "idle time " << std::setprecision(17) << got << ", expected " << c.idle;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << std::size(cases);
}

}  // namespace line_balancing_solve_test
