// The work-measurement capabilities end to end through the engine's solve: the worked examples,
// the documented questions and the values their descriptions quote (JSON int or float as
// published, self-check residual 0), each refusal as "{capability name}: {text}.", and the
// answers withheld at extreme magnitudes. Then the refusals that the engine's input checks never
// let through, the list limit, and the mended fault: a sample size never below its exact value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/work_measurement/work_measurement.h"

using namespace ie;
using namespace ie::testing;

namespace work_measurement_solve_test {
namespace {

const std::vector<SolvedCase>& solved_cases() {
  static const std::vector<SolvedCase> cases = {
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 0.95})",
       {"sample_size=246", "exact=245.853364524", "z=1.95996398454"}},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.1, "accuracy": 0.02, "confidence": 0.9})",
       {"sample_size=609", "exact=608.747277171", "z=1.64485362695"}},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.5, "accuracy": 1.001e-05, "confidence": 0.95})",
       {"sample_size=9584468531", "exact=9584468530.21", "z=1.95996398454"}},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 0.9999999999999998})",
       {"sample_size=4314", "exact=4313.37496476", "z=8.2095361516"}},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 0.9999999999999999})",
       {"sample_size=4401", "exact=4400.84814155", "z=8.29236107581"}},
      {"ie_time_study_sample_size", R"({"mean": 3, "sd": 0.5, "accuracy": 0.05, "confidence": 0.9999999999999999})",
       {"sample_size=765", "exact=764.036135685", "z=8.29236107581"}},
      // A size far below one observation still takes one.
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 1e-17})",
       {"sample_size=1", "exact=1.00530964915e-32", "z=1.25331413732e-17"}},
      {"ie_time_study_sample_size", R"({"mean": 3, "sd": 0.5, "accuracy": 0.05, "confidence": 0.95})",
       {"sample_size=43", "exact=42.6828757855", "z=1.95996398454"}},
      {"ie_time_study_sample_size", R"({"mean": 12, "sd": 2.2, "accuracy": 0.1, "confidence": 0.99})",
       {"sample_size=23", "exact=22.3006246868", "z=2.57582930355"}},
      {"ie_time_study_sample_size", R"({"mean": 1e300, "sd": 0.5, "accuracy": 1e-300, "confidence": 0.95})",
       {"sample_size=1", "exact=0.960364705174", "z=1.95996398454"}},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5, 4, 4.3, 4.5], "rating": 1.1, "allowance": 0.15, "basis": "job"})",
       {"standard_time=5.4395", "normal_time=4.73", "mean_observed_time=4.3"}},
      {"ie_standard_time", R"({"observed_times": [12, 11, 13, 12], "rating": 0.95, "allowance": 0.12, "basis": "shift"})",
       {"standard_time=12.9545454545", "normal_time=11.4", "mean_observed_time=12.0"}},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5], "rating": 1.1, "allowance": 0, "basis": "job"})",
       {"standard_time=4.785", "normal_time=4.785", "mean_observed_time=4.35"}},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5], "rating": 1.1, "allowance": 0, "basis": "shift"})",
       {"standard_time=4.785", "normal_time=4.785", "mean_observed_time=4.35"}},
      {"ie_standard_time", R"({"observed_times": [4.3], "rating": 1, "allowance": 0.1, "basis": "shift"})",
       {"standard_time=4.77777777778", "normal_time=4.3", "mean_observed_time=4.3"}},
      {"ie_oee", R"({"planned_time": 420, "downtime": 47, "ideal_cycle_time": 1, "total_count": 300, "good_count": 285})",
       {"oee=0.678571428571", "availability=0.888095238095", "performance=0.804289544236", "quality=0.95", "run_time=373.0"}},
      {"ie_oee", R"({"planned_time": 480, "downtime": 60, "ideal_cycle_time": 0.5, "total_count": 700, "good_count": 680})",
       {"oee=0.708333333333", "availability=0.875", "performance=0.833333333333", "quality=0.971428571429", "run_time=420.0"}},
      {"ie_oee", R"({"planned_time": 420, "downtime": 0, "ideal_cycle_time": 1, "total_count": 300, "good_count": 285})",
       {"oee=0.678571428571", "availability=1.0", "performance=0.714285714286", "quality=0.95", "run_time=420.0"}},
      {"ie_oee", R"({"planned_time": 420, "downtime": 47, "ideal_cycle_time": 1, "total_count": 300, "good_count": 0})",
       {"oee=0.0", "availability=0.888095238095", "performance=0.804289544236", "quality=0.0", "run_time=373.0"}},
      {"ie_oee", R"({"planned_time": 100, "downtime": 0, "ideal_cycle_time": 1, "total_count": 100, "good_count": 100})",
       {"oee=1.0", "availability=1.0", "performance=1.0", "quality=1.0", "run_time=100.0"}},
      {"ie_oee", R"({"planned_time": 100, "downtime": 0, "ideal_cycle_time": 1, "total_count": 100.0000001, "good_count": 100})",
       {"oee=1.0", "availability=1.0", "performance=1.000000001", "quality=0.999999999", "run_time=100.0"}},
      {"ie_oee", R"({"planned_time": 10, "downtime": 1, "ideal_cycle_time": 1.5, "total_count": 2.5, "good_count": 2.5})",
       {"oee=0.375", "availability=0.9", "performance=0.416666666667", "quality=1.0", "run_time=9.0"}},
  };
  return cases;
}

const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {"ie_work_sampling_sample_size", R"({"proportion": 1.2, "accuracy": 0.05, "confidence": 0.95})",
       "Work sampling sample size: proportion must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_work_sampling_sample_size", R"({"proportion": 1.2, "accuracy": 1.05, "confidence": 0.95})",
       "Work sampling sample size: proportion must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0, "confidence": 0.95})",
       "Work sampling sample size: accuracy must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 1})",
       "Work sampling sample size: confidence must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.5, "accuracy": 1e-160, "confidence": 0.95})",
       "INTERNAL"},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.5, "accuracy": 1e-300, "confidence": 0.95})",
       "INTERNAL"},
      {"ie_time_study_sample_size", R"({"mean": 3, "sd": 0.5, "accuracy": 1.5, "confidence": 0.95})",
       "Number of cycles to time in a time study: accuracy must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_time_study_sample_size", R"({"mean": 3, "sd": 0, "accuracy": 0.05, "confidence": 0.95})",
       "Number of cycles to time in a time study: sd must be positive."},
      {"ie_time_study_sample_size", R"({"mean": 0, "sd": 0, "accuracy": 0.05, "confidence": 0.95})",
       "Number of cycles to time in a time study: mean must be positive."},
      {"ie_time_study_sample_size", R"({"mean": 1e-300, "sd": 1e300, "accuracy": 0.5, "confidence": 0.95})",
       "INTERNAL"},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5], "rating": 1.1, "allowance": 1.5, "basis": "job"})",
       "Standard time from a time study: allowance must be at least 0 and below 1 (write 95% or 0.95)."},
      {"ie_standard_time", R"({"observed_times": [4.2, 0], "rating": 1.1, "allowance": 0.1, "basis": "job"})",
       "Standard time from a time study: every value of observed_times must be positive."},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5], "rating": 0, "allowance": 0.1, "basis": "job"})",
       "Standard time from a time study: rating must be positive."},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5], "rating": 1.1, "allowance": -1e-300, "basis": "job"})",
       "Standard time from a time study: allowance must be at least 0 and below 1 (write 95% or 0.95)."},
      {"ie_standard_time", R"({"observed_times": [4.2, 4.5], "rating": 1.1, "allowance": -0.1, "basis": "job"})",
       "Standard time from a time study: allowance must be at least 0 and below 1 (write 95% or 0.95)."},
      {"ie_standard_time", R"({"observed_times": [1.7e308, 1.7e308], "rating": 1.1, "allowance": 0.1, "basis": "job"})",
       "INTERNAL"},
      {"ie_oee", R"({"planned_time": 420, "downtime": 47, "ideal_cycle_time": 1, "total_count": 300, "good_count": 385})",
       "Overall equipment effectiveness (OEE): good count cannot exceed the total count."},
      {"ie_oee", R"({"planned_time": 420, "downtime": 420, "ideal_cycle_time": 1, "total_count": 300, "good_count": 285})",
       "Overall equipment effectiveness (OEE): downtime must be less than the planned time."},
      {"ie_oee", R"({"planned_time": 420, "downtime": 47, "ideal_cycle_time": 2, "total_count": 300, "good_count": 285})",
       "Overall equipment effectiveness (OEE): the count exceeds what the ideal cycle time allows in the run time."},
      {"ie_oee", R"({"planned_time": 0, "downtime": -1, "ideal_cycle_time": 1, "total_count": 1, "good_count": 1})",
       "Overall equipment effectiveness (OEE): planned_time must be positive."},
      {"ie_oee", R"({"planned_time": 10, "downtime": -1, "ideal_cycle_time": 1, "total_count": 1, "good_count": 1})",
       "Overall equipment effectiveness (OEE): downtime must not be negative."},
      {"ie_oee", R"({"planned_time": 10, "downtime": 1, "ideal_cycle_time": 0, "total_count": 1, "good_count": 1})",
       "Overall equipment effectiveness (OEE): ideal_cycle_time must be positive."},
      {"ie_oee", R"({"planned_time": 10, "downtime": 1, "ideal_cycle_time": 1, "total_count": 0, "good_count": 1})",
       "Overall equipment effectiveness (OEE): total_count must be positive."},
      {"ie_oee", R"({"planned_time": 10, "downtime": 1, "ideal_cycle_time": 1, "total_count": 2, "good_count": -1})",
       "Overall equipment effectiveness (OEE): good_count must not be negative."},
  };
  return cases;
}

const std::set<std::string> kWorkMeasurement = {"ie_work_sampling_sample_size", "ie_time_study_sample_size",
                                                "ie_standard_time", "ie_oee"};

}  // namespace

TEST(WorkMeasurementSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(WorkMeasurementSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(WorkMeasurementSolve, DocumentedQuestions) {
  std::set<std::string> served;
  for (const Procedure* p : native_procedures())
    if (kWorkMeasurement.count(std::string(p->key))) served.insert(std::string(p->key));
  EXPECT_EQ(served, kWorkMeasurement);
  // 8 questions and their 31 check variants, every one in the valid range.
  EXPECT_EQ(expect_documented_questions(kWorkMeasurement), 39);
}

// The exact work-sampling size 9584468530.21 lies within 1e-9 x n of a whole number; a purely
// relative tolerance would round it down to 9584468530, below what is needed. The answer is the
// next whole number, and across magnitudes the size is never below the exact value by more than
// rounding noise, nor a whole unit above it.
TEST(WorkMeasurementSolve, SampleSizeNeverBelowTheExactValue) {
  qz::Answer a = solve_with("ie_work_sampling_sample_size", R"({"proportion": 0.5, "accuracy": 1.001e-05, "confidence": 0.95})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(value_texts(a)[0], "sample_size=9584468531");
  EXPECT_EQ(value_texts(a)[1], "exact=9584468530.21");
  // The exact value computed here as the procedure computes it, before the rounding of the answer.
  const double z = qz::normal_dist_call("inv_cdf", F(0.975)).value().as_float();
  int checked = 0;
  for (double h = 1e-6; h < 0.5; h *= 1.0137) {
    for (double p : {0.5, 0.137, 0.02}) {
      const std::string inputs = R"({"proportion": )" + qz::py_repr(F(p)) + R"(, "accuracy": )" + qz::py_repr(F(h)) +
                                 R"(, "confidence": 0.95})";
      qz::Answer s = solve_with("ie_work_sampling_sample_size", inputs);
      ASSERT_EQ(s.outcome, "SOLVED") << inputs << " " << s.message;
      const double size = *s.values[0].value.as_double();
      const double exact = z * z * p * (1 - p) / (h * h);
      EXPECT_GE(size, exact - 1e-6) << inputs;
      EXPECT_LT(size, exact + 1) << inputs;
      ++checked;
    }
  }
  EXPECT_GT(checked, 2000);
}

// Refusals and failures of inputs that the engine's input checks never let through, or that
// only the compute functions show (the errors behind an INTERNAL_ERROR answer).
TEST(WorkMeasurementSolve, ComputeFunctions) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string basis = "!Value(\"basis is 'job' (allowance as a fraction of normal time) or 'shift' (of the workday)\")";
  EXPECT_EQ(show(ie_standard_time(FL({4.2}), F(1.1), F(0.1), S("Job"))), basis);
  EXPECT_EQ(show(ie_standard_time(FL({4.2}), F(1.1), F(0.1), I(1))), basis);
  EXPECT_EQ(show(ie_standard_time(FL({4.2, inf, -1}), F(1.1), F(0.1), S("job"))),
            "!Value(\"observed_times must be a finite number\")");
  EXPECT_EQ(show(ie_standard_time(FL({4.2}), B(true), F(0.1), S("job"))), "!Value(\"rating must be a finite number\")");
  EXPECT_EQ(show(ie_standard_time(FL({4.2}), F(1.0), F(-0.0), S("shift"))),
            "{'standard_time': 4.2, 'normal_time': 4.2, 'mean_observed_time': 4.2}");
  EXPECT_EQ(show(ie_oee(F(inf), F(0.0), F(1.0), F(1.0), F(1.0))), "!Value(\"planned_time must be a finite number\")");
  // h x h underflows to 0.0, or to a subnormal: n, formed apart from the exponents, is beyond
  // the float range, and its ceiling says so.
  EXPECT_EQ(show(ie_work_sampling_sample_size(F(0.5), F(1e-170), F(0.95))), "!Overflow");
  EXPECT_EQ(show(ie_work_sampling_sample_size(F(0.5), F(1e-155), F(0.95))), "!Overflow");
  EXPECT_EQ(show(ie_time_study_sample_size(F(1e-300), F(1e300), F(0.5), F(0.95))), "!Overflow");
  // s / m = 1e300 over h = 1e-30: n near 1e660 is past the float range (h m underflowing to 0 is
  // not met on the way).
  EXPECT_EQ(show(ie_time_study_sample_size(F(1e-300), F(1.0), F(1e-30), F(0.95))), "!Overflow");
  // A sample size past 2^53 is the exact count of the inputs as written (p = 1/2, h = 10^-12) and
  // the z shown, not the digits of a double passed off as one (960364705173531025997824).
  EXPECT_EQ(show(ie_work_sampling_sample_size(F(0.5), F(1e-12), F(0.95))),
            "{'sample_size': 960364705173531117275425, 'exact': 9.60364705174e+23, 'z': 1.95996398454}");
}

TEST(WorkMeasurementSolve, ObservedTimesLimit) {
  std::string times = "[";
  for (int i = 0; i < 10000; ++i) times += (i ? ", " : "") + std::to_string(1 + i % 7);
  qz::Answer largest =
      solve_with("ie_standard_time", R"({"observed_times": )" + times + R"(], "rating": 1.1, "allowance": 0.15, "basis": "job"})");
  ASSERT_EQ(largest.outcome, "SOLVED") << largest.message;
  EXPECT_EQ(solve_with("ie_standard_time", R"({"observed_times": )" + times + R"(, 2], "rating": 1.1, "allowance": 0.15, "basis": "job"})")
                .message,
            "Standard time from a time study: observed_times takes at most 10000 values.");
}

// z of a confidence near 1 from the tail (1 - c)/2 itself, not from 1 minus it (which moved z of
// 0.999999 in its 11th digit). Expected values from 90-digit decimal arithmetic (the quantile by
// bisection of the erf series), to 12 digits.
TEST(WorkMeasurementSolve, ConfidenceNearOneKeepsTheDigitsOfZ) {
  const TieCase cases[] = {
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 0.999999})",
       {"sample_size=1532", "exact=1531.40012652", "z=4.89163847569"}},
      {"ie_time_study_sample_size", R"({"mean": 10, "sd": 0.5, "accuracy": 0.05, "confidence": 0.999999})",
       {"sample_size=24", "exact=23.9281269769", "z=4.89163847569"}},
  };
  for (const TieCase& c : cases) expect_tie_decided(c);
}

}  // namespace work_measurement_solve_test
