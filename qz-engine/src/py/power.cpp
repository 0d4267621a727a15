// The power operator: the mpf and symbolic stages, then complex powers, exact Fraction powers,
// integer powers within the size limit, and double powers with Python's rules for zero and
// negative bases, NaN and overflow.
#include "py/power.h"

#include <cmath>

#include "py/arith.h"
#include "py/arith_detail.h"
#include "py/convert.h"

namespace qz {

using namespace arith;

namespace {

constexpr uint64_t kMaxExactFractionPower = 100000;

bool finite_cplx(Cplx z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// A complex power's result; a power of finite operands that is not finite is Overflow.
PyResult complex_result(Cplx base, Cplx exp, Cplx r) {
  if (finite_cplx(base) && finite_cplx(exp) && !finite_cplx(r)) return PyError::overflow();
  return PyValue::from_complex(r.re, r.im);
}

// x to the n by repeated squaring from the lowest bit (CPython's c_powu).
Cplx complex_powu(Cplx x, uint64_t n) {
  Cplx r{1.0, 0.0};
  Cplx p = x;
  for (;;) {
    if (n & 1) r = complex_mul(r, p);
    n >>= 1;
    if (n == 0) return r;
    p = complex_mul(p, p);
  }
}

// The general complex power in polar form (CPython's _Py_c_pow), steps past the special cases.
PyResult complex_polar_pow(Cplx a, Cplx b) {
  double v = std::hypot(a.re, a.im);
  double len = std::pow(v, b.re);
  double at = std::atan2(a.im, a.re);
  double phase = at * b.re;
  if (b.im != 0.0) {  // NaN included
    len /= std::exp(at * b.im);
    phase += b.im * std::log(v);
  }
  return complex_result(a, b, Cplx{len * std::cos(phase), len * std::sin(phase)});
}

PyResult complex_pow(Cplx a, Cplx b) {
  // A small whole exponent: repeated squaring is faster and more accurate than the polar form.
  if (b.im == 0.0 && b.re == std::floor(b.re) && std::fabs(b.re) <= 100.0) {
    auto n = static_cast<int>(b.re);
    Cplx r;
    if (n >= 0) {
      r = complex_powu(a, static_cast<uint64_t>(n));
    } else {
      r = TRY(complex_div(Cplx{1.0, 0.0}, complex_powu(a, static_cast<uint64_t>(-n))));
    }
    return complex_result(a, b, r);
  }
  if (b.re == 0.0 && b.im == 0.0) return PyValue::from_complex(1.0, 0.0);
  if (a.re == 0.0 && a.im == 0.0) {
    if (b.re < 0.0 || b.im != 0.0) return PyError::zero_division();
    return PyValue::from_complex(0.0, 0.0);
  }
  return complex_polar_pow(a, b);
}

// x ** y on doubles (CPython's float_pow special cases, then the C pow).
PyResult float_pow(double x, double y) {
  if (y == 0.0) return PyValue::from_float(1.0);
  if (std::isnan(x)) return PyValue::from_float(x);
  if (std::isnan(y)) return PyValue::from_float(x == 1.0 ? 1.0 : y);
  if (x == 0.0 && y < 0.0 && std::isfinite(y)) return PyError::zero_division();
  if (x < 0.0 && std::isfinite(y) && y != std::floor(y))
    return complex_polar_pow(Cplx{x, 0.0}, Cplx{y, 0.0});
  double r = std::pow(x, y);
  if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return PyError::overflow();
  return PyValue::from_float(r);
}

// Stage 9: both operands through py_float, the base first.
PyResult double_power(const PyValue& a, const PyValue& b) {
  double x = TRY(to_double(a));
  double y = TRY(to_double(b));
  return float_pow(x, y);
}

// Powers with a big int operand (or an int power that overflowed 64 bits). The size of the
// result is estimated before any multiplication: (bit length of |base| - 1) * e bits at least.
PyResult bigint_power(const PyValue& a, const PyValue& b) {
  BigOperand base(a), exp(b);
  if (mpz_sgn(exp.get()) < 0) return double_power(a, b);
  if (mpz_sgn(base.get()) == 0) return PyValue::from_int(0);
  if (mpz_cmp_si(base.get(), 1) == 0) return PyValue::from_int(1);
  if (mpz_cmp_si(base.get(), -1) == 0) return PyValue::from_int(mpz_odd_p(exp.get()) ? -1 : 1);
  if (!mpz_fits_ulong_p(exp.get())) return py_int_too_big_error();
  unsigned long e = mpz_get_ui(exp.get());
  uint64_t estimate;
  if (__builtin_mul_overflow(uint64_t(mpz_sizeinbase(base.get(), 2) - 1), uint64_t(e), &estimate) ||
      estimate > kMaxIntBits)
    return py_int_too_big_error();
  mpz_class r;
  mpz_pow_ui(r.get_mpz_t(), base.get(), e);
  return py_int_from_bigint(r);
}

// Both operands bool or int.
PyResult int_power(int64_t base, int64_t e) {
  if (e < 0) {
    if (base == 0) return PyError::zero_division();
    return float_pow(static_cast<double>(base), static_cast<double>(e));
  }
  if (base == -1) return PyValue::from_int((e & 1) ? -1 : 1);
  if (base == 0) return PyValue::from_int(e == 0 ? 1 : 0);
  if (base == 1) return PyValue::from_int(1);
  if (e >= (int64_t(1) << 32)) return py_int_too_big_error();
  // Square-and-multiply in 64 bits; |base| >= 2, so a square that overflows is needed by the
  // result, which then overflows too: redo it exactly.
  int64_t r = 1, p = base;
  for (uint64_t n = static_cast<uint64_t>(e);;) {
    if ((n & 1) && __builtin_mul_overflow(r, p, &r)) break;
    n >>= 1;
    if (n == 0) return PyValue::from_int(r);
    if (__builtin_mul_overflow(p, p, &p)) break;
  }
  return bigint_power(PyValue::from_int(base), PyValue::from_int(e));
}

// A rational to a whole power, exactly; |e| is at most 100000.
PyResult exact_fraction_power(const mpq_class& q, int64_t e) {
  uint64_t k = e < 0 ? -static_cast<uint64_t>(e) : static_cast<uint64_t>(e);
  if (k > kMaxExactFractionPower) return PyError::unsupported("an exact power beyond 100000");
  if (sgn(q) == 0 && e < 0) return PyError::zero_division();
  // (n/d)**k stays in lowest terms; a negative power swaps numerator and denominator.
  mpq_class r;
  mpz_pow_ui(r.get_num_mpz_t(), q.get_num_mpz_t(), k);
  mpz_pow_ui(r.get_den_mpz_t(), q.get_den_mpz_t(), k);
  if (e < 0) {
    mpz_swap(r.get_num_mpz_t(), r.get_den_mpz_t());
    if (sgn(r.get_den()) < 0) {
      r.get_num() = -r.get_num();
      r.get_den() = -r.get_den();
    }
  }
  return py_fraction_new(std::move(r));
}

// Either operand a Fraction (and neither complex, mpf or symbolic).
PyResult fraction_power(const PyValue& a, const PyValue& b) {
  // The exponent as a whole number e, when it is a bool, an int or a whole Fraction.
  std::optional<int64_t> e;
  if (is_small_int(b)) {
    e = small_int(b);
  } else if (b.is(Kind::Fraction) && b.fraction().get_den() == 1) {
    const mpz_class& n = b.fraction().get_num();
    if (!mpz_fits_slong_p(n.get_mpz_t())) return py_int_too_big_error();
    e = mpz_get_si(n.get_mpz_t());
  }
  if (!e) {
    // No float-able test on the exponent here: a str exponent gives py_float's own error.
    if (is_floatable(a) || a.is(Kind::Fraction)) return double_power(a, b);
    return py_unsupported_operand("**");
  }
  if (is_small_int(a)) {
    if (*e < 0) return exact_fraction_power(mpq_class(static_cast<long>(small_int(a))), *e);
    return int_power(small_int(a), *e);
  }
  if (a.is(Kind::BigInt)) {
    if (*e < 0) return exact_fraction_power(mpq_class(a.big()), *e);
    return bigint_power(a, PyValue::from_int(*e));
  }
  if (a.is(Kind::Float)) return double_power(a, b);
  if (a.is(Kind::Fraction)) return exact_fraction_power(a.fraction(), *e);
  return py_unsupported_operand("**");
}

}  // namespace

PyResult py_pow(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) && b.is(Kind::Float)) return float_pow(a.as_float(), b.as_float());
  QZ_TRY_STAGE(mpf_stage(a, b, "**"));
  QZ_TRY_STAGE(symbolic_stage(a, b, "**"));
  if (a.is(Kind::Complex) || b.is(Kind::Complex)) {
    auto x = to_complex(a);
    auto y = to_complex(b);
    if (x && y) return complex_pow(*x, *y);
  }
  if (a.is(Kind::Fraction) || b.is(Kind::Fraction)) return fraction_power(a, b);
  if (is_small_int(a) && is_small_int(b)) return int_power(small_int(a), small_int(b));
  if (is_integer(a) && is_integer(b)) return bigint_power(a, b);
  if (is_floatable(a) && is_floatable(b)) return double_power(a, b);
  return py_unsupported_operand("**");
}

}  // namespace qz
