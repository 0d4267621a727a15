/*
 * Tests the arbitrary-precision float type built on MPFR, first through its own functions and then
 * through the runtime's general operators. Operands enter as runtime values, are widened to binary
 * floats, and come back through a rounding step that reads a per-thread working precision. That
 * precision also picks the kind of result: at the starting 53 bits a computation ends in an
 * ordinary float, while at 100 bits it stays an mpf. Tests that need mpf results therefore hold a
 * Precision object for as long as they compute.
 */
#include "pympf/mpf.h"

#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/power.h"
#include "py/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace qz {
namespace mpf_test {
namespace {

// Sets the thread's working precision for one test and restores the starting 53 bits.
class Precision {
 public:
  // Writes through the reference mpf_precision() returns. The destructor puts back 53, not the
  // earlier value, so an object nested inside another would end the outer one's setting too.
  explicit Precision(unsigned long bits) { mpf_precision() = bits; }
  ~Precision() { mpf_precision() = 53; }
};

// Rounds to nearest at prec bits; from 53 bits upward any finite double is held exactly.
MpfNum num(double x, mpfr_prec_t prec) {
  MpfNum z(prec);
  mpfr_set_d(z.get(), x, MPFR_RNDN);
  return z;
}

PyValue mpf_value(double x, mpfr_prec_t prec) { return py_mpf_new(num(x, prec)); }

// Equal values at different precisions do not match, so this also pins the width of a result. NaN
// never matches, even itself, and the two signed zeros do match.
bool same(const MpfNum& a, const MpfNum& b) {
  return a.prec() == b.prec() && mpfr_equal_p(a.get(), b.get());
}

TEST(Mpf, StartingPrecisionGivesFloats) {
  EXPECT_EQ(mpf_precision(), 53u);
  MpfNum third(117);
  mpfr_set_ui(third.get(), 1, MPFR_RNDN);
  mpfr_div_ui(third.get(), third.get(), 3, MPFR_RNDN);
  PyValue v = mpf_to_value(third);
  ASSERT_TRUE(v.is(Kind::Float));
  EXPECT_EQ(v.as_float(), 0.3333333333333333);

  // 2**5000 is far above the largest double, just under 2**1024, yet MPFR holds it. Overflow
  // becomes an infinity of the same sign, not an error.
  MpfNum huge(117);
  mpfr_set_ui_2exp(huge.get(), 1, 5000, MPFR_RNDN);
  EXPECT_EQ(mpf_to_value(huge).as_float(), INFINITY);
  mpfr_neg(huge.get(), huge.get(), MPFR_RNDN);
  EXPECT_EQ(mpf_to_value(huge).as_float(), -INFINITY);

  // Nearest double, subnormals included: 2**-1075 * 3 lies between 2**-1074 and 2**-1073.
  MpfNum tiny(117);
  // The value is 1.5 times the smallest subnormal, 2**-1074, so it is halfway between one and two
  // of those units. The even choice is two units, 2**-1073.
  mpfr_set_ui_2exp(tiny.get(), 3, -1075, MPFR_RNDN);
  EXPECT_EQ(mpf_to_value(tiny).as_float(), std::ldexp(1.0, -1073));  // tie to even

  // Every mpf computation at 53 bits ends in a float value.
  auto r = mpf_binop(mpf_value(1.0, 64), PyValue::from_int(3), "/");
  // The result has two layers: the outer optional is empty when mpf_binop declines the operand
  // pair, and the inner result carries either a value or a Python error.
  ASSERT_TRUE(r.has_value() && r->is_ok());
  EXPECT_TRUE(r->value().is(Kind::Float));
  EXPECT_EQ(r->value().as_float(), 1.0 / 3.0);
}

TEST(Mpf, Conversions) {
  auto f = value_to_mpf(PyValue::from_float(0.1));
  ASSERT_TRUE(f.has_value());
  EXPECT_TRUE(same(*f, num(0.1, 64)));  // exact at 64 bits

  auto third = value_to_mpf(py_fraction_new(mpq_class(1, 3)));
  ASSERT_TRUE(third.has_value());
  MpfNum want(64);
  mpfr_set_ui(want.get(), 1, MPFR_RNDN);
  mpfr_div_ui(want.get(), want.get(), 3, MPFR_RNDN);
  EXPECT_TRUE(same(*third, want));

  // These kinds are declined with an empty optional. A complex is refused even when its imaginary
  // part is zero.
  EXPECT_FALSE(value_to_mpf(py_str_new("1")).has_value());
  EXPECT_FALSE(value_to_mpf(PyValue::none()).has_value());
  EXPECT_FALSE(value_to_mpf(PyValue::from_complex(1, 0)).has_value());

  auto t = value_to_mpf(PyValue::from_bool(true));
  EXPECT_EQ(mpfr_get_si(t->get(), MPFR_RNDN), 1);
  // -2**63 has a single significant bit, so 64 bits hold it exactly. mpfr_get_si returns a long,
  // so this check relies on a 64-bit long.
  auto i = value_to_mpf(PyValue::from_int(INT64_MIN));
  EXPECT_EQ(mpfr_get_si(i->get(), MPFR_RNDN), INT64_MIN);

  // A big int is read from its decimal digits at 64 bits: 2**100 + 1 rounds to 2**100.
  mpz_class big = (mpz_class(1) << 100) + 1;
  auto b = value_to_mpf(py_int_from_bigint(big));
  MpfNum p100(64);
  mpfr_set_ui_2exp(p100.get(), 1, 100, MPFR_RNDN);
  EXPECT_TRUE(same(*b, p100));

  auto nan = value_to_mpf(PyValue::from_float(NAN));
  EXPECT_TRUE(mpfr_nan_p(nan->get()));
}

TEST(Mpf, DecimalText) {
  MpfNum z = mpf_from_decimal_text("0.1", 53);
  EXPECT_EQ(mpfr_get_d(z.get(), MPFR_RNDN), 0.1);
  // The 23-digit integer needs 74 bits, so at 200 bits it is exact and reading it back loses
  // nothing.
  MpfNum n = mpf_from_decimal_text("-12345678901234567890123", 200);
  mpz_class back;
  mpfr_get_z(back.get_mpz_t(), n.get(), MPFR_RNDN);
  EXPECT_EQ(back, mpz_class("-12345678901234567890123"));
}

TEST(Mpf, OperatorsAt100Bits) {
  Precision p(100);
  MpfNum third(100);
  mpfr_set_ui(third.get(), 1, MPFR_RNDN);
  mpfr_div_ui(third.get(), third.get(), 3, MPFR_RNDN);
  PyValue a = py_mpf_new(third);

  // a + 1: the exact sum rounded to 164 bits, then to 100.
  auto sum = mpf_binop(a, PyValue::from_int(1), "+");
  ASSERT_TRUE(sum && sum->is_ok());
  ASSERT_TRUE(sum->value().is(Kind::Mpf));
  // Repeats both roundings, because rounding straight to 100 bits can differ in the last bit when
  // the 164-bit step lands on a tie.
  MpfNum s164(164), want(100);
  mpfr_add_ui(s164.get(), third.get(), 1, MPFR_RNDN);
  mpfr_set(want.get(), s164.get(), MPFR_RNDN);
  EXPECT_TRUE(same(py_mpf(sum->value()), want));

  // Division by any zero.
  for (const PyValue& zero : {PyValue::from_int(0), PyValue::from_float(0.0), PyValue::from_float(-0.0),
                              mpf_value(0.0, 100)}) {
    auto r = mpf_binop(a, zero, "/");
    ASSERT_TRUE(r && r->is_err());
    EXPECT_EQ(r->error(), PyError::zero_division());
  }

  PyValue zero = mpf_value(0.0, 100);
  for (double e : {-1.0, -0.5, -HUGE_VAL}) {
    auto r = mpf_binop(zero, PyValue::from_float(e), "**");
    ASSERT_TRUE(r && r->is_err()) << e;
    EXPECT_EQ(r->error(), PyError::zero_division()) << e;
  }
  // For a positive zero base, negative exponents raise and the others here give zero. That
  // includes NaN, for which mpfr_pow itself would return NaN.
  for (double e : {0.5, HUGE_VAL, std::nan("")}) {
    auto r = mpf_binop(zero, PyValue::from_float(e), "**");
    ASSERT_TRUE(r && r->is_ok()) << e;
    ASSERT_TRUE(r->value().is(Kind::Mpf));
    EXPECT_TRUE(mpfr_zero_p(py_mpf(r->value()).get())) << e;
  }
  auto zz = mpf_binop(zero, PyValue::from_int(0), "**");
  EXPECT_EQ(mpfr_get_d(py_mpf(zz->value()).get(), MPFR_RNDN), 1.0);

  PyValue m8 = mpf_value(-8.0, 100);
  auto cube = mpf_binop(m8, PyValue::from_int(3), "**");
  ASSERT_TRUE(cube && cube->is_ok());
  EXPECT_EQ(mpfr_get_d(py_mpf(cube->value()).get(), MPFR_RNDN), -512.0);
  auto inv = mpf_binop(m8, PyValue::from_int(-2), "**");
  EXPECT_EQ(mpfr_get_d(py_mpf(inv->value()).get(), MPFR_RNDN), 1.0 / 64.0);
  // 1e9 is whole in value but is refused just like 1/3, so a whole value alone does not admit a
  // float exponent on a negative base.
  for (const PyValue& e : {PyValue::from_float(1.0 / 3.0), PyValue::from_float(1e9)}) {
    auto r = mpf_binop(m8, e, "**");
    ASSERT_TRUE(r && r->is_err());
    EXPECT_EQ(r->error(), PyError::unsupported("a complex power (mpc) of a negative mpf"));
  }
  // A negative zero is a negative base for a non-whole exponent.
  auto negzero = mpf_binop(mpf_value(-0.0, 100), PyValue::from_float(0.5), "**");
  ASSERT_TRUE(negzero && negzero->is_err());
  // The positive zero above gives 0 for the same exponent 0.5, so the sign bit alone changes the
  // outcome.
  EXPECT_EQ(negzero->error().kind, ErrKind::Unsupported);

  auto root = mpf_binop(mpf_value(2.0, 100), PyValue::from_float(0.5), "**");
  ASSERT_TRUE(root && root->is_ok());
  MpfNum r164(164), r100(100);
  mpfr_sqrt_ui(r164.get(), 2, MPFR_RNDN);
  mpfr_set(r100.get(), r164.get(), MPFR_RNDN);
  EXPECT_TRUE(same(py_mpf(root->value()), r100));

  auto bad = mpf_binop(a, py_str_new("x"), "+");
  ASSERT_TRUE(bad && bad->is_err());
  EXPECT_EQ(bad->error(), PyError::type("unsupported operand type(s) for +"));
  auto bad_left = mpf_binop(PyValue::none(), a, "**");
  EXPECT_EQ(bad_left->error(), PyError::type("unsupported operand type(s) for **"));
  // Declining differs from failing: an empty optional leaves the pair to another stage, as with a
  // complex operand, or when neither side is an mpf. The string and None above get a type error
  // instead.
  EXPECT_FALSE(mpf_binop(a, PyValue::from_complex(1, 1), "+").has_value());
  EXPECT_FALSE(mpf_binop(PyValue::from_int(1), PyValue::from_float(2), "+").has_value());

  auto prod = mpf_binop(PyValue::from_float(1.5), a, "*");
  auto diff = mpf_binop(a, a, "-");
  ASSERT_TRUE(prod->value().is(Kind::Mpf) && diff->value().is(Kind::Mpf));
  // The stored third is rounded, so the product may miss 0.5 far beyond a double's digits; reading
  // it as a double removes that difference.
  EXPECT_EQ(mpfr_get_d(py_mpf(prod->value()).get(), MPFR_RNDN), 0.5);
  EXPECT_TRUE(mpfr_zero_p(py_mpf(diff->value()).get()));

  PyValue neg = mpf_neg(a);
  ASSERT_TRUE(neg.is(Kind::Mpf));
  EXPECT_LT(mpfr_sgn(py_mpf(neg).get()), 0);
  EXPECT_GT(mpfr_sgn(py_mpf(mpf_abs(neg)).get()), 0);
  EXPECT_TRUE(mpf_truthy(a));
  EXPECT_FALSE(mpf_truthy(zero));
  // Only zero is false, so NaN counts as true, as it does for a Python float.
  EXPECT_TRUE(mpf_truthy(mpf_value(NAN, 100)));
}

TEST(Mpf, Compare) {
  PyValue two = mpf_value(2.0, 64);
  EXPECT_EQ(mpf_compare(two, PyValue::from_int(2)), std::partial_ordering::equivalent);
  EXPECT_EQ(mpf_compare(two, PyValue::from_float(2.5)), std::partial_ordering::less);
  EXPECT_EQ(mpf_compare(py_int_from_bigint(mpz_class(1) << 80), two), std::partial_ordering::greater);
  EXPECT_EQ(mpf_compare(two, PyValue::from_float(-INFINITY)), std::partial_ordering::greater);
  EXPECT_EQ(mpf_compare(two, PyValue::from_float(NAN)), std::partial_ordering::unordered);
  // Unordered covers both NaN and operands that are not numbers, so a caller cannot tell the two
  // apart from this result.
  EXPECT_EQ(mpf_compare(two, py_str_new("2")), std::partial_ordering::unordered);
  // The two-argument mpq_class constructor does not reduce, so the fraction is passed in as 4/2
  // and must still equal 2.
  EXPECT_EQ(mpf_compare(py_fraction_new(mpq_class(4, 2)), two), std::partial_ordering::equivalent);
}

TEST(Mpf, CoreRuntimeSeesMpfValues) {
  PyValue v = mpf_value(0.1, 64);
  auto d = py_float(v);
  ASSERT_TRUE(d.is_ok());
  EXPECT_EQ(d.value(), 0.1);
  EXPECT_EQ(py_repr(v), "mpf('0.1')");
  EXPECT_TRUE(py_truthy(v));
  EXPECT_FALSE(py_truthy(mpf_value(-0.0, 64)));
  EXPECT_EQ(mpf_neg(mpf_value(2.0, 64)).as_float(), -2.0);  // 53 bits: a float
}

// The runtime's operators, negation, abs() and comparisons reach mpf values through this module.
TEST(Mpf, ThroughTheOperatorChain) {
  {
    // The inner block ends this object's life before the 53-bit checks that follow it.
    Precision p(100);
    MpfNum third(100);
    mpfr_set_ui(third.get(), 1, MPFR_RNDN);
    mpfr_div_ui(third.get(), third.get(), 3, MPFR_RNDN);
    PyValue a = py_mpf_new(third);

    auto sum = py_add(PyValue::from_int(1), a);
    ASSERT_TRUE(sum.is_ok());
    ASSERT_TRUE(sum.value().is(Kind::Mpf));
    // The text shows no more digits than a double's repr would, so it cannot confirm the 100-bit
    // value.
    EXPECT_EQ(py_repr(sum.value()), "mpf('1.3333333333333333')");

    auto quotient = py_truediv(a, PyValue::from_int(0));
    ASSERT_TRUE(quotient.is_err());
    EXPECT_EQ(quotient.error(), PyError::zero_division());

    auto cube = py_pow(mpf_value(-8.0, 100), PyValue::from_int(3));
    ASSERT_TRUE(cube.is_ok() && cube.value().is(Kind::Mpf));
    EXPECT_EQ(mpfr_get_d(py_mpf(cube.value()).get(), MPFR_RNDN), -512.0);
    auto complex_power = py_pow(mpf_value(-8.0, 100), PyValue::from_float(1.0 / 3.0));
    ASSERT_TRUE(complex_power.is_err());
    EXPECT_EQ(complex_power.error(), PyError::unsupported("a complex power (mpc) of a negative mpf"));

    auto bad = py_add(a, py_str_new("x"));
    ASSERT_TRUE(bad.is_err());
    EXPECT_EQ(bad.error(), PyError::type("unsupported operand type(s) for +"));
    auto with_complex = py_add(a, PyValue::from_complex(1.0, 2.0));  // the complex stage
    ASSERT_TRUE(with_complex.is_ok());
    EXPECT_TRUE(with_complex.value().is(Kind::Complex));

    auto neg = py_neg(a);
    ASSERT_TRUE(neg.is_ok() && neg.value().is(Kind::Mpf));
    auto mag = py_abs(neg.value());
    ASSERT_TRUE(mag.is_ok() && mag.value().is(Kind::Mpf));
    EXPECT_TRUE(py_eq(mag.value(), a));

    PyValue two = mpf_value(2.0, 100);
    EXPECT_TRUE(py_eq(two, PyValue::from_int(2)));
    EXPECT_FALSE(py_eq(two, py_str_new("2")));
    auto lt = py_lt(two, PyValue::from_float(2.5));
    ASSERT_TRUE(lt.is_ok());
    EXPECT_TRUE(lt.value());
    // Ordering against NaN is an error here, whereas equality with a string above is simply false.
    auto nan_order = py_compare(mpf_value(std::nan(""), 100), PyValue::from_int(1));
    ASSERT_TRUE(nan_order.is_err());
    EXPECT_EQ(nan_order.error(), PyError::unsupported("nan or not a number"));
  }
  // At the starting 53 bits every result is a float.
  auto sum = py_add(mpf_value(1.0, 64), PyValue::from_int(2));
  ASSERT_TRUE(sum.is_ok());
  ASSERT_TRUE(sum.value().is(Kind::Float));
  EXPECT_EQ(sum.value().as_float(), 3.0);
  // The operand carries 64 bits, yet the result is a float: the thread's precision decides the
  // kind, not the operand's.
  auto neg = py_neg(mpf_value(1.5, 64));
  ASSERT_TRUE(neg.is_ok() && neg.value().is(Kind::Float));
  EXPECT_EQ(neg.value().as_float(), -1.5);
}

// A new thread starts at 53 rather than inheriting 200 from its creator. The join must come before
// seen is read, and its initial 0 would expose a thread that never wrote it.
TEST(Mpf, PrecisionIsPerThread) {
  Precision p(200);
  unsigned long seen = 0;
  std::thread t([&] { seen = mpf_precision(); });
  t.join();
  EXPECT_EQ(seen, 53u);
  EXPECT_EQ(mpf_precision(), 200u);
}

}  // namespace
}  // namespace mpf_test
}  // namespace qz
