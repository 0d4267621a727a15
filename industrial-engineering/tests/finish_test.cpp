#include "procedures/common/finish.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ie_test_util.h"
#include "python_reference.h"
#include "py/arith.h"
#include "py/work_limit.h"

using namespace ie;
using namespace ie::testing;

TEST(Require, TruthOfTheCondition) {
  PyValue m = S("refused here");
  EXPECT_EQ(show(require(B(true), m)), "None");
  EXPECT_EQ(show(require(I(1), m)), "None");
  EXPECT_EQ(show(require(F(NAN), m)), "None");  // NaN is true
  for (const PyValue& falsy : {B(false), I(0), N(), L({}), F(0.0), S("")})
    EXPECT_EQ(show(require(falsy, m)), "!Value(\"refused here\")") << qz::py_repr(falsy);
  // str() of a message that is not a str.
  EXPECT_EQ(show(require(B(false), I(7))), "!Value(\"7\")");
  EXPECT_EQ(show(require(false, "x must be positive")), "!Value(\"x must be positive\")");
  EXPECT_EQ(show(require(true, "x")), "ok");
}

TEST(Clean, Numbers) {
  struct Case {
    PyValue in;
    const char* want;
  };
  const Case cases[] = {
      {F(0.1 + 0.2), "0.3"},
      {F(2.0 / 3.0), "0.666666666667"},
      {F(1e15 + 0.3), "1000000000000000.0"},
      {F(-0.0), "0.0"},
      {F(0.0), "0.0"},
      {F(NAN), "nan"},
      {F(INFINITY), "inf"},
      {F(-INFINITY), "-inf"},
      {F(5e-324), "5e-324"},
      {F(1.7976931348623157e308), "1.79769313486e+308"},
      {F(123456789012.5), "123456789012.0"},  // ties to even on the exact value
      {I(7), "7"},
      {B(true), "True"},
      {S("A"), "'A'"},
      {N(), "None"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(clean(c.in)), c.want) << qz::py_repr(c.in);
  // A zero of any sign comes back as the positive float zero.
  EXPECT_FALSE(std::signbit(clean(F(-0.0)).value().as_float()));
}

TEST(Clean, Containers) {
  EXPECT_EQ(show(clean(T({F(1.0), F(2.5)}))), "[1.0, 2.5]");
  EXPECT_EQ(show(clean(L({L({F(0.1 + 0.2)}), L({F(-0.0), S("x")})}))), "[[0.3], [0.0, 'x']]");
  EXPECT_EQ(show(clean(L({}))), "[]");
  EXPECT_EQ(show(clean(L({qz::py_dict_new({})}))), "!Type(\"a number is required\")");
}

TEST(Clean, CountsOneUnitPerRoundedFloat) {
  uint64_t before = qz::work_count;
  ASSERT_TRUE(clean(L({F(2.0 / 3.0), F(0.0), I(3), S("s"), F(1.5)})).is_ok());
  EXPECT_EQ(qz::work_count - before, 2u);
}

TEST(Finish, KeepsKeysInOrderAndLeavesTheInputAlone) {
  PyValue d = qz::py_dict_new({{S("b"), F(2.0 / 3.0)}, {S("a"), I(1)}, {S("c"), L({F(0.1 + 0.2)})}});
  EXPECT_EQ(show(finish(d)), "{'b': 0.666666666667, 'a': 1, 'c': [0.3]}");
  EXPECT_EQ(qz::py_repr(d), "{'b': 0.6666666666666666, 'a': 1, 'c': [0.30000000000000004]}");
  EXPECT_EQ(show(finish(qz::py_dict_new({}))), "{}");
}

TEST(Finish, CleansADictNobodyElseHoldsInPlace) {
  // A result dict given up by its only holder is the result; one still held elsewhere is not
  // touched, and both give the same dict.
  PyValue held = qz::py_dict_new({{S("b"), F(2.0 / 3.0)}, {S("c"), L({F(0.1 + 0.2)})}});
  PyValue alias = held;
  PyValue from_shared = finish(std::move(held)).value();
  EXPECT_NE(from_shared.box(), alias.box());
  EXPECT_EQ(qz::py_repr(alias), "{'b': 0.6666666666666666, 'c': [0.30000000000000004]}");
  held = PyValue();  // alias is now the only holder
  qz::Box* box = alias.box();
  PyValue from_sole = finish(std::move(alias)).value();
  EXPECT_EQ(from_sole.box(), box);
  EXPECT_EQ(qz::py_repr(from_sole), qz::py_repr(from_shared));
  EXPECT_EQ(qz::py_repr(from_sole), "{'b': 0.666666666667, 'c': [0.3]}");
  // A value that is no number fails the same way on both paths.
  EXPECT_EQ(show(finish(qz::py_dict_new({{S("x"), qz::py_dict_new({})}}))),
            show(finish(static_cast<const PyValue&>(qz::py_dict_new({{S("x"), qz::py_dict_new({})}})))));
}

// float(format(x, ".12g")) against Python itself, over doubles of every magnitude and the
// rounding ties of 12-digit decimals.
TEST(Clean, RoundingAgreesWithPython) {
  std::mt19937_64 rng(12345);
  std::vector<double> xs = {0.5, 1.0 / 3.0, 123456789012.5, 9.999999999995, 0.1234567890125,
                            1e22, 1e-310, 2.5e-308, 1.7976931348623157e308, 999999999999.5};
  std::uniform_int_distribution<uint64_t> bits;
  while (xs.size() < 400) {
    uint64_t b = bits(rng);
    double x;
    std::memcpy(&x, &b, sizeof x);
    if (std::isfinite(x)) xs.push_back(x);
  }
  for (int i = 0; i < 100; ++i) xs.push_back(std::ldexp(static_cast<double>(bits(rng) >> 11), -40));
  const std::string program =
      "import sys\nfor line in sys.stdin:\n    x = float.fromhex(line)\n"
      "    print(float(format(x, '.12g')).hex())\n";
  std::string input;
  for (double x : xs) {
    char hex[64];
    std::snprintf(hex, sizeof hex, "%a\n", x);
    input += hex;
  }
  auto lines = qz::testing::run_python(program, input);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    double want = std::strtod((*lines)[i].c_str(), nullptr);
    EXPECT_EQ(round_to_12_digits(xs[i]), want) << std::hexfloat << xs[i];
  }
}

// The integer rounding that serves 1e-11 <= |x| < 1e12 against the definition by text
// (float(format(x, ".12g")) through a correctly rounded 12-digit text), over random magnitudes
// of the whole range, its edges, and exact 13th-digit ties of both parities.
TEST(Clean, IntegerRoundingAgreesWithTheText) {
  auto by_text = [](double x) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11).ptr;
    double r = 0.0;
    std::from_chars(buf, end, r, std::chars_format::scientific);
    return r;
  };
  std::vector<double> xs = {1e-11, std::nextafter(1e-11, 1.0), 1e12 - 0.5, 999999999999.5,
                            99999999999.95, 0.1, 1.0 / 3.0, 2.0 / 3.0, 1e11 + 0.5, 1e11 - 0.05,
                            9.9999999999995, 0.099999999999995, 1.5, 6.0 / 7.0};
  // Ties: a 12-digit integer plus one half, scaled by powers of two (exact, so the 13th digit is
  // an exact 5 followed by zeros only where the scaling keeps it decimal).
  for (double base : {123456789012.5, 123456789013.5, 100000000000.5, 999999999998.5})
    for (int shift = 0; shift <= 30; ++shift) xs.push_back(std::ldexp(base, -shift));
  std::mt19937_64 rng(2024);
  std::uniform_real_distribution<double> decade(-11.0, 12.0);
  std::uniform_int_distribution<uint64_t> mantissa(uint64_t{1} << 52, (uint64_t{1} << 53) - 1);
  for (int i = 0; i < 200000; ++i) {
    xs.push_back(std::pow(10.0, decade(rng)));
    // Every double of a binade near a random power of ten, mantissa bits at random.
    int e = std::ilogb(xs.back());
    xs.push_back(std::ldexp(static_cast<double>(mantissa(rng)), e - 52));
  }
  for (double x : xs) {
    for (double v : {x, -x}) {
      double got = round_to_12_digits(v), want = by_text(v);
      ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0)
          << std::hexfloat << v << " gives " << got << ", the text " << want;
    }
  }
}
