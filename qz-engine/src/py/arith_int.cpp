// The integer stages of the operator chain: 64-bit integers with exact promotion on overflow,
// and arbitrary-precision integers (GMP), every result normalised to the int kind when it fits.
#include <climits>
#include <cmath>

#include "num/nearest_double.h"
#include "py/arith.h"
#include "py/arith_detail.h"

namespace qz::arith {

// The exact sum, difference or product of two 64-bit values, which needs at most 128 bits.
static PyValue from_i128(__int128 v) {
  if (v >= INT64_MIN && v <= INT64_MAX) return PyValue::from_int(static_cast<int64_t>(v));
  bool neg = v < 0;
  unsigned __int128 m = neg ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
  mpz_class z(static_cast<unsigned long>(m >> 64));
  z <<= 64;
  z += static_cast<unsigned long>(m);
  if (neg) z = -z;
  return py_int_from_bigint(z);
}

PyResult int_stage(BinOp op, int64_t a, int64_t b) {
  int64_t r;
  switch (op) {
    case BinOp::Add:
      if (__builtin_add_overflow(a, b, &r)) return from_i128(__int128(a) + b);
      return PyValue::from_int(r);
    case BinOp::Sub:
      if (__builtin_sub_overflow(a, b, &r)) return from_i128(__int128(a) - b);
      return PyValue::from_int(r);
    case BinOp::Mul:
      if (__builtin_mul_overflow(a, b, &r)) return from_i128(__int128(a) * b);
      return PyValue::from_int(r);
    case BinOp::FloorDiv: {
      if (b == 0) return PyError::zero_division();
      // The one quotient beyond 64 bits; a / b would be undefined.
      if (a == INT64_MIN && b == -1) return from_i128(-__int128(INT64_MIN));
      int64_t q = a / b;  // truncated toward zero
      if (a % b != 0 && ((a < 0) != (b < 0))) --q;
      return PyValue::from_int(q);
    }
    case BinOp::TrueDiv: break;  // / has no integer stage: two ints reach the float stage
  }
  py_panic("int_stage: true division");
}

PyResult bigint_stage(BinOp op, const PyValue& a, const PyValue& b) {
  BigOperand x(a), y(b);
  mpz_class r;
  switch (op) {
    case BinOp::Add:
      mpz_add(r.get_mpz_t(), x.get(), y.get());
      return py_int_from_bigint(r);
    case BinOp::Sub:
      mpz_sub(r.get_mpz_t(), x.get(), y.get());
      return py_int_from_bigint(r);
    case BinOp::Mul:
      // The product's size is known before it is computed: refuse without the work.
      if (mpz_sgn(x.get()) != 0 && mpz_sgn(y.get()) != 0 &&
          mpz_sizeinbase(x.get(), 2) + mpz_sizeinbase(y.get(), 2) - 1 > kMaxIntBits)
        return py_int_too_big_error();
      mpz_mul(r.get_mpz_t(), x.get(), y.get());
      return py_int_from_bigint_capped(r);
    case BinOp::FloorDiv:
      if (mpz_sgn(y.get()) == 0) return PyError::zero_division();
      mpz_fdiv_q(r.get_mpz_t(), x.get(), y.get());
      return py_int_from_bigint(r);
    case BinOp::TrueDiv: {
      if (mpz_sgn(y.get()) == 0) return PyError::zero_division();
      // The exact quotient, rounded once.
      mpq_class q(*x, *y);
      q.canonicalize();
      double d = mpq_nearest_double(q);
      if (std::isinf(d)) return PyError::overflow();
      // A zero quotient keeps the sign of the operands, as a double division would (0 / -5 is
      // -0.0).
      if (d == 0.0 && (mpz_sgn(x.get()) < 0) != (mpz_sgn(y.get()) < 0)) d = -0.0;
      return PyValue::from_float(d);
    }
  }
  py_panic("bigint_stage: operator");
}

}  // namespace qz::arith
