#include "procedures/common/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "py/arith.h"
#include "py/sort.h"
#include "pymath/math.h"

using namespace ie;
using namespace ie::testing;

namespace {

// A function value of one float argument.
PyValue fn(double (*f)(double)) {
  return qz::py_function_new([f](std::span<const PyValue> args) -> qz::PyResult {
    return F(f(args[0].as_float()));
  });
}

// The value of a result that must hold one.
PyValue ok(const qz::PyResult& r) {
  EXPECT_TRUE(r.is_ok()) << show(r);
  return r.is_ok() ? r.value() : PyValue::none();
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

// Past 2^53 a float is whole and cannot tell which whole number its exact value rounds up to: it
// comes back as the float. A Fraction, the exact rational of inputs as written, gives its ceiling
// exactly at every size.
TEST(TolerantCeil, PastTwoToThe53OnlyExactValuesGiveAnInt) {
  EXPECT_EQ(show(tolerant_ceil(F(9007199254740990.0))), "9007199254740990");
  EXPECT_EQ(show(tolerant_ceil(F(9007199254740992.0))), "9007199254740992.0");
  EXPECT_EQ(show(tolerant_ceil(F(-1e20))), "-1e+20");
  PyValue q = as_written(F(1e20)).value();
  PyValue sum = qz::py_add(q, as_written(F(10.5)).value()).value();
  EXPECT_EQ(show(tolerant_ceil(sum)), "100000000000000000011");
  EXPECT_EQ(show(as_written(F(0.1))), "Fraction(1, 10)");
  EXPECT_EQ(show(as_written(F(1e-19))), "Fraction(1, 10000000000000000000)");
  EXPECT_EQ(show(as_written(I(7))), "7");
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

// Computed keys rounded to 12 significant digits: keys equal in exact arithmetic but a rounding
// step apart compare equal (and the index decides), keys apart in the 12th digit keep their order,
// ints and non-finite floats stay as they are, and both directions give the lower index first.
TEST(SortKeys, ComputedKeysTieWhenEqualInExactArithmetic) {
  struct Case {
    std::vector<PyValue> keys;
    const char* ascending;
    const char* descending;
  };
  const Case cases[] = {
      {{F(3.0), F(0.3 / 0.1)}, "[0, 1]", "[0, 1]"},                      // 2.9999999999999996
      {{F(0.3 / 0.1), F(3.0)}, "[0, 1]", "[0, 1]"},
      {{F(0.7 / 0.1), I(7), F(6.99999999999)}, "[2, 0, 1]", "[0, 1, 2]"},  // 6.999999999999999; 12th digit
      {{F(0.1 + 0.2), F(0.3), F(-(0.1 + 0.2)), F(-0.3)}, "[2, 3, 0, 1]", "[0, 1, 2, 3]"},
      {{F(1.00000000001), F(1.0)}, "[1, 0]", "[0, 1]"},
      {{F(1.000000000001), F(1.0)}, "[0, 1]", "[0, 1]"},                 // apart in the 13th digit
      {{F(3e-300 / 3), F(1e-300)}, "[0, 1]", "[0, 1]"},
      {{F(INFINITY), F(1e308), F(-INFINITY)}, "[2, 1, 0]", "[0, 1, 2]"},
  };
  for (const Case& c : cases) {
    PyValue keys = ok(rounded_sort_keys(L(c.keys)));
    PyValue idx = int_range(0, static_cast<int64_t>(c.keys.size()), 1);
    EXPECT_EQ(show(qz::py_sorted_key(idx, ascending_key(keys), false)), c.ascending) << show(keys);
    EXPECT_EQ(show(qz::py_sorted_key(idx, descending_key(keys), false)), c.descending) << show(keys);
  }
  // Ints are exact and keep every digit, beyond 12 as well.
  EXPECT_EQ(show(rounded_sort_keys(L({I(100000000000001), I(100000000000000)}))), "[100000000000001, 100000000000000]");
  EXPECT_EQ(show(rounded_sort_keys(L({F(0.3 / 0.1), F(NAN)}))), "[3.0, nan]");
}

// ln(a / b) to within 2 units in the last place of the float nearest the exact logarithm of the
// exact quotient of the two doubles (references from 90-digit decimal arithmetic), for a and b
// within a factor 2 of each other (the log1p form, its ends included) and beyond it.
TEST(LogRatio, KeepsTheDigitsOfNearEqualValues) {
  struct Case {
    double a, b, want;
  };
  const Case cases[] = {
      {1.000000001, 1.0, 1.000000082240371e-09},
      {0.9999999999999999, 1.0, -1.1102230246251565e-16},
      {3.000279, 3.0, 9.299567576807304e-05},
      {1e-300, 1.0000000000000002e-300, -1.6578092116916188e-16},
      {5.0, 4.0, 0.22314355131420976},
      {2.0, 1.0, 0.6931471805599453},
      {1.0, 2.0, -0.6931471805599453},
      {10.0, 1.0, 2.302585092994046},
  };
  for (const Case& c : cases) {
    double got = ok(log_ratio(F(c.a), F(c.b))).as_float();
    EXPECT_LE(std::fabs(got - c.want), 2 * (std::nextafter(std::fabs(c.want), INFINITY) - std::fabs(c.want)))
        << c.a << " " << c.b << " " << got;
  }
}

// A window's probability to 1e-14 of 80-digit decimal references, narrow (in the body, in a tail,
// across 0) and wide; the half-width is the one the caller forms from its limits.
TEST(NormalWindow, NarrowAndWideWindowsKeepTheirDigits) {
  struct Case {
    double a, b, want;
  };
  const Case cases[] = {
      {-1e-13, 1e-13, 7.978845608028653e-14},
      {2.0, 2.000000000001, 5.399576634149823e-14},
      {-7.5, -7.4, 3.6183332177091186e-14},
      {-0.3, 0.2, 0.19717113162805566},
      {-9.0, -3.0, 0.0013498980316300944},
      {5.0, 5.5, 2.676620094133062e-07},
      {-1e-300, 1e-300, 7.978845608028654e-301},
  };
  for (const Case& c : cases) {
    const double d = (c.b - c.a) / 2;
    double got = ok(normal_window(F(c.a), F(c.b), F(d))).as_float();
    EXPECT_NEAR(got / c.want, 1.0, 1e-14) << c.a << " " << c.b << " " << got;
  }
}

// 1 - sum(xs) to the last bit of the exact complement (Python's fractions), which the rounded sum
// loses: ten 0.1 add up to 1.0 as floats, 5.55e-17 above 1 exactly.
TEST(ComplementOfSum, KeepsTheSumsRemainder) {
  EXPECT_EQ(ok(complement_of_sum(FL(std::vector<double>(10, 0.1)))).as_float(), -5.551115123125783e-17);
  EXPECT_EQ(ok(complement_of_sum(FL({0.2, 0.3, 0.3, 0.2}))).as_float(), 0.0);
  EXPECT_EQ(ok(complement_of_sum(FL({0.25, 0.5}))).as_float(), 0.25);
}

// A binomial term whose power falls below the normal range (0.000264^89 = 1.4e-318, a subnormal
// with 6 digits) is formed in logarithms, to 1e-13 of the exact term (Python's fractions); an
// ordinary term is the product as written, bit for bit.
TEST(BinomialTerm, PowersBelowTheNormalRangeKeepTheirDigits) {
  PyValue small = ok(binomial_term(ok(qz::math_comb(I(101), I(89))), I(101), F(0.000264), 89));
  EXPECT_NEAR(small.as_float() / 3.959754387585337e-304, 1.0, 1e-13);
  PyValue ordinary = ok(binomial_term(I(120), I(10), F(0.25), 3));
  EXPECT_EQ(ordinary.as_float(), (120 * std::pow(0.25, 3)) * std::pow(0.75, 7));
  EXPECT_EQ(ordinary.as_float(), 0.25028228759765625);
  // p at 0 or 1 has no logarithm: the terms are as written.
  EXPECT_EQ(show(binomial_term(I(3), I(3), F(0.0), 1)), "0.0");
  EXPECT_EQ(show(binomial_term(I(1), I(3), F(1.0), 3)), "1.0");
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
