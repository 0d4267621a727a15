/*
 * Table-driven tests pin down what the shared input checks return, how they word each refusal and
 * which fault they report when an input has several. Each check runs on a small Python-style
 * value, show turns the result into text, and that text is compared with a literal, where a
 * leading "!" marks an error. Most tables pass through one helper, while the work counts are
 * compared directly as differences of a running counter.
 */
#include "procedures/common/validators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "py/work_limit.h"

namespace validators_test {

using namespace ie;
using namespace ie::testing;

namespace {

// One row of a table. got is already computed when the row is built, so the checks of a table have
// all run before the first comparison.
struct Case {
  const char* what;
  std::string got;
  const char* want;
};

// EXPECT_EQ does not stop the test, so one wrong row still lets the later ones report, each
// labelled by its what text.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// 2 to the power 1100 is a valid integer but lies beyond the largest double, just under 2 to the
// power 1024. It reaches the conversion failure, which is an Overflow error and not the "finite
// number" refusal that infinity gets.
PyValue big_int() { return qz::py_int_from_bigint(mpz_class(1) << 1100); }

}  // namespace

// Booleans are refused although Python counts them as integers, and numeric text is not parsed.
// Negative zero compares equal to zero, so the positive check refuses it while the nonnegative
// check accepts it and keeps its sign. The smallest double above zero, 5e-324, shows that the sign
// tests have no tolerance.
TEST(Validators, Numbers) {
  check({
      {"finite int", show(check_finite("x", I(3))), "3.0"},
      {"finite float", show(check_finite("x", F(-2.5))), "-2.5"},
      {"True", show(check_finite("x", B(true))), "!Value(\"x must be a finite number\")"},
      {"False", show(check_finite("x", B(false))), "!Value(\"x must be a finite number\")"},
      {"str", show(check_finite("x", S("5"))), "!Value(\"x must be a finite number\")"},
      {"None", show(check_finite("x", N())), "!Value(\"x must be a finite number\")"},
      {"nan", show(check_finite("x", F(NAN))), "!Value(\"x must be a finite number\")"},
      {"inf", show(check_finite("x", F(INFINITY))), "!Value(\"x must be a finite number\")"},
      {"-inf", show(check_finite("x", F(-INFINITY))), "!Value(\"x must be a finite number\")"},
      {"int beyond floats", show(check_finite("x", big_int())), "!Overflow"},
      {"positive 0", show(check_positive("demand", I(0))), "!Value(\"demand must be positive\")"},
      {"positive -0.0", show(check_positive("demand", F(-0.0))), "!Value(\"demand must be positive\")"},
      {"positive nan", show(check_positive("demand", F(NAN))), "!Value(\"demand must be a finite number\")"},
      {"positive 5e-324", show(check_positive("demand", F(5e-324))), "5e-324"},
      {"nonnegative -0.0", show(check_nonnegative("lead_time", F(-0.0))), "-0.0"},
      {"nonnegative 0", show(check_nonnegative("lead_time", I(0))), "0.0"},
      {"nonnegative -5e-324", show(check_nonnegative("lead_time", F(-5e-324))),
       "!Value(\"lead_time must not be negative\")"},
  });
}

// Both bounds are excluded, so 0.5 and 1 fail for the range 0.5 to 1. A bare 95 is refused, not
// divided by 100. The bounds appear in the message without a trailing ".0".
TEST(Validators, Fractions) {
  const char* service = "!Value(\"service_level must lie strictly between 0.5 and 1 (write 95% or 0.95)\")";
  check({
      {"inside", show(check_fraction("service_level", F(0.95), 0.5, 1.0)), "0.95"},
      {"lower bound", show(check_fraction("service_level", F(0.5), 0.5, 1.0)), service},
      {"upper bound", show(check_fraction("service_level", I(1), 0.5, 1.0)), service},
      {"a percentage", show(check_fraction("service_level", I(95), 0.5, 1.0)), service},
      {"not finite", show(check_fraction("service_level", F(NAN), 0.5, 1.0)),
       "!Value(\"service_level must be a finite number\")"},
      {"bounds 0 and 10", show(check_fraction("holding_rate", F(10.0), 0.0, 10.0)),
       "!Value(\"holding_rate must lie strictly between 0 and 10 (write 95% or 0.95)\")"},
      {"just inside 10", show(check_fraction("holding_rate", F(9.99), 0.0, 10.0)), "9.99"},
  });
}

// A float with no fractional part comes back as an integer, 2.0 as 2. Infinity is reported as not
// whole, unlike in the finite check. INT64_MAX must return digit for digit: a detour through
// double would round it up to 9223372036854775808.
TEST(Validators, WholeNumbers) {
  check({
      {"2.0", show(check_whole("subgroup_size", F(2.0), 2, 10)), "2"},
      {"2.5", show(check_whole("subgroup_size", F(2.5), 2, 10)), "!Value(\"subgroup_size must be a whole number\")"},
      {"True", show(check_whole("subgroup_size", B(true), 2, 10)), "!Value(\"subgroup_size must be a whole number\")"},
      {"inf", show(check_whole("subgroup_size", F(INFINITY), 2, 10)), "!Value(\"subgroup_size must be a whole number\")"},
      {"1", show(check_whole("subgroup_size", I(1), 2, 10)), "!Value(\"subgroup_size must be at least 2\")"},
      {"11", show(check_whole("subgroup_size", I(11), 2, 10)), "!Value(\"subgroup_size must be at most 10\")"},
      {"no upper bound", show(check_whole("acceptance_number", F(1e15), 0, std::nullopt)), "1000000000000000"},
      {"64-bit int", show(check_whole("n", I(INT64_MAX), 0, std::nullopt)), "9223372036854775807"},
  });
}

// A value that is no list gets the same message as an empty one. All elements are converted before
// any sign is tested, so [-1, nan] is refused for the nan although -1 comes first. check_fractions
// accepts 0 and 1 themselves, unlike check_fraction.
TEST(Validators, Vectors) {
  check({
      {"a number", show(check_vector("weights", F(1.0), 1, 100, false, true)), "!Value(\"weights needs at least 1 value\")"},
      {"a str", show(check_vector("weights", S("1, 2"), 1, 100, false, true)), "!Value(\"weights needs at least 1 value\")"},
      {"a dict", show(check_vector("weights", qz::py_dict_new({}), 1, 100, false, true)),
       "!Value(\"weights needs at least 1 value\")"},
      {"empty", show(check_vector("weights", L({}), 1, 100, false, true)), "!Value(\"weights needs at least 1 value\")"},
      {"tuple of ints", show(check_vector("weights", T({I(1), F(2.5)}), 1, 100, false, true)), "[1.0, 2.5]"},
      {"not a number", show(check_vector("weights", L({I(1), S("a")}), 1, 100, false, true)),
       "!Value(\"weights must be a finite number\")"},
      {"too many", show(check_vector("x", FL({1, 2, 3}), 1, 2, false, false)), "!Value(\"x takes at most 2 values\")"},
      {"positive", show(check_vector("x", L({I(3), I(0), I(-1)}), 1, std::nullopt, true, false)),
       "!Value(\"every value of x must be positive\")"},
      {"nonnegative", show(check_vector("x", L({I(3), I(0), I(-1)}), 1, std::nullopt, false, true)),
       "!Value(\"no value of x may be negative\")"},
      {"finite before signs", show(check_vector("x", L({I(-1), F(NAN)}), 1, std::nullopt, false, true)),
       "!Value(\"x must be a finite number\")"},
      {"fractions", show(check_fractions("p", L({I(0), I(1)}))), "[0.0, 1.0]"},
      {"fraction above 1", show(check_fractions("p", FL({0.5, 1.0000001}))),
       "!Value(\"every value of p must lie between 0 and 1\")"},
      {"501 fractions", show(check_fractions("p", FL(std::vector<double>(501, 0.5)))),
       "!Value(\"p takes at most 500 values\")"},
  });
  // The argument is left as it was.
  PyValue x = L({I(1), I(2)});
  // Converting in place would make the list print as [1.0, 2.0] afterwards.
  ASSERT_TRUE(check_vector("x", x, 1, std::nullopt, false, false).is_ok());
  EXPECT_EQ(qz::py_repr(x), "[1, 2]");
}

// After the name and the value come the least number of rows, an exact column count, then the
// least and greatest number of columns. The scores row shows this: two rows of three values fail
// against 2 because it counts columns. Values are checked before shape, so "x" in a ragged matrix
// is reported first. A row minimum of 0 does not make an empty matrix acceptable; it ends in an
// Index error.
TEST(Validators, Matrices) {
  check({
      {"ragged", show(check_matrix("m", L({L({I(1), I(2)}), L({I(3)})}), 1, std::nullopt, 1, std::nullopt)),
       "!Value(\"m must be rectangular (rows of equal length)\")"},
      {"not a matrix", show(check_matrix("m", L({L({I(1), I(2)}), S("ab")}), 1, std::nullopt, 1, std::nullopt)),
       "!Value(\"m must be a matrix (a list of rows)\")"},
      {"finite before shape", show(check_matrix("m", L({L({I(1), S("x")}), L({I(2)})}), 1, std::nullopt, 1, std::nullopt)),
       "!Value(\"m must be a finite number\")"},
      {"no rows", show(check_matrix("m", L({}), 1, std::nullopt, 1, std::nullopt)), "!Value(\"m needs at least 1 row\")"},
      {"one value per row", show(check_matrix("data", L({FL({1}), FL({2})}), 1, std::nullopt, 2, 366)),
       "!Value(\"data has the wrong number of columns: at least 2, got 1\")"},
      {"columns of scores", show(check_matrix("scores", L({FL({1, 2, 3}), FL({4, 5, 6})}), 1, 2, 1, std::nullopt)),
       "!Value(\"scores must have 2 columns\")"},
      {"good", show(check_matrix("m", T({T({I(1), I(2)}), L({F(3.5), I(4)})}), 1, 2, 1, std::nullopt)),
       "[[1.0, 2.0], [3.5, 4.0]]"},
      {"no rows allowed", show(check_matrix("m", L({}), 0, std::nullopt, 1, std::nullopt)), "!Index"},
  });
}

// The row bound looks at the outer list only, before any row is read: a row that is not a list,
// or a value that is no list at all, is left for check_matrix to refuse.
TEST(Validators, RowCounts) {
  // The text "abc" has three characters against a bound of 2 and still passes, since only lists
  // and tuples are counted.
  check({
      {"over, list", show(check_row_count("m", L({FL({1}), FL({2}), FL({3})}), 2)), "!Value(\"m takes at most 2 rows\")"},
      {"over, tuple", show(check_row_count("m", T({FL({1}), FL({2}), FL({3})}), 2)), "!Value(\"m takes at most 2 rows\")"},
      {"over, rows not read", show(check_row_count("m", L({S("ab"), F(1.0), N()}), 2)), "!Value(\"m takes at most 2 rows\")"},
      {"at the bound", show(check_row_count("m", L({FL({1}), FL({2})}), 2)), "ok"},
      {"empty", show(check_row_count("m", L({}), 2)), "ok"},
      {"not a list", show(check_row_count("m", S("abc"), 2)), "ok"},
      {"a number", show(check_row_count("m", F(3.0), 2)), "ok"},
  });
}

TEST(Validators, WorkCounts) {
  auto units = [](auto&& fn) {
    // The counter keeps running across calls, so only the difference belongs to fn.
    uint64_t before = qz::work_count;
    (void)fn();
    return qz::work_count - before;
  };
  EXPECT_EQ(units([] { return check_finite("x", F(1.0)); }), 0u);
  EXPECT_EQ(units([] { return check_positive("x", F(1.0)); }), 1u);
  EXPECT_EQ(units([] { return check_fraction("x", F(0.7), 0.5, 1.0); }), 2u);
  // 0.2 already fails the lower bound, so the upper comparison is neither made nor counted; 0.7
  // above needs both.
  EXPECT_EQ(units([] { return check_fraction("x", F(0.2), 0.5, 1.0); }), 1u);
  EXPECT_EQ(units([] { return check_vector("x", FL({1, 2, 3}), 1, 10, true, true); }), 8u);
}

}  // namespace validators_test
