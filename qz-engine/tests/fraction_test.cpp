/*
 * Checks the two ways a double becomes an exact rational, then the rounding, arithmetic and text
 * of fractions. fraction_from_float takes the binary value itself, so 0.1 gives
 * 3602879701896397/36028797018963968, while fraction_from_text takes the decimal that repr prints,
 * so 0.1 gives 1/10. The text conversion is held against a slow reference, with shortest_text
 * writing the digits and rational_of_text parsing them. The last test sends the same doubles to
 * CPython in one script and compares both conversions line by line.
 */
#include "pyfrac/fraction.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pylib_oracle.h"

namespace qz {
namespace {

// Prints the two parts as stored, without reducing, so a result left at 2/4 fails against "1/2". A
// whole number keeps its "/1".
std::string q_text(const mpq_class& q) { return q.get_num().get_str() + "/" + q.get_den().get_str(); }

TEST(FractionFromFloat, Cases) {
  struct Case { double x; const char* want; };
  // A double's denominator is a power of two: 2**55 for 0.1, and 2**1074 for the smallest
  // subnormal. Negative zero becomes plain 0/1, as a rational has no signed zero.
  const Case cases[] = {
      {2.5, "5/2"},
      {-0.75, "-3/4"},
      {-0.0, "0/1"},
      {0.0, "0/1"},
      {0.1, "3602879701896397/36028797018963968"},
      {1e22, "10000000000000000000000/1"},
      {std::numeric_limits<double>::denorm_min(),
       "1/202402253307310618352495346718917307049556649764142118356901358027430339567995346891960383701437124495187077864316811911389808737385793476867013399940738509921517424276566361364466907742093216341239767678472745068562007483424692698618103355649159556340810056512358769552333414615230502532186327508646006263307707741093494784"},
  };
  for (const auto& c : cases) {
    auto r = fraction_from_float(c.x);
    ASSERT_TRUE(r.is_ok()) << c.x;
    EXPECT_EQ(q_text(r.value()), c.want) << c.x;
  }
  auto big = fraction_from_float(1e300);
  ASSERT_TRUE(big.is_ok());
  // A double this large is a whole number, so the denominator is 1, and converting the numerator
  // back must give the same double.
  EXPECT_EQ(big.value().get_den(), 1);
  EXPECT_EQ(big.value().get_num().get_d(), 1e300);

  // NaN and infinity fail differently: a value error with its message for the first, the overflow
  // error for the second.
  auto nan = fraction_from_float(std::nan(""));
  ASSERT_TRUE(nan.is_err());
  EXPECT_EQ(nan.error(), PyError::value("cannot convert NaN to integer ratio"));
  auto inf = fraction_from_float(-INFINITY);
  ASSERT_TRUE(inf.is_err());
  EXPECT_EQ(inf.error(), PyError::overflow());
}

TEST(FractionFromText, Cases) {
  struct Case { double x; const char* want; };
  // The result is reduced: 0.30000000000000004 is 30000000000000004/10**17, and cancelling 4 gives
  // 7500000000000001/25000000000000000.
  const Case cases[] = {
      {0.1, "1/10"},
      {100.0, "100/1"},
      {1e16, "10000000000000000/1"},
      {1.5e-07, "3/20000000"},
      {-2.5, "-5/2"},
      {0.30000000000000004, "7500000000000001/25000000000000000"},
      {-0.0, "0/1"},
        };
  for (const auto& c : cases) {
    auto r = fraction_from_text(c.x);
    ASSERT_TRUE(r.has_value()) << c.x;
    EXPECT_EQ(q_text(*r), c.want) << c.x;
  }
  // 5/10**324 reduces to 1/(2 * 10**323), a two followed by 323 zeros, and not the 1/2**1074 of
  // the exact conversion.
  auto tiny = fraction_from_text(5e-324);  // the text 5e-324
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(q_text(*tiny), "1/2" + std::string(323, '0'));
  EXPECT_FALSE(fraction_from_text(INFINITY).has_value());
  EXPECT_FALSE(fraction_from_text(-INFINITY).has_value());
  EXPECT_FALSE(fraction_from_text(std::nan("")).has_value());
}

// The rational a decimal text spells, the long way: every digit through GMP's string parser, the
// power of ten as a big integer, then reduced. The reference the conversion must match exactly.
mpq_class rational_of_text(const std::string& text) {
  std::string t = text;
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.erase(0, 1);
  }
  long exp10 = 0;
  // The exponent must be cut off before the point is handled, because the digits after the point
  // are counted to the end of t. For "1.25e-3", exp10 starts at -3, two decimals bring it to -5
  // and t becomes "125", so the result is 125/100000 = 1/800.
  if (size_t e = t.find_first_of("eE"); e != std::string::npos) {
    exp10 = std::stol(t.substr(e + 1));
    t.erase(e);
  }
  if (size_t dot = t.find('.'); dot != std::string::npos) {
    exp10 -= static_cast<long>(t.size() - dot - 1);
    t.erase(dot, 1);
  }
  mpz_class ten_k;
  mpz_ui_pow_ui(ten_k.get_mpz_t(), 10, static_cast<unsigned long>(exp10 < 0 ? -exp10 : exp10));
  // Base 10 is given explicitly because GMP's default reads a leading 0 as octal, and "0.25"
  // arrives here as "025".
  mpq_class q = exp10 >= 0 ? mpq_class(mpz_class(t, 10) * ten_k) : mpq_class(mpz_class(t, 10), ten_k);
  // mpq_class does not reduce on construction, and q_text would show the difference.
  q.canonicalize();
  return negative ? mpq_class(-q) : q;
}

// The shortest round-trip digits of x (repr's digits), written with an exponent: the plain form
// would print every digit of a large whole double.
std::string shortest_text(double x) {
  // The longest shortest-form double in this notation has 24 characters, as in
  // -1.7976931348623157e+308, so 64 leave room. to_chars writes no terminating null, hence the
  // string is built from the end pointer.
  std::array<char, 64> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific);
  return std::string(buf.data(), end);
}

// Doubles whose texts sit at the edges of the conversion: seventeen significant digits, the largest
// and smallest magnitudes, whole numbers past 2**53 and 2**64, powers of two and five (the factors
// the reduction cancels), trailing zeros, and exponents on both sides of the nineteen digits a
// machine word holds.
TEST(FractionFromText, EdgeTextsMatchTheLongWay) {
  // Some literals are not doubles themselves: 9007199254740993 is 2**53 + 1 and rounds to
  // 9007199254740992. The expected side therefore starts from the double's own text and not from
  // the literal.
  const double xs[] = {
      0.0, -0.0, 1.0, -1.0, 0.5, 0.25, 0.2, 0.125, 0.04, 0.008, 0.0016, 3.2, 6.25e-2,
      1e-19, 1e-20, 1e-27, 1e-28, 7.450580596923828e-09, 1.1102230246251565e-16,
      1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1.8446744073709552e19, 9.223372036854776e18,
      9007199254740992.0, 9007199254740993.0, 123456789012345680.0, 2.5e25,
      0.1, 0.2, 0.3, 0.30000000000000004, 0.9999999999999999, 1.0000000000000002,
      12345678901234567.0, 1.2345678901234567e-5, 9.999999999999999e22, 4.9406564584124654e-324,
      2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308, -1.7976931348623157e308,
      1e-300, 3e-310, 5e-324, -5e-324, 1e300, 4.35, 100.0, 1000000.0, 1500.0, 0.001, 65536.0,
      std::ldexp(1.0, -1074), std::ldexp(1.0, 1023), std::ldexp(1.0, 64), std::ldexp(1.0, -64),
      std::pow(5.0, 22), std::pow(5.0, 23), 1.0 / 3.0, 2.0 / 3.0, -123.456, 8.881784197001252e-16,
  };
  for (double x : xs) {
    auto got = fraction_from_text(x);
    ASSERT_TRUE(got.has_value()) << shortest_text(x);
    EXPECT_EQ(q_text(*got), q_text(rational_of_text(shortest_text(x)))) << shortest_text(x);
  }
}

// Generated decimals of one to seventeen significant digits over the whole exponent range, and
// random bit patterns: each double's rational equals the one its text spells.
TEST(FractionFromText, GeneratedDecimalsMatchTheLongWay) {
  std::mt19937_64 rng(777);
  // The exponents reach past the range of a double on both sides. Overflow gives an infinity,
  // which isfinite drops; underflow gives zero or a subnormal, which stays in.
  std::uniform_int_distribution<int> digit_count(1, 17), exponent(-330, 310), sign(0, 1);
  std::vector<double> xs;
  for (int i = 0; i < 20000; ++i) {
    std::string text = sign(rng) ? "-" : "";
    const int n = digit_count(rng);
    for (int k = 0; k < n; ++k) text += static_cast<char>('0' + rng() % 10);
    text += "e" + std::to_string(exponent(rng));
    const double x = std::strtod(text.c_str(), nullptr);
    if (std::isfinite(x)) xs.push_back(x);
  }
  for (int i = 0; i < 5000; ++i) {
    const double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) xs.push_back(x);
  }
  // Amounts from 0 to 200 rounded to hundredths, whose texts have at most two decimals.
  std::uniform_real_distribution<double> rate(0.0, 200.0);
  for (int i = 0; i < 5000; ++i) xs.push_back(std::round(rate(rng) * 100.0) / 100.0);
  for (double x : xs) {
    auto got = fraction_from_text(x);
    ASSERT_TRUE(got.has_value()) << shortest_text(x);
    ASSERT_EQ(q_text(*got), q_text(rational_of_text(shortest_text(x)))) << shortest_text(x);
  }
}

TEST(FractionRound, HalfToEven) {
  struct Case { long n, d, want; };
  // The negative rows tell rounding from flooring: -5/2 goes to the even -2, and -1/3 goes to 0,
  // not -1.
  const Case cases[] = {
      {5, 2, 2}, {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4}, {1, 3, 0}, {2, 3, 1},
      {-1, 3, 0}, {-2, 3, -1}, {7, 1, 7}, {1, 2, 0}, {-1, 2, 0}, {3, 2, 2}, {0, 1, 0},
  };
  for (const auto& c : cases) {
    mpq_class q(c.n, c.d);
    q.canonicalize();
    EXPECT_EQ(fraction_round(q), c.want) << c.n << "/" << c.d;
  }
  // This is N + 1/2 with N ending in 9, far beyond 64 bits. N is odd, so the tie goes up to N + 1,
  // ending in 90.
  mpq_class huge(mpz_class("123456789012345678901234567890123456789") * 2 + 1, 2);
  EXPECT_EQ(fraction_round(huge), mpz_class("123456789012345678901234567890123456790"));
}

TEST(FractionBinop, ExactArithmetic) {
  mpq_class third(1, 3), half(1, 2);
  auto sum = fraction_binop(third, mpq_class(1), "+");
  ASSERT_TRUE(sum.is_ok());
  ASSERT_TRUE(sum.value().is(Kind::Fraction));
  EXPECT_EQ(fraction_repr(sum.value().fraction()), "Fraction(4, 3)");

  auto whole = fraction_binop(half, mpq_class(2), "*");
  ASSERT_TRUE(whole.value().is(Kind::Fraction));  // stays a Fraction though whole
  EXPECT_EQ(fraction_repr(whole.value().fraction()), "Fraction(1, 1)");
  EXPECT_EQ(fraction_str(whole.value().fraction()), "1");

  // 7/2 divided by 1/3 is 21/2, and its floor 10 comes back as an Int, not a Fraction. Below, -7/2
  // floors to -4, where truncation would give -3.
  auto fl = fraction_binop(mpq_class(7, 2), third, "//");
  ASSERT_TRUE(fl.value().is(Kind::Int));
  EXPECT_EQ(fl.value().as_int(), 10);
  auto neg_floor = fraction_binop(mpq_class(-7, 2), mpq_class(1), "//");
  EXPECT_EQ(neg_floor.value().as_int(), -4);

  // A zero divisor must be caught before GMP sees it, since GMP treats division by zero as a fatal
  // fault.
  for (const char* op : {"/", "//"}) {
    auto z = fraction_binop(half, mpq_class(0), op);
    ASSERT_TRUE(z.is_err());
    EXPECT_EQ(z.error(), PyError::zero_division());
  }
  EXPECT_EQ(fraction_str(mpq_class(-1, 2)), "-1/2");
  EXPECT_EQ(fraction_repr(mpq_class(3)), "Fraction(3, 1)");
  // 6/-4 is reduced by 2 and the sign moves to the numerator, leaving a positive denominator.
  PyValue v = py_fraction_from_parts(6, -4);
  EXPECT_EQ(fraction_repr(v.fraction()), "Fraction(-3, 2)");
}

// Fraction(x) and Fraction(repr(x)) of random doubles of every magnitude agree with CPython.
TEST(FractionOracle, RandomDoublesMatchPython) {
  std::mt19937_64 rng(20240611);
  std::vector<double> xs;
  // Loops until 400 finite values are found, since some bit patterns are NaN or infinite.
  while (xs.size() < 400) {
    double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) xs.push_back(x);
  }
  std::uniform_real_distribution<double> u(-1000.0, 1000.0);
  for (int i = 0; i < 200; ++i) xs.push_back(u(rng));
  std::string script = "from fractions import Fraction\nxs = [\n";
  // Hexadecimal text carries the double exactly, so both sides convert the same bits.
  for (double x : xs) script += "  float.fromhex('" + testing::hex_double(x) + "'),\n";
  script +=
      "]\nfor x in xs:\n"
      "  a = Fraction(x); b = Fraction(repr(x))\n"
      "  print(f'{a.numerator}/{a.denominator} {b.numerator}/{b.denominator}')\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  ASSERT_EQ(lines->size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    auto exact = fraction_from_float(xs[i]);
    auto text = fraction_from_text(xs[i]);
    ASSERT_TRUE(exact.is_ok() && text.has_value());
    EXPECT_EQ(q_text(exact.value()) + " " + q_text(*text), (*lines)[i]) << testing::hex_double(xs[i]);
  }
}

}  // namespace
}  // namespace qz
