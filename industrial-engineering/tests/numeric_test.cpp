#include "procedures/common/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "py/arith.h"
#include "py/sort.h"

using namespace ie;
using namespace ie::testing;

namespace {

// A function value of one float argument.
PyValue fn(double (*f)(double)) {
  return qz::py_function_new([f](std::span<const PyValue> args) -> qz::PyResult {
    return F(f(args[0].as_float()));
  });
}

}  // namespace

TEST(NormalDistribution, TailsAndQuantiles) {
  EXPECT_EQ(show(normal_cdf(F(0.0))), "0.5");
  EXPECT_EQ(show(normal_sf(F(0.0))), "0.5");
  double tail = normal_sf(F(10.0)).value().as_float();
  EXPECT_NEAR(tail / 7.619853024160593e-24, 1.0, 1e-12);
  EXPECT_EQ(normal_inv_cdf(F(0.95)).value().as_float(), 1.6448536269514715);
  EXPECT_EQ(show(normal_inv_cdf(F(0.0))), "!Value(\"p must be in the range 0.0 < p < 1.0\")");
  EXPECT_EQ(show(normal_inv_cdf(F(1.0))), "!Value(\"p must be in the range 0.0 < p < 1.0\")");
}

TEST(TolerantCeil, WholeNumbersWithinTheTolerance) {
  struct Case {
    PyValue x;
    const char* want;
  };
  const Case cases[] = {
      {F(3 + 1e-10), "3"},
      {F(3.0001), "4"},
      {F(-2.3), "-2"},
      {I(5), "5"},
      {F(5.000000001), "5"},
      {F(5.00000001), "6"},
      {F(11.000000000000002), "11"},
      {F(2.5), "3"},
      {F(1e-12), "0"},
      {F(999.9999995), "1000"},
      {F(NAN), "!Value(\"cannot convert float NaN to integer\")"},
      {F(INFINITY), "!Overflow"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(tolerant_ceil(c.x)), c.want) << qz::py_repr(c.x);
}

// A relative tolerance of 1e-9 alone reaches half a unit from 5e8 on: 6e8 + 0.4 would come back
// as 600000000, below the value it is meant to round up. The tolerance is capped, so a rounded-up
// count is never below the exact value by more than noise.
TEST(TolerantCeil, LargeValuesStillRoundUp) {
  EXPECT_EQ(show(tolerant_ceil(F(6e8 + 0.4))), "600000001");
  EXPECT_EQ(show(tolerant_ceil(F(1e8 + 0.05))), "100000001");
  EXPECT_EQ(show(tolerant_ceil(F(3e9 + 0.25))), "3000000001");
  // Noise of a few ulps above a large whole number is still absorbed.
  EXPECT_EQ(show(tolerant_ceil(F(std::nextafter(6e8, 1e9)))), "600000000");
  EXPECT_EQ(show(tolerant_ceil(F(1e6 + 5e-7))), "1000000");
  // Every result is at least x minus the cap.
  for (double x = 1.5; x < 1e13; x *= 3.7) {
    for (double frac : {0.3, 0.5, 0.9, 1e-7}) {
      double v = std::floor(x) + frac;
      auto r = tolerant_ceil(F(v));
      ASSERT_TRUE(r.is_ok());
      EXPECT_GE(static_cast<double>(r.value().as_int()), v - kCeilAbsoluteTolerance) << v;
    }
  }
}

TEST(Bisect, EndsAndBrackets) {
  // f(lo) == 0 wins even when f(hi) == 0 too.
  EXPECT_EQ(show(bisect(fn([](double x) { return x * (x - 1.0); }), F(0.0), F(1.0), I(300))), "0.0");
  EXPECT_EQ(show(bisect(fn([](double x) { return x - 1.0; }), F(0.0), F(1.0), I(300))), "1.0");
  EXPECT_EQ(show(bisect(fn([](double x) { return x + 1.0; }), F(0.0), F(1.0), I(300))),
            "!Value(\"no solution in the admissible range\")");
  // No repetition: the midpoint after the sign test.
  EXPECT_EQ(show(bisect(fn([](double x) { return x - 0.3; }), F(0.0), F(1.0), I(0))), "0.5");
  // lo need not be below hi.
  double root = bisect(fn([](double x) { return x * x - 2.0; }), F(2.0), F(0.0), I(300)).value().as_float();
  EXPECT_NEAR(root, std::sqrt(2.0), 4.5e-16);
  // A decreasing function, bracket halved until it cannot shrink.
  double r = bisect(fn([](double x) { return 1.0 - x; }), F(-8.0), F(8.0), I(300)).value().as_float();
  EXPECT_EQ(r, 1.0);
  EXPECT_EQ(show(bisect(fn([](double x) { return x; }), F(-1.0), F(1.0), F(3.0))),
            "!Type(\"an integer is required\")");
}

TEST(IntRange, Ranges) {
  EXPECT_EQ(qz::py_repr(int_range(0, 0, 1)), "[]");
  EXPECT_EQ(qz::py_repr(int_range(5, 2, 1)), "[]");
  EXPECT_EQ(qz::py_repr(int_range(1, 4, 1)), "[1, 2, 3]");
  EXPECT_EQ(qz::py_repr(int_range(5, 0, -2)), "[5, 3, 1]");
  EXPECT_EQ(qz::py_repr(int_range(0, 5, 0)), "[]");
  EXPECT_EQ(qz::py_repr(int_range(INT64_MAX - 1, INT64_MAX, 5)), "[9223372036854775806]");
}

TEST(SortKeys, TiesGoToTheLowerIndex) {
  PyValue x = L({I(3), I(1), I(3)});
  PyValue idx = int_range(0, 3, 1);
  EXPECT_EQ(show(qz::py_sorted_key(idx, descending_key(x), false)), "[0, 2, 1]");
  EXPECT_EQ(show(qz::py_sorted_key(idx, ascending_key(x), false)), "[1, 0, 2]");
  PyValue key = descending_key(x);
  EXPECT_EQ(show(qz::py_call(key, std::vector<PyValue>{I(1)})), "(-1, 1)");
  EXPECT_EQ(show(qz::py_call(key, std::vector<PyValue>{I(5)})), "!Index");
}

// "a >= b within rounding": a short of b by rounding noise reaches it, by more than 1e-9 of the
// larger magnitude (1e-6 at most) it does not; the difference of two such values is 0.0.
TEST(WithinRounding, AtLeastAndDifference) {
  struct Case {
    double a, b;
    bool at_least;
  };
  const Case cases[] = {
      {0.1 + 0.2, 0.3, true},          {0.3, 0.1 + 0.2, true},
      {0.3, 0.3000001, false},         {1e-20, 1.1e-20, false},
      {1e-20, 1e-20 * (1 + 1e-12), true}, {6e8, 6e8 + 0.4, false},
      {6e8, 6e8 + 5e-7, true},         {-1.0, -1.0 + 1e-17, true},
      {0.0, 0.0, true},                {0.0, 1e-300, false},
      {2.0, 1.0, true},                {NAN, 1.0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(at_least(F(c.a), F(c.b)).value(), c.at_least) << c.a << " " << c.b;
  }
  EXPECT_EQ(show(difference_beyond_rounding(F(0.1 + 0.2), F(0.3))), "0.0");
  EXPECT_EQ(show(difference_beyond_rounding(F(0.3), F(0.1 + 0.2))), "0.0");
  EXPECT_EQ(difference_beyond_rounding(F(0.4), F(0.1)).value().as_float(), 0.4 - 0.1);
  EXPECT_EQ(show(difference_beyond_rounding(I(1), F(1.0000000000000002))), "0.0");
}

// 1 - x >= target: met as computed or on the complements within rounding, so a target at a decimal
// tie is met from either side, and a near miss by 1e-10 at ten 9s is not.
TEST(WithinRounding, ComplementReaches) {
  const double q = 1 - 0.9;  // 0.09999999999999998
  EXPECT_TRUE(complement_reaches(F(q), F(0.9)).value());
  EXPECT_TRUE(complement_reaches(F(q * q), F(0.99)).value());
  EXPECT_TRUE(complement_reaches(F((1 - 0.999) * (1 - 0.999) * (1 - 0.999)), F(0.999999999)).value());
  EXPECT_FALSE(complement_reaches(F(std::pow(q, 9)), F(0.9999999999)).value());
  EXPECT_TRUE(complement_reaches(F(std::pow(q, 10)), F(0.9999999999)).value());
  EXPECT_FALSE(complement_reaches(F(0.5), F(0.5000001)).value());
}
