#include "pyfrac/fraction.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "pylib_oracle.h"

namespace qz {
namespace {

std::string q_text(const mpq_class& q) { return q.get_num().get_str() + "/" + q.get_den().get_str(); }

TEST(FractionFromFloat, Cases) {
  struct Case { double x; const char* want; };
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
  EXPECT_EQ(big.value().get_den(), 1);
  EXPECT_EQ(big.value().get_num().get_d(), 1e300);

  auto nan = fraction_from_float(std::nan(""));
  ASSERT_TRUE(nan.is_err());
  EXPECT_EQ(nan.error(), PyError::value("cannot convert NaN to integer ratio"));
  auto inf = fraction_from_float(-INFINITY);
  ASSERT_TRUE(inf.is_err());
  EXPECT_EQ(inf.error(), PyError::overflow());
}

TEST(FractionFromText, Cases) {
  struct Case { double x; const char* want; };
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
  auto tiny = fraction_from_text(5e-324);  // the text 5e-324
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(q_text(*tiny), "1/2" + std::string(323, '0'));
  EXPECT_FALSE(fraction_from_text(INFINITY).has_value());
  EXPECT_FALSE(fraction_from_text(-INFINITY).has_value());
  EXPECT_FALSE(fraction_from_text(std::nan("")).has_value());
}

TEST(FractionRound, HalfToEven) {
  struct Case { long n, d, want; };
  const Case cases[] = {
      {5, 2, 2}, {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4}, {1, 3, 0}, {2, 3, 1},
      {-1, 3, 0}, {-2, 3, -1}, {7, 1, 7}, {1, 2, 0}, {-1, 2, 0}, {3, 2, 2}, {0, 1, 0},
  };
  for (const auto& c : cases) {
    mpq_class q(c.n, c.d);
    q.canonicalize();
    EXPECT_EQ(fraction_round(q), c.want) << c.n << "/" << c.d;
  }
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

  auto fl = fraction_binop(mpq_class(7, 2), third, "//");
  ASSERT_TRUE(fl.value().is(Kind::Int));
  EXPECT_EQ(fl.value().as_int(), 10);
  auto neg_floor = fraction_binop(mpq_class(-7, 2), mpq_class(1), "//");
  EXPECT_EQ(neg_floor.value().as_int(), -4);

  for (const char* op : {"/", "//"}) {
    auto z = fraction_binop(half, mpq_class(0), op);
    ASSERT_TRUE(z.is_err());
    EXPECT_EQ(z.error(), PyError::zero_division());
  }
  EXPECT_EQ(fraction_str(mpq_class(-1, 2)), "-1/2");
  EXPECT_EQ(fraction_repr(mpq_class(3)), "Fraction(3, 1)");
  PyValue v = py_fraction_from_parts(6, -4);
  EXPECT_EQ(fraction_repr(v.fraction()), "Fraction(-3, 2)");
}

// Fraction(x) and Fraction(repr(x)) of random doubles of every magnitude agree with CPython.
TEST(FractionOracle, RandomDoublesMatchPython) {
  std::mt19937_64 rng(20240611);
  std::vector<double> xs;
  while (xs.size() < 400) {
    double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) xs.push_back(x);
  }
  std::uniform_real_distribution<double> u(-1000.0, 1000.0);
  for (int i = 0; i < 200; ++i) xs.push_back(u(rng));
  std::string script = "from fractions import Fraction\nxs = [\n";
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
