// The scheduling capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the values their descriptions quote (JSON int or float as published,
// self-check residual 0), each refusal as "{capability name}: {text}.". Then the shared cores
// called directly (job checks, sequence measures, Johnson's order and the makespans), the
// refusals that the engine's own input checks never let through, the 500-job limits and the size
// limit of the flow-shop matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/scheduling/scheduling.h"
#include "py/builtins.h"

using namespace ie;
using namespace ie::testing;

namespace scheduling_solve_test {
namespace {

// Each row holds a capability key, its JSON input and the expected "name=value" texts. In the
// first row the SPT order 2, 3, 6, 8, 9 gives completion times 2, 5, 11, 19 and 28, which add up
// to 65. The mean flow time is 65 / 5 = 13.0, the average number of jobs in the system 65 / 28 =
// 2.32142857143 and the utilization 28 / 65 = 0.430769230769. Job numbers in the answers start at
// 1.
const std::vector<SolvedCase>& solved_cases() {
  static const std::vector<SolvedCase> cases = {
      {"ie_spt_sequence", R"({"processing_times": [6, 2, 8, 3, 9]})",
       {"sequence=[2,4,1,3,5]", "mean_flow_time=13.0", "makespan=28.0", "average_jobs_in_system=2.32142857143", "utilization=0.430769230769"}},
      {"ie_spt_sequence", R"({"processing_times": [4, 7, 2, 5], "due_dates": [10, 15, 5, 12]})",
       {"sequence=[3,1,4,2]", "mean_flow_time=9.25", "makespan=18.0", "average_jobs_in_system=2.05555555556", "utilization=0.486486486486", "total_tardiness=3.0", "mean_tardiness=0.75", "max_tardiness=3.0", "max_lateness=3.0", "tardy_jobs=1"}},
      {"ie_spt_sequence", R"({"processing_times": [6, 3, 8, 3, 9]})",
       {"sequence=[2,4,1,3,5]", "mean_flow_time=14.0", "makespan=29.0", "average_jobs_in_system=2.41379310345", "utilization=0.414285714286"}},
      {"ie_spt_sequence", R"({"processing_times": [5], "due_dates": [3]})",
       {"sequence=[1]", "mean_flow_time=5.0", "makespan=5.0", "average_jobs_in_system=1.0", "utilization=1.0", "total_tardiness=2.0", "mean_tardiness=2.0", "max_tardiness=2.0", "max_lateness=2.0", "tardy_jobs=1"}},
      {"ie_spt_sequence", R"({"processing_times": [4, 7, 2, 5], "due_dates": [100, 150, 50, 120]})",
       {"sequence=[3,1,4,2]", "mean_flow_time=9.25", "makespan=18.0", "average_jobs_in_system=2.05555555556", "utilization=0.486486486486", "total_tardiness=0.0", "mean_tardiness=0.0", "max_tardiness=0.0", "max_lateness=-48.0", "tardy_jobs=0"}},
      {"ie_spt_sequence", R"({"processing_times": [2, 3], "due_dates": [2, 0]})",
       {"sequence=[1,2]", "mean_flow_time=3.5", "makespan=5.0", "average_jobs_in_system=1.4", "utilization=0.714285714286", "total_tardiness=5.0", "mean_tardiness=2.5", "max_tardiness=5.0", "max_lateness=5.0", "tardy_jobs=1"}},
      {"ie_moore_hodgson", R"({"processing_times": [4, 3, 2, 5, 6], "due_dates": [5, 6, 8, 10, 12]})",
       {"number_late=2", "late_jobs=[1,5]", "on_time_jobs=[2,3,4]", "sequence=[2,3,4,1,5]"}},
      {"ie_moore_hodgson", R"({"processing_times": [2, 6, 3, 4, 5, 1], "due_dates": [3, 8, 9, 10, 12, 14]})",
       {"number_late=2", "late_jobs=[2,5]", "on_time_jobs=[1,3,4,6]", "sequence=[1,3,4,6,2,5]"}},
      {"ie_moore_hodgson", R"({"processing_times": [3, 3, 3], "due_dates": [4, 4, 4]})",
       {"number_late=2", "late_jobs=[1,2]", "on_time_jobs=[3]", "sequence=[3,1,2]"}},
      {"ie_moore_hodgson", R"({"processing_times": [4, 4, 2, 5, 6], "due_dates": [5, 6, 8, 10, 12]})",
       {"number_late=2", "late_jobs=[1,4]", "on_time_jobs=[2,3,5]", "sequence=[2,3,5,1,4]"}},
      {"ie_moore_hodgson", R"({"processing_times": [9, 8, 1], "due_dates": [3, 1, 20]})",
       {"number_late=2", "late_jobs=[1,2]", "on_time_jobs=[3]", "sequence=[3,1,2]"}},
      {"ie_moore_hodgson", R"({"processing_times": [1], "due_dates": [0]})",
       {"number_late=1", "late_jobs=[1]", "on_time_jobs=[]", "sequence=[1]"}},
      {"ie_moore_hodgson", R"({"processing_times": [2, 1, 3], "due_dates": [10, 1, 6]})",
       {"number_late=0", "late_jobs=[]", "on_time_jobs=[2,3,1]", "sequence=[2,3,1]"}},
      {"ie_edd_sequence", R"({"processing_times": [4, 7, 2, 5], "due_dates": [10, 15, 5, 12]})",
       {"sequence=[3,1,4,2]", "mean_flow_time=9.25", "makespan=18.0", "average_jobs_in_system=2.05555555556", "utilization=0.486486486486", "total_tardiness=3.0", "mean_tardiness=0.75", "max_tardiness=3.0", "max_lateness=3.0", "tardy_jobs=1"}},
      {"ie_edd_sequence", R"({"processing_times": [3, 6, 2, 8, 4], "due_dates": [8, 20, 5, 18, 12]})",
       {"sequence=[3,1,5,4,2]", "mean_flow_time=11.2", "makespan=23.0", "average_jobs_in_system=2.4347826087", "utilization=0.410714285714", "total_tardiness=3.0", "mean_tardiness=0.6", "max_tardiness=3.0", "max_lateness=3.0", "tardy_jobs=1"}},
      {"ie_edd_sequence", R"({"processing_times": [5, 1], "due_dates": [4, 4]})",
       {"sequence=[1,2]", "mean_flow_time=5.5", "makespan=6.0", "average_jobs_in_system=1.83333333333", "utilization=0.545454545455", "total_tardiness=3.0", "mean_tardiness=1.5", "max_tardiness=2.0", "max_lateness=2.0", "tardy_jobs=2"}},
      {"ie_dispatching_rule", R"({"processing_times": [6, 2, 8, 3, 9], "due_dates": [8, 6, 18, 15, 23], "rule": "fcfs"})",
       {"sequence=[1,2,3,4,5]", "mean_flow_time=15.4", "makespan=28.0", "average_jobs_in_system=2.75", "utilization=0.363636363636", "total_tardiness=11.0", "mean_tardiness=2.2", "max_tardiness=5.0", "max_lateness=5.0", "tardy_jobs=3"}},
      {"ie_dispatching_rule", R"({"processing_times": [6, 2, 8, 3, 9], "due_dates": [8, 6, 18, 15, 23], "rule": "cr"})",
       {"sequence=[1,3,5,2,4]", "mean_flow_time=19.2", "makespan=28.0", "average_jobs_in_system=3.42857142857", "utilization=0.291666666667", "total_tardiness=32.0", "mean_tardiness=6.4", "max_tardiness=19.0", "max_lateness=19.0", "tardy_jobs=2"}},
      {"ie_dispatching_rule", R"({"processing_times": [6, 2, 8, 3, 9], "due_dates": [8, 6, 18, 15, 23], "rule": "spt"})",
       {"sequence=[2,4,1,3,5]", "mean_flow_time=13.0", "makespan=28.0", "average_jobs_in_system=2.32142857143", "utilization=0.430769230769", "total_tardiness=9.0", "mean_tardiness=1.8", "max_tardiness=5.0", "max_lateness=5.0", "tardy_jobs=3"}},
      {"ie_dispatching_rule", R"({"processing_times": [6, 2, 8, 3, 9], "due_dates": [8, 6, 18, 15, 23], "rule": "lpt"})",
       {"sequence=[5,3,1,4,2]", "mean_flow_time=20.6", "makespan=28.0", "average_jobs_in_system=3.67857142857", "utilization=0.271844660194", "total_tardiness=48.0", "mean_tardiness=9.6", "max_tardiness=22.0", "max_lateness=22.0", "tardy_jobs=3"}},
      {"ie_dispatching_rule", R"({"processing_times": [6, 2, 8, 3, 9], "due_dates": [8, 6, 18, 15, 23], "rule": "edd"})",
       {"sequence=[2,1,4,3,5]", "mean_flow_time=13.6", "makespan=28.0", "average_jobs_in_system=2.42857142857", "utilization=0.411764705882", "total_tardiness=6.0", "mean_tardiness=1.2", "max_tardiness=5.0", "max_lateness=5.0", "tardy_jobs=2"}},
      {"ie_dispatching_rule", R"({"processing_times": [3, 3, 1], "due_dates": [6, 3, 1], "rule": "lpt"})",
       {"sequence=[1,2,3]", "mean_flow_time=5.33333333333", "makespan=7.0", "average_jobs_in_system=2.28571428571", "utilization=0.4375", "total_tardiness=9.0", "mean_tardiness=3.0", "max_tardiness=6.0", "max_lateness=6.0", "tardy_jobs=2"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [5, 2, 1, 7, 6], "machine2_times": [2, 6, 2, 5, 3]})",
       {"sequence=[3,2,4,5,1]", "makespan=23.0", "idle_time_machine2=5.0"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [3, 6, 4, 8], "machine2_times": [7, 2, 5, 4]})",
       {"sequence=[1,3,4,2]", "makespan=23.0", "idle_time_machine2=5.0"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [2, 2, 3], "machine2_times": [2, 2, 1]})",
       {"sequence=[1,2,3]", "makespan=8.0", "idle_time_machine2=3.0"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [2, 2, 3], "machine2_times": [2, 5, 1]})",
       {"sequence=[1,2,3]", "makespan=10.0", "idle_time_machine2=2.0"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [4, 5, 6], "machine2_times": [1, 1, 1]})",
       {"sequence=[1,2,3]", "makespan=16.0", "idle_time_machine2=13.0"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [3], "machine2_times": [4]})",
       {"sequence=[1]", "makespan=7.0", "idle_time_machine2=3.0"}},
      {"ie_johnson_two_machine", R"({"machine1_times": [0, 0], "machine2_times": [0, 2]})",
       {"sequence=[1,2]", "makespan=2.0", "idle_time_machine2=0.0"}},
      {"ie_johnson_three_machine", R"({"machine1_times": [8, 10, 6, 7, 11], "machine2_times": [5, 6, 2, 3, 4], "machine3_times": [4, 9, 8, 6, 5]})",
       {"sequence=[3,2,1,4,5]", "makespan=51.0"}},
      {"ie_johnson_three_machine", R"({"machine1_times": [3, 8, 7, 4], "machine2_times": [4, 3, 2, 5], "machine3_times": [6, 7, 5, 11]})",
       {"sequence=[1,4,2,3]", "makespan=36.0"}},
      {"ie_johnson_three_machine", R"({"machine1_times": [5], "machine2_times": [2], "machine3_times": [1]})",
       {"sequence=[1]", "makespan=8.0"}},
      {"ie_flow_shop_makespan", R"({"times": [[5, 3, 6], [2, 7, 4], [4, 2, 5], [6, 4, 3]]})",
       {"makespan=27.0", "completion_times=[14.0,19.0,24.0,27.0]", "idle_time_last_machine=9.0"}},
      {"ie_flow_shop_makespan", R"({"times": [[3, 6], [5, 2], [1, 2]]})",
       {"makespan=13.0", "completion_times=[9.0,11.0,13.0]", "idle_time_last_machine=3.0"}},
      {"ie_flow_shop_makespan", R"({"times": [[4]]})",
       {"makespan=4.0", "completion_times=[4.0]", "idle_time_last_machine=0.0"}},
      {"ie_flow_shop_makespan", R"({"times": [[1], [2], [3]]})",
       {"makespan=6.0", "completion_times=[1.0,3.0,6.0]", "idle_time_last_machine=0.0"}},
      {"ie_flow_shop_makespan", R"({"times": [[0, 0], [0, 0]]})",
       {"makespan=0.0", "completion_times=[0.0,0.0]", "idle_time_last_machine=0.0"}},
  };
  // The Moore-Hodgson rows also fix the order of ties and lists. For times 3, 3, 3 all due at 4,
  // adding job 2 makes 6 > 4 and drops job 1, the lower of two equally long jobs; adding job 3
  // then drops job 2, leaving late_jobs=[1,2]. Late jobs are listed by job number, not in the
  // order they were dropped: with times 9, 8, 1 due at 3, 1, 20, job 2 is dropped before job 1,
  // yet the list reads [1,2]. On-time jobs stay in due-date order, and the late ones follow them
  // in the sequence.
  return cases;
}

// Several rows break more than one rule and so fix which refusal wins. An empty due_dates is
// reported as empty, not as a length mismatch with processing_times. For three machines, a missing
// time or a negative time is reported before Johnson's condition is tested, although the times 1,
// 2 and 5, 6 of the first two machines could not meet it through machine 1 either.
const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {"ie_spt_sequence", R"({"processing_times": [6, -2, 8]})",
       "Shortest processing time (SPT) sequence: every value of processing_times must be positive."},
      {"ie_moore_hodgson", R"({"processing_times": [4, 3, 0], "due_dates": [5, 6, 8]})",
       "Minimise the number of late jobs (Moore-Hodgson): every value of processing_times must be positive."},
      {"ie_spt_sequence", R"({"processing_times": [4, 7, 2], "due_dates": [10, 15]})",
       "Shortest processing time (SPT) sequence: processing_times and due_dates must have the same number of values."},
      {"ie_moore_hodgson", R"({"processing_times": [4, 7], "due_dates": [10, -1]})",
       "Minimise the number of late jobs (Moore-Hodgson): no value of due_dates may be negative."},
      {"ie_spt_sequence", R"({"processing_times": [4, 7], "due_dates": []})",
       "Shortest processing time (SPT) sequence: due_dates needs at least 1 value."},
      {"ie_spt_sequence", R"({"processing_times": []})",
       "Shortest processing time (SPT) sequence: processing_times needs at least 1 value."},
      {"ie_edd_sequence", R"({"processing_times": [4, 7, 2], "due_dates": [10, 15]})",
       "Earliest due date (EDD) sequence: processing_times and due_dates must have the same number of values."},
      {"ie_johnson_two_machine", R"({"machine1_times": [5, 2, 1], "machine2_times": [2, 6]})",
       "Johnson's rule (two machines): both machines need a time for every job."},
      {"ie_johnson_two_machine", R"({"machine1_times": [], "machine2_times": [2, 6]})",
       "Johnson's rule (two machines): machine1_times needs at least 1 value."},
      {"ie_johnson_two_machine", R"({"machine1_times": [1, 2], "machine2_times": [2, -6]})",
       "Johnson's rule (two machines): no value of machine2_times may be negative."},
      {"ie_johnson_three_machine", R"({"machine1_times": [1, 2], "machine2_times": [5, 6], "machine3_times": [1, 2]})",
       "Johnson's rule extended to three machines: Johnson's extension needs min(machine 1) >= max(machine 2) or min(machine 3) >= max(machine 2)."},
      {"ie_johnson_three_machine", R"({"machine1_times": [1, 2], "machine2_times": [5, 6], "machine3_times": [1]})",
       "Johnson's rule extended to three machines: every machine needs a time for every job."},
      {"ie_johnson_three_machine", R"({"machine1_times": [1, 2], "machine2_times": [5, 6], "machine3_times": [-1, 2]})",
       "Johnson's rule extended to three machines: no value of machine3_times may be negative."},
      {"ie_flow_shop_makespan", R"({"times": [[5, -3], [2, 7]]})",
       "Permutation flow shop makespan: processing times must not be negative."},
  };
  // The row that fails only Johnson's condition has min(machine 1) = 1, max(machine 2) = 6 and
  // min(machine 3) = 1. Neither 1 >= 6 holds, so it is refused; one of the two would have been
  // enough.
  return cases;
}

// These strings must match the procedures' keys exactly. The set also selects which documented
// questions are run, so a change to it changes the expected total of 142 below.
const std::set<std::string> kScheduling = {"ie_spt_sequence",        "ie_moore_hodgson",         "ie_edd_sequence",
                                           "ie_dispatching_rule",    "ie_johnson_two_machine",   "ie_johnson_three_machine",
                                           "ie_flow_shop_makespan"};

// A JSON list of n copies of x.
std::string repeated(double x, int n) {
  std::string s = "[";
  // The separator goes before each item but the first, and py_repr writes the number as a Python
  // float: repeated(2, 3) gives "[2.0, 2.0, 2.0]". With n = 0 the result is "[]".
  for (int i = 0; i < n; ++i) s += (i ? ", " : "") + qz::py_repr(F(x));
  return s + "]";
}

// n rows of `cols` copies of x, as a JSON matrix.
std::string matrix(double x, int rows, int cols) {
  std::string s = "[";
  // Each row is a complete list of its own: matrix(1, 2, 3) gives "[[1.0, 1.0, 1.0], [1.0, 1.0,
  // 1.0]]".
  for (int r = 0; r < rows; ++r) s += (r ? ", " : "") + repeated(x, cols);
  return s + "]";
}

}  // namespace

// The flow-shop row [[3, 6], [5, 2], [1, 2]] can be followed by hand. Machine 1 finishes the jobs
// at 3, 8 and 9. Machine 2 starts each job once both the job and the machine are free, so it
// finishes at 3 + 6 = 9, max(9, 8) + 2 = 11 and max(11, 9) + 2 = 13. Its idle time is 13 less its
// 10 units of work, or 3.0, and so includes the wait before the first job.
TEST(SchedulingSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(SchedulingSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(SchedulingSolve, DocumentedQuestions) {
  std::set<std::string> served;
  for (const Procedure* p : native_procedures())
    if (kScheduling.count(std::string(p->key))) served.insert(std::string(p->key));
  // kScheduling is both the filter of the loop and the expected result, so the comparison fails
  // when a listed key has no native procedure.
  EXPECT_EQ(served, kScheduling);
  // 14 questions and their 128 check variants, every one in the valid range.
  EXPECT_EQ(expect_documented_questions(kScheduling), 142);
}

// Refusals that the engine's input checks never let through (a non-finite number, an empty
// matrix or row, ragged rows, a rule outside the choices), called on the compute functions.
TEST(SchedulingSolve, RefusalsOfTheComputeFunctions) {
  // JSON has no way to write infinity, so these cases have to be passed as values directly. The
  // expected texts also lack the capability name that solve puts in front.
  const double inf = std::numeric_limits<double>::infinity();
  // Every value is tested for finiteness before any is tested for its sign.
  EXPECT_EQ(show(ie_spt_sequence(FL({1, -2, inf}), N())), "!Value(\"processing_times must be a finite number\")");
  EXPECT_EQ(show(ie_moore_hodgson(FL({1, 2}), FL({-1, inf}))), "!Value(\"due_dates must be a finite number\")");
  // A bare number in place of the list is refused with the text for an empty list.
  EXPECT_EQ(show(ie_spt_sequence(F(3.0), N())), "!Value(\"processing_times needs at least 1 value\")");
  // A bool is not taken as a number here, although Python itself treats True as the integer 1.
  EXPECT_EQ(show(ie_spt_sequence(L({B(true)}), N())), "!Value(\"processing_times must be a finite number\")");
  EXPECT_EQ(show(ie_dispatching_rule(FL({1, 2}), FL({1, 2}), S("random"))),
            "!Value(\"rule is one of fcfs, spt, lpt, edd, cr\")");
  // Rule names are matched with their case, so "SPT" is refused just like an unknown rule.
  EXPECT_EQ(show(ie_dispatching_rule(FL({1, 2}), FL({1, 2}), S("SPT"))),
            "!Value(\"rule is one of fcfs, spt, lpt, edd, cr\")");
  // The job checks come before the rule.
  EXPECT_EQ(show(ie_dispatching_rule(FL({1, 0}), FL({1, 2}), S("random"))),
            "!Value(\"every value of processing_times must be positive\")");
  // Machine 1's infinity is reported although machine 2 also holds a negative time.
  EXPECT_EQ(show(ie_johnson_two_machine(FL({1, inf}), FL({1, -2}))), "!Value(\"machine1_times must be a finite number\")");
  // A matrix with no rows and a matrix whose row is empty have separate refusals; the second one
  // names the column count it got.
  EXPECT_EQ(show(ie_flow_shop_makespan(L({}))), "!Value(\"times needs at least 1 row\")");
  EXPECT_EQ(show(ie_flow_shop_makespan(L({L({})}))), "!Value(\"times has the wrong number of columns: at least 1, got 0\")");
  EXPECT_EQ(show(ie_flow_shop_makespan(L({FL({1, 2}), FL({3})}))),
            "!Value(\"times must be rectangular (rows of equal length)\")");
  EXPECT_EQ(show(ie_flow_shop_makespan(L({FL({1, 2}), F(3.0)}))), "!Value(\"times must be a matrix (a list of rows)\")");
  // The infinity in the second row is reported before the negative time in the first, so
  // finiteness is tested over the whole matrix before any sign.
  EXPECT_EQ(show(ie_flow_shop_makespan(L({FL({1, -2}), FL({inf, 1})}))), "!Value(\"times must be a finite number\")");
}

// The rule "edd" of the dispatching rules computes exactly what the EDD sequence computes.
TEST(SchedulingSolve, EddRuleEqualsEddSequence) {
  // The fragments have no braces, so that the rule can be appended for the second call. The second
  // set brings in a tie (two jobs due at 4), a due date of 0 and a fractional one, so the two
  // capabilities have to agree on tie order as well.
  for (const char* jobs : {R"("processing_times": [4, 7, 2, 5], "due_dates": [10, 15, 5, 12])",
                           R"("processing_times": [5, 1, 3, 3], "due_dates": [4, 4, 0, 9.5])"}) {
    qz::Answer edd = solve_with("ie_edd_sequence", std::string("{") + jobs + "}");
    qz::Answer rule = solve_with("ie_dispatching_rule", std::string("{") + jobs + R"(, "rule": "edd"})");
    // Stops here with the message if the input is refused, so that two refusals cannot pass as
    // agreement.
    ASSERT_EQ(edd.outcome, "SOLVED") << edd.message;
    EXPECT_EQ(value_texts(edd), value_texts(rule));
  }
}

TEST(SchedulingSolve, JobSequencingCore) {
  // The jobs' check returns new float lists, the due dates None when none are given.
  EXPECT_EQ(show(check_jobs(L({I(4), F(7.5)}), N(), 500)), "([4.0, 7.5], None)");
  // A due date of 0 is accepted, as only negative ones are refused, and integers come back as
  // floats.
  EXPECT_EQ(show(check_jobs(FL({4, 7}), L({I(0), I(3)}), 500)), "([4.0, 7.0], [0.0, 3.0])");
  EXPECT_EQ(show(check_jobs(FL({4, 7}), FL({1}), 500)),
            "!Value(\"processing_times and due_dates must have the same number of values\")");
  // The EDD order of the quoted jobs; measures not yet rounded.
  qz::PyResult m = sequence_metrics(L({I(2), I(0), I(3), I(1)}), FL({4, 7, 2, 5}), FL({10, 15, 5, 12}));
  // Positions go in counted from 0 and come out as job numbers from 1, so 2, 0, 3, 1 becomes [3,
  // 1, 4, 2]. The completion times are 2, 6, 11 and 18, with sum 37: 37 / 4 = 9.25, 37 / 18 =
  // 2.0556 and 18 / 37 = 0.4865. Against the due dates 5, 10, 12 and 15 the lateness is -3, -4, -1
  // and 3, so one job is tardy by 3 and the mean tardiness is 3 / 4 = 0.75.
  EXPECT_EQ(show(m), "{'sequence': [3, 1, 4, 2], 'mean_flow_time': 9.25, 'makespan': 18.0, "
                     "'average_jobs_in_system': 2.0555555555555554, 'utilization': 0.4864864864864865, "
                     "'total_tardiness': 3.0, 'mean_tardiness': 0.75, 'max_tardiness': 3.0, "
                     "'max_lateness': 3.0, 'tardy_jobs': 1}");
  // A job finished exactly at its due date is not tardy.
  qz::PyResult on_time = sequence_metrics(L({I(0)}), FL({5}), FL({5}));
  EXPECT_EQ(show(on_time), "{'sequence': [1], 'mean_flow_time': 5.0, 'makespan': 5.0, "
                           "'average_jobs_in_system': 1.0, 'utilization': 1.0, 'total_tardiness': 0.0, "
                           "'mean_tardiness': 0.0, 'max_tardiness': 0.0, 'max_lateness': 0.0, 'tardy_jobs': 0}");
  // The core has no refusal text of its own for an empty sequence and ends in a division by zero.
  // The rule of at least one job therefore has to be enforced before it is called.
  EXPECT_EQ(show(sequence_metrics(L({}), FL({}), N())), "!ZeroDivision");
  // The order matters: it is the order in which the refusal above lists the choices.
  EXPECT_EQ(show(dispatch_rules()), "['fcfs', 'spt', 'lpt', 'edd', 'cr']");
  // Due dates come first and processing times second: 8 / 6 = 1.333 and 6 / 2 = 3.0. The lowest
  // ratio, the most urgent job, goes first in the "cr" sequence.
  EXPECT_EQ(show(critical_ratios(FL({8, 6}), FL({6, 2}))), "[1.3333333333333333, 3.0]");
}

TEST(SchedulingSolve, JohnsonCores) {
  // Johnson's rule takes the smallest remaining time and places its job at the front if the time
  // is on machine 1, at the back if it is on machine 2. Here 1 puts job 2 in front and 2 puts job
  // 1 next; on machine 2 the times 2, 3 and 5 fill the back with jobs 0, 4 and 3. Positions count
  // from 0, so this is the published [3,2,4,5,1].
  EXPECT_EQ(show(johnson_order(FL({5, 2, 1, 7, 6}), FL({2, 6, 2, 5, 3}))), "[2, 1, 3, 4, 0]");
  EXPECT_EQ(show(johnson_order(FL({3, 6, 4, 8}), FL({7, 2, 5, 4}))), "[0, 2, 3, 1]");
  // Job 0 needs 2 on both machines and is placed in the front group, as if machine 1 were shorter.
  // In the back group it would have come after job 1.
  EXPECT_EQ(show(johnson_order(FL({2, 2, 3}), FL({2, 5, 1}))), "[0, 1, 2]");
  // The three jobs tie at 1 on machine 2 and keep their job order. Filling the back with the
  // lowest job first would reverse them.
  EXPECT_EQ(show(johnson_order(FL({4, 5, 6}), FL({1, 1, 1}))), "[0, 1, 2]");
  // These are the pseudo times of the published three-machine example, machine 1 + machine 2 (8 +
  // 5 = 13 for the first job) and machine 2 + machine 3 (5 + 4 = 9). Only job 2 is shorter on the
  // first list, 8 against 10. The others follow by falling second time: 15, then the three tied at
  // 9 in job order.
  EXPECT_EQ(show(johnson_order(FL({13, 16, 8, 10, 15}), FL({9, 15, 10, 9, 9}))), "[2, 1, 0, 3, 4]");
  EXPECT_EQ(show(johnson_order(FL({}), FL({}))), "[]");
  // Lists of unequal length run into an index error here; the readable refusal for a missing time
  // comes from the capability, not from this core.
  EXPECT_EQ(show(johnson_order(FL({1, 2}), FL({1}))), "!Index");
  // Machine 1 finishes at 1, 3, 10, 16 and 21. Machine 2 starts each job at the later of that time
  // and its own previous finish, which gives 3, 9, 15, 19 and 23.
  EXPECT_EQ(show(makespan2(L({I(2), I(1), I(3), I(4), I(0)}), FL({5, 2, 1, 7, 6}), FL({2, 6, 2, 5, 3}))), "23.0");
  EXPECT_EQ(show(makespan2(L({}), FL({}), FL({}))), "0.0");
  // The same recurrence with a third machine: machine 1 finishes at 6, 16, 24, 31 and 42, machine
  // 2 at 8, 22, 29, 34 and 46, machine 3 at 16, 31, 35, 41 and 51.
  EXPECT_EQ(show(makespan3(L({I(2), I(1), I(0), I(3), I(4)}), FL({8, 10, 6, 7, 11}), FL({5, 6, 2, 3, 4}),
                           FL({4, 9, 8, 6, 5}))),
            "51.0");
  // Machine 3 starts at 3 + 4 = 7 and then never waits, so the makespan is 7 + 6 + 11 + 7 + 5 =
  // 36.
  EXPECT_EQ(show(makespan3(L({I(0), I(3), I(1), I(2)}), FL({3, 8, 7, 4}), FL({4, 3, 2, 5}), FL({6, 7, 5, 11}))),
            "36.0");
}

// 500 jobs are the limit of every job list.
TEST(SchedulingSolve, JobLimits) {
  // The limit is inclusive: 500 jobs are solved and 501 refused.
  EXPECT_EQ(solve_with("ie_spt_sequence", R"({"processing_times": )" + repeated(1.5, 500) + "}").outcome, "SOLVED");
  EXPECT_EQ(solve_with("ie_spt_sequence", R"({"processing_times": )" + repeated(1.5, 501) + "}").message,
            "Shortest processing time (SPT) sequence: processing_times takes at most 500 values.");
  // The two lists also differ in length, 1 against 501, but the size limit is reported first and
  // names the list that is too long.
  EXPECT_EQ(solve_with("ie_moore_hodgson", R"({"processing_times": [1], "due_dates": )" + repeated(1, 501) + "}").message,
            "Minimise the number of late jobs (Moore-Hodgson): due_dates takes at most 500 values.");
  EXPECT_EQ(solve_with("ie_johnson_two_machine",
                       R"({"machine1_times": )" + repeated(2, 500) + R"(, "machine2_times": )" + repeated(3, 500) + "}")
                .outcome,
            "SOLVED");
  EXPECT_EQ(solve_with("ie_johnson_three_machine", R"({"machine1_times": [1], "machine2_times": [1], "machine3_times": )" +
                                                       repeated(2, 501) + "}")
                .message,
            "Johnson's rule extended to three machines: machine3_times takes at most 500 values.");
}

// The flow-shop matrix is capped like the job lists: at most 500 jobs (rows) of at most 500
// machines, with a refusal that says so, so that one request cannot run for minutes.
TEST(SchedulingSolve, FlowShopMatrixSize) {
  qz::Answer largest = solve_with("ie_flow_shop_makespan", R"({"times": )" + matrix(1, 500, 500) + "}");
  ASSERT_EQ(largest.outcome, "SOLVED") << largest.message;
  // With unit times the makespan is the number of cells on the longest path through the matrix,
  // 500 + 500 - 1 = 999. Index 0 relies on makespan being the first output.
  EXPECT_EQ(value_texts(largest)[0], "makespan=999.0");
  // Rows and columns are limited separately, so each case goes over one limit while staying far
  // below the other.
  EXPECT_EQ(solve_with("ie_flow_shop_makespan", R"({"times": )" + matrix(1, 501, 2) + "}").message,
            "Permutation flow shop makespan: times takes at most 500 rows.");
  EXPECT_EQ(solve_with("ie_flow_shop_makespan", R"({"times": )" + matrix(1, 2, 501) + "}").message,
            "Permutation flow shop makespan: times takes at most 500 values in a row.");
  // The row count is refused before the values are looked at.
  EXPECT_EQ(show(ie_flow_shop_makespan(qz::py_list_new(std::vector<qz::PyValue>(501, L({S("x")}))))),
            "!Value(\"times takes at most 500 rows\")");
}

// Due dates on completion times that are sums of decimals: a job finishing on its due date is on
// time, whatever the rounding of the running sum (0.1 + 0.2 > 0.3), and its lateness is 0.0 rather
// than 5.6e-17; a job 0.1 late stays late. Expected values from exact decimal arithmetic.
TEST(SchedulingSolve, DueDatesMetExactlyAreMet) {
  // The rows list only the outputs that a wrong tie would change. In the EDD row with times 2.1,
  // 1.3, 0.5 the order is 2, 3, 1 and the jobs finish at 1.3, 1.8 and 3.9; the last is due at
  // exactly 3.9, so max_lateness is 0.0. The SPT row with times 0.2, 1.5, 0.1 appears twice: its
  // last job finishes at 1.8, on time when due at 1.8 and tardy by 0.1 when due at 1.7. Any
  // tolerance must stay well below such a real delay.
  const TieCase cases[] = {
      {"ie_moore_hodgson", R"({"processing_times": [0.1, 0.2], "due_dates": [0.1, 0.3]})",
       {"number_late=0", "late_jobs=[]", "on_time_jobs=[1,2]"}},
      {"ie_edd_sequence", R"({"processing_times": [0.1, 0.2], "due_dates": [0.1, 0.3]})",
       {"total_tardiness=0.0", "max_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_spt_sequence", R"({"processing_times": [0.1, 0.2], "due_dates": [0.1, 0.3]})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_spt_sequence", R"({"processing_times": [1.6, 0.4, 0.4, 2.5, 2.6], "due_dates": [2.4, 0.7, 0.8, 4.9, 7.5]})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_spt_sequence", R"({"processing_times": [1.7, 2.1, 0.6, 2.2], "due_dates": [2.3, 0.8, 2.5, 6.6]})",
       {"total_tardiness=3.6", "max_lateness=3.6", "tardy_jobs=1"}},
      {"ie_spt_sequence", R"({"processing_times": [0.2, 1.5, 0.1], "due_dates": [0.3, 1.8, 0.1]})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_spt_sequence", R"({"processing_times": [0.2, 1.5, 0.1], "due_dates": [0.3, 1.7, 0.1]})",
       {"total_tardiness=0.1", "max_lateness=0.1", "tardy_jobs=1"}},
      {"ie_edd_sequence", R"({"processing_times": [2.1, 1.3, 0.5], "due_dates": [3.9, 1.8, 2.0]})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_edd_sequence", R"({"processing_times": [0.8, 2.2, 2.8, 1.8], "due_dates": [0.8, 4.8, 7.6, 2.6]})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_edd_sequence", R"({"processing_times": [1.1, 1.4, 0.3], "due_dates": [1.4, 2.8, 0.3]})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_dispatching_rule", R"({"processing_times": [0.1, 0.2, 0.4], "due_dates": [0.1, 0.3, 0.6], "rule": "fcfs"})",
       {"total_tardiness=0.1", "max_lateness=0.1", "tardy_jobs=1"}},
      {"ie_dispatching_rule", R"({"processing_times": [0.1, 0.2, 0.4], "due_dates": [0.1, 0.3, 0.7], "rule": "fcfs"})",
       {"total_tardiness=0.0", "max_lateness=0.0", "tardy_jobs=0"}},
      {"ie_moore_hodgson", R"({"processing_times": [0.8, 2.2, 0.8], "due_dates": [1.4, 3.8, 1.6]})",
       {"number_late=0", "late_jobs=[]"}},
      {"ie_moore_hodgson", R"({"processing_times": [0.2, 1.5, 0.1], "due_dates": [0.3, 1.8, 0.1]})",
       {"number_late=0", "late_jobs=[]"}},
      {"ie_moore_hodgson", R"({"processing_times": [1.4, 2.1, 0.3, 2.5], "due_dates": [1.7, 3.8, 0.3, 2.0]})",
       {"number_late=1", "late_jobs=[4]"}},
      {"ie_moore_hodgson", R"({"processing_times": [0.2, 1.5, 0.1], "due_dates": [0.3, 1.7, 0.1]})",
       {"number_late=1", "late_jobs=[2]"}},
  };
  // In Moore-Hodgson a wrong tie would change which jobs are dropped, not just a measure. With
  // times 1.4, 2.1, 0.3, 2.5, jobs 3 and 1 finish at 0.3 and 1.7, both exactly on time. Job 4
  // would finish at 4.2 against 2.0 and is dropped as the longest, and job 2 then finishes at 1.7
  // + 2.1 = 3.8, its due date. Only job 4 may be late.
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// Critical ratios and Johnson's pseudo times equal in exact arithmetic (0.3/0.1 beside 3/1,
// 0.6/0.2 beside 21/7, 0.39 + 0.035 beside 0.365 + 0.06) tie, and the lower job goes first, as in
// the same problem in whole numbers. Expected sequences from exact fractions of the decimals.
TEST(SchedulingSolve, KeysEqualInExactArithmeticTie) {
  // In double arithmetic 0.3 / 0.1 is 2.9999999999999996, just below 3, so a plain comparison
  // would put job 2 first. The order shows in the results: in [1,2] job 2 finishes at 1.1 against
  // its due date 0.3, hence tardy_jobs=1, while [2,1] would have no tardy job. The rows in whole
  // numbers repeat a problem scaled up and must give the same sequence.
  const TieCase cases[] = {
      {"ie_dispatching_rule", R"({"processing_times": [1, 0.1], "due_dates": [3, 0.3], "rule": "cr"})",
       {"sequence=[1,2]", "tardy_jobs=1"}},
      {"ie_dispatching_rule", R"({"processing_times": [10, 1], "due_dates": [30, 3], "rule": "cr"})",
       {"sequence=[1,2]", "tardy_jobs=1"}},
      {"ie_dispatching_rule", R"({"processing_times": [0.09, 0.33], "due_dates": [0.9, 3.3], "rule": "cr"})",
       {"sequence=[1,2]"}},
      {"ie_dispatching_rule",
       R"({"processing_times": [0.1, 7.0, 0.2, 0.3, 0.1, 0.2], "due_dates": [0.15, 21.0, 2.0, 4.0, 2.0, 0.6], "rule": "cr"})",
       {"sequence=[1,2,6,3,4,5]"}},
      {"ie_dispatching_rule",
       R"({"processing_times": [1, 70, 2, 3, 1, 2], "due_dates": [1.5, 210, 20, 40, 20, 6], "rule": "cr"})",
       {"sequence=[1,2,6,3,4,5]"}},
      // Ratios apart in the 12th digit are not a tie: the smaller goes first.
      {"ie_dispatching_rule", R"({"processing_times": [1, 1], "due_dates": [3.00000000001, 3], "rule": "cr"})",
       {"sequence=[2,1]"}},
      {"ie_johnson_three_machine",
       R"({"machine1_times": [1.03, 0.39, 0.365, 0.335, 1.33], "machine2_times": [0.035, 0.035, 0.06, 0.33, 0.06],
           "machine3_times": [1.03, 0.39, 0.365, 0.335, 1.33]})",
       {"sequence=[2,3,4,1,5]", "makespan=4.84"}},
  };
  // In the three-machine row, machines 1 and 3 have equal times, so both pseudo times of a job are
  // equal: 1.065, 0.425, 0.425, 0.665 and 1.39. The jobs then go by rising pseudo time, and jobs 2
  // and 3 tie at 0.425 with the lower number first. The input just meets Johnson's condition, as
  // min(machine 1) = 0.335 >= max(machine 2) = 0.33.
  for (const TieCase& c : cases) expect_tie_decided(c);
}

}  // namespace scheduling_solve_test
