/*
 * Checks the engine's versions of Python's math functions, against fixed expected texts and
 * against a real python3. Results pass through outcome(), which turns a value or an error into one
 * line of text, so floats are compared by their repr. The table tests list arguments and texts by
 * hand. The oracle tests build a Python script from seeded random arguments, run it once, and
 * match its output lines by position with the engine's answers. That matching holds only while
 * both sides walk the arguments in the same order and print one line per call.
 */
#include "pymath/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "num/float_text.h"
#include "pylib_oracle.h"
#include "pymath/comb.h"
#include "pymath/gamma.h"

namespace qz {
namespace math_test {
namespace {

PyValue F(double x) { return PyValue::from_float(x); }
PyValue I(int64_t i) { return PyValue::from_int(i); }
// mpz_class reads the string with base 0, so plain digits are decimal while a leading 0 would make
// them octal.
PyValue Big(const char* digits) { return py_int_from_bigint(mpz_class(digits)); }
// Builds 10**e exactly in GMP. Pow10(20) is already past the int64 range (about 9.22e18), and
// Pow10(400) is past the double range (about 1.8e308), which is what the overflow rows need.
PyValue Pow10(unsigned long e, bool negative = false) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
  return py_int_from_bigint(negative ? mpz_class(-z) : z);
}

// One outcome as text, the way the Python side of the oracle prints it: a float's repr, an int's
// digits, a bool, or the error.
std::string outcome(const PyResult& r) {
  // Errors come first, because value() is meaningful only for a successful result. A ValueError
  // keeps its message, so a wrong text fails the comparison.
  if (r.is_err()) {
    const PyError& e = r.error();
    switch (e.kind) {
      case ErrKind::Value: return "ValueError: " + e.msg;
      // The message is dropped here because the Python side prints the bare name for an
      // OverflowError too; both must change together.
      case ErrKind::Overflow: return "OverflowError";
      default: return py_error_debug(e);
    }
  }
  const PyValue& v = r.value();
  switch (v.kind()) {
    // Comparing the repr instead of the number tells -0.0 from 0.0 and lets nan match nan, neither
    // of which == would do.
    case Kind::Float: return float_repr(v.as_float());
    // Int and BigInt print alike, so a table row cannot show which representation came back. Tests
    // that care about it check the Kind directly.
    case Kind::Int: return "int " + std::to_string(v.as_int());
    case Kind::BigInt: return "int " + v.big().get_str();
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    default: return "kind " + std::string(py_kind_name(v.kind()));
  }
}

const std::string kDomain = "ValueError: math domain error";
const std::string kOverflow = "OverflowError";

// One row for math_call: the function's name, its single argument, and the expected text in the
// form outcome() prints.
struct CallCase {
  const char* name;
  PyValue arg;
  std::string want;
};

TEST(MathCall, EdgeCases) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  // Many rows sit on a boundary. The largest double is about e**709.78, so exp(710) overflows;
  // gamma(172) is 171!, about 1.2e309, and overflows as well. The double 9223372036854775808.0 is
  // 2**63, one past INT64_MAX, so its ceil needs a big int, while -2**63 still fits. The logs
  // accept 10**400 and give 400.0 for log10, whereas sqrt and exp of the same integer overflow. A
  // fraction shows the rounding directions: -7/2 has floor -4, but ceil and trunc -3.
  const CallCase cases[] = {
      {"sqrt", F(-0.0), "-0.0"},
      {"sqrt", I(-1), kDomain},
      {"sqrt", F(nan), "nan"},
      {"sqrt", F(inf), "inf"},
      {"log", I(0), kDomain},
      {"log", I(-1), kDomain},
      {"log", F(nan), "nan"},
      {"log", F(inf), "inf"},
      {"log2", F(0.0), kDomain},
      {"log10", F(-2.0), kDomain},
      {"log1p", F(-1.0), kDomain},
      {"log1p", F(-0.5), float_repr(std::log1p(-0.5))},
      {"asin", F(nan), kDomain},
      {"acos", F(nan), kDomain},
      {"asin", F(1.5), kDomain},
      {"acos", F(1.0), "0.0"},
      {"atanh", F(nan), "nan"},
      {"atanh", F(1.0), kDomain},
      {"acosh", F(nan), "nan"},
      {"acosh", F(0.5), kDomain},
      {"sin", F(inf), kDomain},
      {"cos", F(-inf), kDomain},
      {"tan", F(nan), "nan"},
      {"exp", I(710), kOverflow},
      {"exp", F(inf), "inf"},
      {"exp", F(-inf), "0.0"},
      {"exp", F(nan), "nan"},
      {"expm1", F(1000.0), kOverflow},
      {"sinh", F(-1000.0), kOverflow},
      {"cosh", F(-inf), "inf"},
      {"erfc", F(0.0), "1.0"},
      {"fabs", F(-2.5), "2.5"},
      {"radians", I(180), float_repr(180 * 0.017453292519943295)},
      {"degrees", PyValue::from_bool(true), "57.29577951308232"},
      {"floor", F(2.5), "int 2"},
      {"ceil", F(2.1), "int 3"},
      {"trunc", F(-2.7), "int -2"},
      {"floor", I(-7), "int -7"},
      {"ceil", PyValue::from_bool(true), "int 1"},
      {"floor", F(1e300), "int 1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
      {"floor", F(-9223372036854775808.0), "int -9223372036854775808"},
      {"ceil", F(9223372036854775808.0), "int 9223372036854775808"},
      {"floor", F(nan), "ValueError: cannot convert float NaN to integer"},
      {"trunc", F(nan), "ValueError: cannot convert float NaN to integer"},
      {"floor", F(inf), kOverflow},
      {"ceil", F(-inf), kOverflow},
      {"floor", py_fraction_new(mpq_class(-7, 2)), "int -4"},
      {"ceil", py_fraction_new(mpq_class(-7, 2)), "int -3"},
      {"trunc", py_fraction_new(mpq_class(-7, 2)), "int -3"},
      {"ceil", py_fraction_new(mpq_class(7, 2)), "int 4"},
      {"floor", Pow10(30), "int 1000000000000000000000000000000"},
      {"sqrt", py_fraction_new(mpq_class(1, 4)), "0.5"},
      {"isfinite", F(inf), "False"},
      {"isfinite", I(3), "True"},
      {"isnan", F(nan), "True"},
      {"isinf", F(-inf), "True"},
      {"isinf", Pow10(400), kOverflow},
      {"log10", Pow10(400), "400.0"},
      {"log2", py_int_from_bigint(mpz_class(1) << 2000), "2000.0"},
      {"log", Pow10(400, true), kDomain},
      {"log10", Big("-12345678901234567890123"), kDomain},
      {"log10", Big("100000000000000000000000"), "23.0"},
      {"sqrt", Pow10(400), kOverflow},
      {"exp", Pow10(400), kOverflow},
      {"gamma", I(1), "1.0"},
      {"gamma", I(5), "24.0"},
      {"gamma", I(23), "1.1240007277776077e+21"},
      {"gamma", I(0), kDomain},
      {"gamma", F(-0.0), kDomain},
      {"gamma", I(-1), kDomain},
      {"gamma", F(-inf), kDomain},
      {"gamma", F(inf), "inf"},
      {"gamma", F(nan), "nan"},
      {"gamma", I(172), kOverflow},
      {"gamma", I(201), kOverflow},
      {"gamma", F(1e-300), "9.999999999999999e+299"},
      {"gamma", F(-1e-320), kOverflow},
      {"gamma", F(-200.5), "-0.0"},
      {"gamma", F(-201.5), "0.0"},
      {"lgamma", I(1), "0.0"},
      {"lgamma", I(2), "0.0"},
      {"lgamma", I(0), kDomain},
      {"lgamma", I(-3), kDomain},
      {"lgamma", F(-inf), "inf"},
      {"lgamma", F(nan), "nan"},
      {"lgamma", F(1e308), kOverflow},
  };
  // EXPECT_EQ lets the remaining rows run after a failure, and the message prints the argument
  // through outcome(), so a bad row can be found by name and value.
  for (const auto& c : cases)
    EXPECT_EQ(outcome(math_call(c.name, c.arg)), c.want) << c.name << " of " << outcome(c.arg);

  // gamma(0.5) is sqrt(pi) within a few ulps.
  auto half = math_call("gamma", F(0.5));
  ASSERT_TRUE(half.is_ok());
  // Near 1.77 neighbouring doubles lie about 2.2e-16 apart, so the bound 4e-16 accepts a
  // difference of one step and rejects two.
  EXPECT_NEAR(half.value().as_float(), std::sqrt(M_PI), 4e-16);
  // Whole results are ints, never big ints, when they fit.
  EXPECT_TRUE(math_call("floor", F(1e18)).value().is(Kind::Int));
  EXPECT_TRUE(math_call("floor", py_fraction_new(mpq_class(5, 1))).value().is(Kind::Int));
}

// Errors here are compared as whole PyError values, kind and message. A str or a complex argument
// gives a type error, while a name that math_call does not handle gives an unsupported error that
// carries the name with a "math." prefix.
TEST(MathCall, ArgumentErrorsAndUnknownNames) {
  auto s = math_call("sqrt", py_str_new("4"));
  ASSERT_TRUE(s.is_err());
  EXPECT_EQ(s.error(), PyError::type("a number is required"));
  auto c = math_call("exp", PyValue::from_complex(1, 0));
  EXPECT_EQ(c.error(), PyError::type("a number is required"));
  auto n = math_call("cbrt", F(8.0));
  EXPECT_EQ(n.error(), PyError::unsupported("math.cbrt"));
  // math.pow takes two arguments in Python, so it has no place in this one-argument entry point
  // and is answered like an unknown name.
  auto pw = math_call("pow", I(2));
  EXPECT_EQ(pw.error(), PyError::unsupported("math.pow"));
}

TEST(MathGamma, Helpers) {
  // sinpi is exact at integers and half-integers, with the sign of the argument.
  EXPECT_EQ(math_sinpi(0.5), 1.0);
  EXPECT_EQ(math_sinpi(1.5), -1.0);
  EXPECT_EQ(math_sinpi(-0.5), -1.0);
  // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign of a zero has to be read with signbit:
  // +0.0 for 1.0, and -0.0 for -2.0.
  EXPECT_EQ(std::signbit(math_sinpi(1.0)), false);
  EXPECT_EQ(math_sinpi(1.0), 0.0);
  EXPECT_EQ(std::signbit(math_sinpi(-2.0)), true);
  // Reduces by a full period: 3.5 - 2 = 1.5, and the sine of 1.5 pi is -1.
  EXPECT_EQ(math_sinpi(3.5), -1.0);
  // The Lanczos sum is continuous across the switch of its evaluation order at 5.
  EXPECT_NEAR(math_lanczos_sum(5.0) / math_lanczos_sum(std::nextafter(5.0, 0.0)), 1.0, 1e-14);
}

TEST(MathComb, Cases) {
  struct Case {
    PyValue n, k;
    std::string want;
  };
  // The rows fix the order of checks: with n and k both negative, the message is about n. A k
  // above n gives 0. C(66, 33) still fits an int64, and C(67, 33), about 1.42e19, does not.
  // C(INT64_MAX, INT64_MAX) must be 1 without looping over k, which could not finish. The last two
  // rows expect a refusal instead of a huge computation; C(1000000, 300000) alone would take
  // roughly 880,000 bits.
  const Case cases[] = {
      {I(5), I(2), "int 10"},
      {I(5), I(7), "int 0"},
      {I(0), I(0), "int 1"},
      {PyValue::from_bool(true), PyValue::from_bool(true), "int 1"},
      {I(-1), I(0), "ValueError: n must be a non-negative integer"},
      {I(1), I(-1), "ValueError: k must be a non-negative integer"},
      {I(-1), I(-1), "ValueError: n must be a non-negative integer"},
      {F(2.0), I(1), "Type(\"an integer is required\")"},
      {I(2), py_str_new("1"), "Type(\"an integer is required\")"},
      {Pow10(20), I(1), "Unsupported(\"an integer beyond 64 bits\")"},
      {I(100), I(50), "int 100891344545564193334812497256"},
      {I(67), I(33), "int 14226520737620288370"},
      {I(66), I(33), "int 7219428434016265740"},
      {I(INT64_MAX), I(1), "int 9223372036854775807"},
      {I(INT64_MAX), I(INT64_MAX), "int 1"},
      {I(INT64_MAX), I(2), "int 42535295865117307919086767873688862721"},
      {I(1000000), I(300000), "Unsupported(\"an integer beyond 64 bits\")"},
      {I(INT64_MAX), I(200000), "Unsupported(\"an integer beyond 64 bits\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(math_comb(c.n, c.k)), c.want) << outcome(c.n) << " " << outcome(c.k);

  auto c = math_comb(I(100), I(50));
  // Checks the representation, which the text "int ..." in the table leaves open.
  EXPECT_TRUE(c.value().is(Kind::BigInt));
  // Within the bounds the result is exact even when large: C(400000, 200000) has ~400k bits.
  auto big = math_comb(I(400000), I(200000));
  ASSERT_TRUE(big.is_ok());
  // C(2m, m) is close to 4**m / sqrt(pi * m). With m = 200000 its base-2 logarithm is about 400000
  // - 9.6 = 399990.4, so the number has 399991 bits.
  EXPECT_EQ(mpz_sizeinbase(big.value().big().get_mpz_t(), 2), 399991u);
}

TEST(MathComb, RangeProduct) {
  // Both bounds are inclusive. An empty range (5 to 4) gives the neutral product 1, and a range of
  // one number gives that number.
  EXPECT_EQ(math_range_product(5, 4), 1);
  EXPECT_EQ(math_range_product(3, 3), 3);
  EXPECT_EQ(math_range_product(1, 20), mpz_class("2432902008176640000"));
  // Negative bounds keep their sign: -3 * -2 * -1 = -6.
  EXPECT_EQ(math_range_product(-3, -1), -6);
  mpz_class f100;
  // GMP's own factorial supplies an independent value for 100!, far beyond 64 bits.
  mpz_fac_ui(f100.get_mpz_t(), 100);
  EXPECT_EQ(math_range_product(1, 100), f100);
}

TEST(MathHypot, Cases) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  struct Case {
    PyValue x, y;
    std::string want;
  };
  // An infinity on either side wins over a nan. Squaring 1e200 or 1e308 would overflow, and
  // squaring 1e-320 would give zero, so these rows pass only if the values are scaled first; 1e308
  // * sqrt(2) itself is still a finite double.
  const Case cases[] = {
      {I(3), I(4), "5.0"},
      {F(inf), F(nan), "inf"},
      {F(nan), F(-inf), "inf"},
      {F(nan), I(1), "nan"},
      {I(0), I(0), "0.0"},
      {F(-0.0), F(0.0), "0.0"},
      {F(-3.0), F(0.0), "3.0"},
      {F(1e-320), F(1e-320), "1.414e-320"},
      {F(1e308), F(1e308), "1.4142135623730951e+308"},
      {F(1e200), F(1e200), "1.414213562373095e+200"},
      {Pow10(400), I(1), kOverflow},
      {py_str_new("a"), I(1), "Type(\"a number is required\")"},
      {I(1), py_str_new("a"), "Type(\"a number is required\")"},
      {py_str_new("a"), Pow10(400), "Type(\"a number is required\")"},  // first failure wins
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(math_hypot(c.x, c.y)), c.want) << outcome(c.x) << " " << outcome(c.y);

  // The kernel on its own, as abs() of a complex uses it.
  double v[2] = {5.0, 12.0};
  // Both kernel calls pass the largest entry as the third argument: 12.0 for the vector (5, 12),
  // and 7.0 for the single entry.
  EXPECT_EQ(math_vector_norm(v, 2, 12.0, false), 13.0);
  double one[1] = {7.0};
  EXPECT_EQ(math_vector_norm(one, 1, 7.0, false), 7.0);
}

// ------------------------------------------------------------------------------------------
// Differential checks against CPython on random arguments.

std::string py_float_list(const std::vector<double>& xs) {
  // float.fromhex rebuilds each double exactly, so Python computes on the same bits. The trailing
  // comma is valid in a Python list, and an empty vector gives "[]".
  std::string s = "[";
  for (double x : xs) s += "float.fromhex('" + testing::hex_double(x) + "'),";
  return s + "]";
}

// The Python twin of outcome(): a change to one text format needs the same change in the other.
// bool is tested before int because Python's bool is a subclass of int. Other exceptions are not
// caught, so they end the script. The text finishes with a newline, which lets callers append code
// at column zero.
const char* kPyOutcome = R"(
import math
def outcome(f, *a):
    try:
        r = f(*a)
    except ValueError as e:
        return 'ValueError: ' + str(e)
    except OverflowError:
        return 'OverflowError'
    if isinstance(r, bool):
        return str(r)
    if isinstance(r, int):
        return 'int ' + str(r)
    return repr(r)
)";

// Runs every (function, arguments) batch through CPython in one script and compares outcomes.
void check_unary_against_python(const std::vector<std::pair<const char*, std::vector<double>>>& batches) {
  // Each batch becomes one Python loop printing a line per argument, so a single interpreter start
  // serves the whole check.
  std::string script = kPyOutcome;
  size_t total = 0;
  for (const auto& [name, xs] : batches) {
    script += "for x in " + py_float_list(xs) + ":\n    print(outcome(math." + name + ", x))\n";
    total += xs.size();
  }
  auto lines = testing::run_python_lines(script);
  // A fatal assertion leaves only this helper, not the calling test. The size check after it
  // protects the indexing below.
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  ASSERT_EQ(lines->size(), total);
  size_t line = 0;
  int mismatches = 0;
  // The output lines carry no function name or argument, so this walk must repeat the order of the
  // loops in the script.
  for (const auto& [name, xs] : batches) {
    for (double x : xs) {
      std::string mine = outcome(math_call(name, F(x)));
      const std::string& theirs = (*lines)[line++];
      // The counter rises only on a mismatch, and reporting stops after ten, so one broken
      // function does not flood the log.
      if (mine != theirs && ++mismatches <= 10)
        ADD_FAILURE() << name << "(" << float_repr(x) << "): " << mine << " vs Python " << theirs;
    }
  }
}

// The generator is taken by reference, so each call continues its sequence. Braced lists evaluate
// left to right, which keeps the draws in a fixed order; adding a call before another changes the
// later arguments.
std::vector<double> uniform(std::mt19937_64& rng, double lo, double hi, int n) {
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<double> xs;
  for (int i = 0; i < n; ++i) xs.push_back(u(rng));
  return xs;
}

// Values spread over many binades: sign * 2**e * (1 + u).
std::vector<double> log_spread(std::mt19937_64& rng, int emin, int emax, int n, bool negatives) {
  std::uniform_int_distribution<int> e(emin, emax);
  std::uniform_real_distribution<double> u(1.0, 2.0);
  std::vector<double> xs;
  for (int i = 0; i < n; ++i) {
    // u lies in [1, 2), so the exponent picks the binade: u = 1.5 with e = 3 gives 12.0. Exponents
    // near -1074 give subnormals.
    double x = std::ldexp(u(rng), e(rng));
    // The extra draw for the sign happens only when negatives are wanted.
    if (negatives && (rng() & 1)) x = -x;
    xs.push_back(x);
  }
  return xs;
}

std::vector<double> concat(std::vector<std::vector<double>> parts) {
  std::vector<double> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(MathOracle, GammaMatchesPython) {
  std::mt19937_64 rng(1);
  std::vector<double> special;
  // Integers and half-integers from -30 to 40.5: zero and the negative integers are poles, and the
  // half-integers lie midway between them.
  for (int i = -30; i <= 40; ++i) {
    special.push_back(i);
    special.push_back(i + 0.5);
  }
  // Gamma passes the largest double just above 171.62, so 171.6 is finite and 171.7 overflows. The
  // other points sit on both sides of 140, 200 and 5.
  for (double x : {171.5, 171.6, 171.7, 139.9, 140.0, 140.1, -139.9, -140.5, -170.5, -177.3,
                   199.9, 200.0, 200.1, -199.9, -200.0, -200.1, 5.524680040776729, 4.999999, 5.0})
    special.push_back(x);
  auto xs = concat({special, uniform(rng, -180, 180, 400), uniform(rng, 0, 6, 100),
                    log_spread(rng, -70, 3, 150, true)});
  check_unary_against_python({{"gamma", xs}});
}

TEST(MathOracle, LgammaMatchesPython) {
  std::mt19937_64 rng(2);
  std::vector<double> special;
  for (int i = -10; i <= 10; ++i) {
    special.push_back(i);
    special.push_back(i + 0.5);
  }
  // Large positive draws reach the overflow of lgamma, near 2.5e305. Doubles of magnitude 2**52 or
  // more are whole numbers, so large negative draws land on poles.
  auto xs = concat({special, uniform(rng, -300, 300, 300), log_spread(rng, -80, 1020, 300, true)});
  check_unary_against_python({{"lgamma", xs}});
}

TEST(MathOracle, ElementaryFunctionsMatchPython) {
  std::mt19937_64 rng(3);
  // The ranges run past both ends of each interesting region: exp overflows above about 709.78 and
  // falls to zero below about -745, and cosh overflows beyond about 710.5 on either side. For log,
  // negative draws give the domain error.
  check_unary_against_python({
      {"exp", concat({uniform(rng, -760, 720, 300), log_spread(rng, -40, 12, 100, true)})},
      {"erfc", concat({uniform(rng, -8, 30, 300), log_spread(rng, -40, 6, 100, true)})},
      {"erf", uniform(rng, -6, 6, 100)},
      {"log", log_spread(rng, -1074, 1023, 200, true)},
      {"expm1", uniform(rng, -800, 800, 100)},
      {"cosh", uniform(rng, -720, 720, 100)},
  });
}

// Every name of the module reaches its own function: a few arguments each, inside and outside
// the domains, against python3.
TEST(MathOracle, EveryNameReachesItsFunction) {
  // 2.0 is outside asin, -0.75 outside sqrt, and 0.0 outside log, so domain errors are compared
  // too, not just values.
  const std::vector<double> xs = {0.5, -0.75, 2.0, 1e-3, -3.25, 0.0};
  std::vector<std::pair<const char*, std::vector<double>>> batches;
  for (const char* name : {"sqrt", "exp", "expm1", "log", "log2", "log10", "log1p", "sin", "cos",
                           "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "asinh", "acosh",
                           "atanh", "erf", "erfc", "fabs", "radians", "degrees", "floor", "ceil",
                           "trunc", "isnan", "isinf", "isfinite", "gamma", "lgamma"})
    batches.push_back({name, xs});
  check_unary_against_python(batches);
}

TEST(MathOracle, BigIntLogMatchesPython) {
  std::mt19937_64 rng(4);
  gmp_randclass gr(gmp_randinit_mt);
  gr.seed(4);
  std::vector<mpz_class> ns;
  for (int i = 0; i < 120; ++i) {
    // The length is 1000 to 6999 bits. Setting the top bit below makes it exact, since random bits
    // alone may start with zeros.
    unsigned long bits = 1000 + rng() % 6000;
    mpz_class z = gr.get_z_bits(bits) | (mpz_class(1) << (bits - 1));
    if (i % 7 == 0) z = -z;
    ns.push_back(z);
  }
  // Magnitudes at the edge of the double range, and just below 2**m (rounding to 1.0).
  ns.push_back(mpz_class(1) << 1024);
  // The largest double is 2**1024 - 2**971. Subtracting 2**970 instead gives the midpoint between
  // it and 2**1024, which rounds up out of range, so these neighbours test the step from a plain
  // conversion to the big-integer route.
  ns.push_back((mpz_class(1) << 1024) - 1);
  ns.push_back((mpz_class(1) << 1024) - (mpz_class(1) << 970));
  ns.push_back((mpz_class(1) << 1024) - (mpz_class(1) << 971));
  ns.push_back((mpz_class(1) << 3000) - 1);
  std::string script = kPyOutcome;
  script += "ns = [\n";
  // Hexadecimal text passes the integers exactly; a negative one becomes '-...', which int(text,
  // 16) accepts.
  for (const auto& z : ns) script += "int('" + z.get_str(16) + "', 16),\n";
  script += "]\nfor n in ns:\n    print(outcome(math.log, n)); print(outcome(math.log2, n)); print(outcome(math.log10, n))\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  ASSERT_EQ(lines->size(), 3 * ns.size());
  for (size_t i = 0; i < ns.size(); ++i) {
    PyValue v = py_int_from_bigint(ns[i]);
    const char* names[3] = {"log", "log2", "log10"};
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(outcome(math_call(names[j], v)), (*lines)[3 * i + j]) << names[j] << " of " << ns[i].get_str(16);
  }
}

TEST(MathOracle, CombMatchesPython) {
  std::mt19937_64 rng(5);
  std::vector<std::pair<int64_t, int64_t>> nk;
  for (int i = 0; i < 300; ++i) {
    int64_t n = static_cast<int64_t>(rng() % 1500);
    // k runs from 0 to n + 5, so some pairs have k above n and expect 0.
    int64_t k = static_cast<int64_t>(rng() % (n + 6));
    nk.emplace_back(n, k);
  }
  for (int i = 0; i < 100; ++i) {  // large n, small k: both sides of the 128-bit bound
    // A shift of 1 to 62 clears the sign bit and spreads n from a few units up to nearly 2**63.
    int64_t n = static_cast<int64_t>(rng() >> (1 + rng() % 62));
    nk.emplace_back(n, static_cast<int64_t>(rng() % 40));
  }
  // Surrounds C(66, 33) and C(67, 33), between which the result leaves the int64 range.
  for (int64_t n = 60; n <= 70; ++n)
    for (int64_t k = 28; k <= 36; ++k) nk.emplace_back(n, k);
  for (int64_t n = 0; n <= 140; ++n)  // the whole table, and the 64-bit loop just past it
    for (int64_t k = 0; k <= n + 1; ++k) nk.emplace_back(n, k);
  // The std::string is needed because two C string pointers cannot be added.
  std::string script = kPyOutcome + std::string("for n, k in [");
  for (auto [n, k] : nk) script += "(" + std::to_string(n) + "," + std::to_string(k) + "),";
  script += "]:\n    print(outcome(math.comb, n, k))\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  ASSERT_EQ(lines->size(), nk.size());
  for (size_t i = 0; i < nk.size(); ++i)
    EXPECT_EQ(outcome(math_comb(I(nk[i].first), I(nk[i].second))), (*lines)[i])
        << "comb(" << nk[i].first << ", " << nk[i].second << ")";
}

TEST(MathOracle, HypotMatchesPython) {
  std::mt19937_64 rng(6);
  // Outside the subnormal range (where CPython 3.11 rescales differently from 3.12).
  auto xs = concat({log_spread(rng, -1000, 1000, 300, true), uniform(rng, -100, 100, 100)});
  // Both lists have 400 values, as zip and the loop below require: 150 pairs with wide exponents
  // on both sides, 150 with a moderate y against a wide x, and 100 of ordinary size.
  auto ys = concat({log_spread(rng, -1000, 1000, 150, true), log_spread(rng, -30, 30, 150, true),
                    uniform(rng, -100, 100, 100)});
  std::string script = kPyOutcome + std::string("for x, y in zip(") + py_float_list(xs) + ", " +
                       py_float_list(ys) + "):\n    print(outcome(math.hypot, x, y))\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  ASSERT_EQ(lines->size(), xs.size());
  int mismatches = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    std::string mine = outcome(math_hypot(F(xs[i]), F(ys[i])));
    if (mine != (*lines)[i] && ++mismatches <= 10)
      ADD_FAILURE() << "hypot(" << float_repr(xs[i]) << ", " << float_repr(ys[i]) << "): " << mine
                    << " vs Python " << (*lines)[i];
  }
}

}  // namespace
}  // namespace math_test
}  // namespace qz
