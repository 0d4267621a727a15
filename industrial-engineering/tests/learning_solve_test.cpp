// The learning-curve capabilities end to end through the engine's solve: the worked examples,
// the documented questions and the edge cases give their values (JSON int or float as published,
// self-check residual 0), and each refusal reads "{capability name}: {text}.". Then the compute
// functions called with runtime values directly and the two mended faults: the cumulative-average
// unit time at large counts (where total(N) - total(N - 1) cancels its digits), and the fit's
// test of equal unit numbers (on the numbers, not on a centred sum of their logarithms).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/common/families.h"
#include "procedures/common/finish.h"
#include "procedures/learning/learning.h"
#include "py/arith.h"
#include "py/subscript.h"
#include "py/text.h"

namespace learning_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

const std::vector<SolvedCase>& solved_cases() {
  static const std::vector<SolvedCase> cases = {
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.8, "unit": 8})",
       {"unit_time=51.2", "exponent=-0.321928094887"}},
      {"ie_learning_curve_unit", R"({"first_unit_time": 50, "learning_rate": 0.85, "unit": 10})",
       {"unit_time=29.1410201163", "exponent=-0.234465253637"}},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 1, "unit": 8})",
       {"unit_time=100.0", "exponent=0.0"}},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.8, "unit": 1})",
       {"unit_time=100.0", "exponent=-0.321928094887"}},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.8, "unit": 1000000000000})",
       {"unit_time=0.013704489465", "exponent=-0.321928094887"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 8})",
       {"total_time=534.591353327", "average_time=66.8239191659", "last_unit_time=51.2"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 60, "learning_rate": 0.9, "units": 25})",
       {"total_time=1062.79380442", "average_time=42.5117521767", "last_unit_time=36.7840923797"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 1})",
       {"total_time=100.0", "average_time=100.0", "last_unit_time=100.0"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 1, "units": 8})",
       {"total_time=800.0", "average_time=100.0", "last_unit_time=100.0"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 200000})",
       {"total_time=579606.690468", "average_time=2.89803345234", "last_unit_time=1.96539348709"}},
      // Long runs at the ends of the learning rates, against the sums taken term by term to 40 digits.
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 8000})",
       {"total_time=65266.0414125", "average_time=8.15825517656", "last_unit_time=5.53969272896"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.5, "units": 200000})",
       {"total_time=1278.32908104", "average_time=0.00639164540521", "last_unit_time=0.0005"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.99, "units": 200000})",
       {"total_time=17002402.0587", "average_time=85.0120102936", "last_unit_time=83.7794193598"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 1000000, "learning_rate": 0.999, "units": 200000})",
       {"total_time=196791210958.0", "average_time=983956.054791", "last_unit_time=982535.846252"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.2, "units": 30000})",
       {"total_time=142.095326796", "average_time=0.00473651089321", "last_unit_time=4.02203989832e-9"}},
      {"ie_learning_curve_total", R"({"first_unit_time": 60, "learning_rate": 0.9, "units": 100})",
       {"total_time=3488.46121533", "average_time=34.8846121533", "last_unit_time=29.7951148275"}},
      {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 4})",
       {"cumulative_average_time=64.0", "total_time=256.0", "unit_time=45.3688891664"}},
      {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 2000, "learning_rate": 0.85, "units": 50})",
       {"cumulative_average_time=799.246167926", "total_time=39962.3083963", "unit_time=613.297229643"}},
      {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 1})",
       {"cumulative_average_time=100.0", "total_time=100.0", "unit_time=100.0"}},
      {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 1000000000000})",
       {"cumulative_average_time=0.013704489465", "total_time=13704489465.0", "unit_time=0.00929262928012"}},
      {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 100, "unit2": 8, "time2": 51.2})",
       {"learning_rate=0.8", "exponent=-0.321928094887", "first_unit_time=100.0"}},
      {"ie_learning_rate_from_two_units", R"({"unit1": 10, "time1": 40, "unit2": 40, "time2": 27})",
       {"learning_rate=0.821583836258", "exponent=-0.283520296362", "first_unit_time=76.838749376"}},
      {"ie_learning_rate_from_two_units", R"({"unit1": 40, "time1": 27, "unit2": 10, "time2": 40})",
       {"learning_rate=0.821583836258", "exponent=-0.283520296362", "first_unit_time=76.838749376"}},
      {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 100, "unit2": 2, "time2": 120})",
       {"learning_rate=1.2", "exponent=0.263034405834", "first_unit_time=100.0"}},
      {"ie_learning_curve_fit", R"({"units": [1, 2, 4, 8, 16], "times": [100, 82, 63, 52, 40]})",
       {"learning_rate=0.795483081455", "exponent=-0.330096847625", "first_unit_time=101.153671947", "r_squared=0.997447162976"}},
      {"ie_learning_curve_fit", R"({"units": [5, 10, 20, 40], "times": [60, 51, 44, 38]})",
       {"learning_rate=0.859167724413", "exponent=-0.218988296983", "first_unit_time=84.954961014", "r_squared=0.999367454237"}},
      {"ie_learning_curve_fit", R"({"units": [1, 2, 4], "times": [100, 80, 64]})",
       {"learning_rate=0.8", "exponent=-0.321928094887", "first_unit_time=100.0", "r_squared=1.0"}},
      {"ie_learning_curve_fit", R"({"units": [1, 2], "times": [50, 50]})",
       {"learning_rate=1.0", "exponent=0.0", "first_unit_time=50.0", "r_squared=1.0"}},
      {"ie_learning_curve_fit", R"({"units": [2, 2, 3], "times": [60, 62, 51]})",
       {"learning_rate=0.73649323297", "exponent=-0.441255825302", "first_unit_time=82.8137992279", "r_squared=0.975427655822"}},
      {"ie_learning_curve_fit", R"({"units": [1, 2, 3, 5, 9], "times": [50, 50, 50, 50, 50]})",
       {"learning_rate=1.0", "exponent=0.0", "first_unit_time=50.0", "r_squared=1.0"}},
  };
  return cases;
}

const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 1.8, "unit": 8})",
       "Learning curve: time of the n-th unit: learning_rate must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0, "unit": 8})",
       "Learning curve: time of the n-th unit: learning_rate must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": -0.8, "unit": 8})",
       "Learning curve: time of the n-th unit: learning_rate must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 1.000000000001, "unit": 8})",
       "Learning curve: time of the n-th unit: learning_rate must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 80, "unit": 8})",
       "Learning curve: time of the n-th unit: learning_rate must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.8, "unit": 1000000000001})",
       "Learning curve: time of the n-th unit: unit must be at most 1000000000000."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.8, "unit": 0})",
       "Learning curve: time of the n-th unit: unit must be at least 1."},
      {"ie_learning_curve_unit", R"({"first_unit_time": 0, "learning_rate": 1.8, "unit": 8})",
       "Learning curve: time of the n-th unit: first_unit_time must be positive."},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 0})",
       "Learning curve: total and average time of N units: units must be at least 1."},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 200001})",
       "Learning curve: total and average time of N units: units must be at most 200000."},
      {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 100, "learning_rate": 0, "units": 4})",
       "Cumulative-average learning curve (Wright): learning_rate must be greater than 0 and at most 1 (write 95% or 0.95)."},
      {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 1000000000001})",
       "Cumulative-average learning curve (Wright): units must be at most 1000000000000."},
      {"ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 100, "unit2": 4, "time2": 51.2})",
       "Learning rate from two unit times: the two unit numbers must differ."},
      {"ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 0, "unit2": 4, "time2": 51.2})",
       "Learning rate from two unit times: time1 must be positive."},
      {"ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 100, "unit2": 4, "time2": 0})",
       "Learning rate from two unit times: time2 must be positive."},
      {"ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 0, "unit2": -4, "time2": 51.2})",
       "Learning rate from two unit times: unit2 must be positive."},
      {"ie_learning_curve_fit", R"({"units": [3, 3], "times": [60, 51]})",
       "Fit a learning curve to data (log-log regression): the unit numbers must not all be equal."},
      {"ie_learning_curve_fit", R"({"units": [7, 7, 7, 7, 7], "times": [1, 2, 3, 4, 5]})",
       "Fit a learning curve to data (log-log regression): the unit numbers must not all be equal."},
      {"ie_learning_curve_fit", R"({"units": [1], "times": [60]})",
       "Fit a learning curve to data (log-log regression): units needs at least 2 values."},
      {"ie_learning_curve_fit", R"({"units": [1, 2, 3], "times": [60, 51, 44, 38]})",
       "Fit a learning curve to data (log-log regression): units and times must have the same number of values."},
      {"ie_learning_curve_fit", R"({"units": [0, 2, 3], "times": [60, 51, 44]})",
       "Fit a learning curve to data (log-log regression): every value of units must be positive."},
      {"ie_learning_curve_fit", R"({"units": [1, 2, 3], "times": [60, -51, 44]})",
       "Fit a learning curve to data (log-log regression): every value of times must be positive."},
  };
  return cases;
}

std::set<std::string> learning_keys() {
  std::set<std::string> keys;
  for (const Procedure* p : learning_procedures()) keys.insert(std::string(p->key));
  return keys;
}

}  // namespace

TEST(LearningSolve, TableServesTheFiveCapabilitiesOfTheModel) {
  const std::set<std::string> expected = {
      "ie_learning_curve_cumulative_average", "ie_learning_curve_fit", "ie_learning_curve_total",
      "ie_learning_curve_unit", "ie_learning_rate_from_two_units"};
  EXPECT_EQ(learning_keys(), expected);
  for (const std::string& key : expected) {
    EXPECT_TRUE(has_record(key)) << key;
    EXPECT_NE(find_native_procedure(key), nullptr) << key;
  }
}

TEST(LearningSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(LearningSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(LearningSolve, DocumentedQuestions) {
  EXPECT_EQ(expect_documented_questions(learning_keys()), 54);
}

TEST(LearningSolve, MissingInputsAreAskedFor) {
  struct Case {
    const char* key;
    const char* inputs;
  } cases[] = {
      {"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 0.8})"},
      {"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8})"},
      {"ie_learning_curve_cumulative_average", R"({"learning_rate": 0.8, "units": 4})"},
      {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 100, "unit2": 8})"},
      {"ie_learning_curve_fit", R"({"units": [1, 2, 4, 8, 16]})"},
  };
  for (const Case& c : cases) EXPECT_EQ(solve_with(c.key, c.inputs).outcome, "NEEDS_INPUT") << c.key;
}

// Steep times between close units make 2^b (or the first-unit time) leave the double range:
// refused, saying why, whichever way the exponent goes (2^b overflowing, or n1^b making the
// first-unit time's quotient divide by 0.0). A tiny learning rate makes the powers underflow to
// 0, which is answered.
TEST(LearningSolve, ExtremeExponents) {
  const char* two_units =
      "Learning rate from two unit times: the unit numbers are too close together for these times "
      "(the learning rate or the first-unit time would lie beyond the float range).";
  const char* fit =
      "Fit a learning curve to data (log-log regression): the unit numbers are too close together for "
      "these times (the learning rate or the first-unit time would lie beyond the float range).";
  const RefusalCase cases[] = {
      {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 1, "unit2": 1.0000001, "time2": 1e10})", two_units},
      {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 100, "unit2": 0.9999999999999999, "time2": 51.2})",
       two_units},
      {"ie_learning_rate_from_two_units", R"({"unit1": 1e8, "time1": 100, "unit2": 100000000.0000001, "time2": 51.2})",
       two_units},
      {"ie_learning_curve_fit", R"({"units": [1, 1.0000001], "times": [1, 1e10]})", fit},
      {"ie_learning_curve_fit",
       R"({"units": [1e8, 100000000.0000001, 100000000.0000002, 100000000.00000031, 100000000.0000004],
           "times": [100, 82, 63, 52, 40]})",
       fit},
  };
  for (const RefusalCase& c : cases) expect_refused(c);
  expect_solved({"ie_learning_curve_unit", R"({"first_unit_time": 100, "learning_rate": 1e-300, "unit": 1000})",
                 {"unit_time=0.0", "exponent=-996.578428466"}});
}

// The 200000 units of the summed total are accepted (one power per unit).
TEST(LearningSolve, LargestSummedTotal) {
  expect_solved({"ie_learning_curve_total", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 200000})",
                 {"total_time=579606.690468", "average_time=2.89803345234", "last_unit_time=1.96539348709"}});
}

// The compute functions with runtime values the engine never passes, and the exponent itself.
TEST(LearningCompute, ChecksAndExponent) {
  EXPECT_EQ(show(learning_exponent(F(0.8))), "-0.3219280948873623");
  EXPECT_EQ(show(learning_exponent(F(1.0))), "0.0");
  EXPECT_EQ(show(learning_exponent(F(0.5))), "-1.0");
  EXPECT_EQ(show(ie_learning_curve_unit(F(100), F(0.8), F(8.0))), "{'unit_time': 51.2, 'exponent': -0.321928094887}");
  EXPECT_EQ(show(ie_learning_curve_unit(F(100), F(0.8), F(8.5))), "!Value(\"unit must be a whole number\")");
  EXPECT_EQ(show(ie_learning_curve_total(F(100), F(0.8), B(true))), "!Value(\"units must be a whole number\")");
  EXPECT_EQ(show(ie_learning_curve_cumulative_average(F(NAN), F(0.8), I(4))),
            "!Value(\"first_unit_time must be a finite number\")");
  EXPECT_EQ(show(ie_learning_curve_cumulative_average(F(100), F(INFINITY), I(4))),
            "!Value(\"learning_rate must be a finite number\")");
  EXPECT_EQ(show(ie_learning_rate_from_two_units(F(NAN), F(0), F(0), F(0))), "!Value(\"unit1 must be a finite number\")");
  EXPECT_EQ(show(ie_learning_rate_from_two_units(F(1), F(0), F(-2), F(0))), "!Value(\"unit2 must be positive\")");
  EXPECT_EQ(show(ie_learning_curve_fit(FL({1, 2}), FL({1, NAN}))), "!Value(\"times must be a finite number\")");
  EXPECT_EQ(show(ie_learning_curve_fit(FL({1, 2}), FL({1}))), "!Value(\"times needs at least 2 values\")");
  // A rate of 1/2 makes b + 1 = 0: every unit after the first takes no time on Wright's curve.
  EXPECT_EQ(show(ie_learning_curve_cumulative_average(F(100), F(0.5), I(1000))),
            "{'cumulative_average_time': 0.1, 'total_time': 100.0, 'unit_time': 0.0}");
}

// Unit N's time on Wright's curve is total(N) - total(N - 1), two totals that share about
// log2(N / |b + 1|) leading bits. At large counts the subtraction leaves few correct digits
// (at N = 10**12 the literal difference is 0.00929260253906): the answers match the exact
// difference (computed with 50 digits) to the 12 digits answered.
TEST(LearningSolve, CumulativeAverageUnitTimeKeepsItsDigitsAtLargeCounts) {
  struct Case {
    const char* inputs;
    const char* unit_time;  // the exact difference, rounded to 12 digits
    const char* literal;    // what total(N) - total(N - 1) in doubles gives
  } cases[] = {
      {R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 1000000000000})", "0.00929262928012", "0.00929260253906"},
      {R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 1000000})", "0.793792974772", "0.793792974437"},
      {R"({"first_unit_time": 2000, "learning_rate": 0.85, "units": 123456789})", "19.4006281668", "19.4006276131"},
      {R"({"first_unit_time": 1, "learning_rate": 0.95, "units": 1000000000})", "0.199804599291", "0.19980481267"},
      {R"({"first_unit_time": 50, "learning_rate": 0.7, "units": 99999})", "0.0648979930148", "0.0648979930138"},
      {R"({"first_unit_time": 100, "learning_rate": 0.3, "units": 10000000000})", "-3.14623582081e-16", "-3.14623611994e-16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    qz::Answer a = solve_with("ie_learning_curve_cumulative_average", c.inputs);
    ASSERT_EQ(a.outcome, "SOLVED") << a.message;
    ASSERT_EQ(value_texts(a).size(), 3u);
    EXPECT_EQ(value_texts(a)[2], std::string("unit_time=") + c.unit_time);
    EXPECT_NE(std::string(c.unit_time), c.literal);
    EXPECT_EQ(dispatch_native("ie_learning_curve_cumulative_average", arg_map_of(c.inputs)).residual, 0.0);
  }
}

// Where the subtraction cancels little, the answer is the literal total(N) - total(N - 1), bit
// for bit: the counts up to 1000 at rates from 0.55 to 1 where it loses at most 8 bits.
TEST(LearningSolve, CumulativeAverageUnitTimeIsTheDifferenceOfTotalsAtOrdinaryCounts) {
  int literal = 0;
  for (double rate : {0.55, 0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 0.99, 1.0}) {
    const double b = std::log(rate) / std::log(2.0);
    for (int64_t N = 1; N <= 1000; ++N) {
      const double total = (100.0 * std::pow(static_cast<double>(N), b)) * static_cast<double>(N);
      const double P = N > 1 ? 100.0 * std::pow(static_cast<double>(N - 1), b + 1) : 0.0;
      const double difference = total - P;
      if (256 * std::fabs(difference) < total) continue;  // the digits cancel: not the literal form
      ++literal;
      PyResult r = ie_learning_curve_cumulative_average(F(100), F(rate), I(N));
      ASSERT_TRUE(r.is_ok());
      PyValue unit_time = qz::py_getitem(r.value(), S("unit_time")).value();
      ASSERT_EQ(unit_time.as_float(), round_to_12_digits(difference)) << rate << " " << N;
    }
  }
  EXPECT_GT(literal, 1500);  // the counts below about 256 |b + 1|
}

// Equal unit numbers give no curve, whatever the centred sum of their logarithms comes to: five
// 7s leave sxx = 2.5e-31, which a test against exact zero lets through to a rate of 1.149.
TEST(LearningSolve, FitRefusesEqualUnitNumbersWhateverTheirCentredSums) {
  const char* refused = "Fit a learning curve to data (log-log regression): the unit numbers must not all be equal.";
  expect_refused({"ie_learning_curve_fit", R"({"units": [7, 7, 7, 7, 7], "times": [1, 2, 3, 4, 5]})", refused});
  expect_refused({"ie_learning_curve_fit", R"({"units": [0.1, 0.1, 0.1], "times": [3, 2, 1]})", refused});
  // Distinct unit numbers whose logarithms coincide are refused too, rather than divided by.
  expect_refused({"ie_learning_curve_fit", R"({"units": [1000000000000000, 1000000000000000.1], "times": [3, 2]})",
                  refused});
  // Equal times are a flat curve, reproduced exactly (r_squared 1, exponent 0), even where the
  // mean of their logarithms is off by a rounding (without the flat case: 7.8e-33 and -5.2e-32).
  expect_solved({"ie_learning_curve_fit", R"({"units": [1, 2, 3, 5, 9], "times": [50, 50, 50, 50, 50]})",
                 {"learning_rate=1.0", "exponent=0.0", "first_unit_time=50.0", "r_squared=1.0"}});
  expect_solved({"ie_learning_curve_fit", R"({"units": [1, 2, 3], "times": [0.1, 0.1, 0.1]})",
                 {"learning_rate=1.0", "exponent=0.0", "first_unit_time=0.1", "r_squared=1.0"}});
}

// Near-equal unit numbers or times: ln(n2/n1) and ln(t2/t1) keep the digits that the rounded
// quotient of the two would lose (the exponent of units 10 and 10.00012 moved in its 11th digit,
// the first-unit time in its 9th). Expected values from 90-digit decimal arithmetic on the float
// inputs, to 12 digits.
TEST(LearningSolve, NearEqualUnitsKeepTheirDigits) {
  const SolvedCase cases[] = {
      {"ie_learning_rate_from_two_units", R"({"unit1": 10, "time1": 617, "unit2": 10.00012, "time2": 616.411516958})",
       {"learning_rate=1.15356287779e-24", "exponent=-79.5201776335", "first_unit_time=2.04391484287e82"}},
      {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 100, "unit2": 2, "time2": 80})",
       {"learning_rate=0.8", "exponent=-0.321928094887", "first_unit_time=100.0"}},
  };
  for (const SolvedCase& c : cases) expect_solved(c);
  // A first-unit time beyond the float range (632 x 5190^82.4) is refused as well.
  expect_refused({"ie_learning_rate_from_two_units", R"({"unit1": 5190, "time1": 632, "unit2": 5240.862, "time2": 282.925436941})",
                  "Learning rate from two unit times: the unit numbers are too close together for these times "
                  "(the learning rate or the first-unit time would lie beyond the float range)."});
}

}  // namespace learning_solve_test
