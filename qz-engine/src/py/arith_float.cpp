// The double and complex stages of the operator chain.
#include <cmath>

#include "py/arith.h"
#include "py/arith_detail.h"
#include "py/convert.h"

namespace qz::arith {

PyResultOf<double> to_double(const PyValue& v) {
  double d;
  if (inline_double(v, d)) return d;
  return py_float(v);
}

std::optional<Cplx> to_complex(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Complex: return Cplx{v.re(), v.im()};
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Fraction:
    case Kind::Mpf:
    case Kind::Expr: {
      auto d = to_double(v);
      if (d.is_err()) return std::nullopt;  // e.g. a big int beyond the double range
      return Cplx{d.value(), 0.0};
    }
    default: return std::nullopt;
  }
}

PyResultOf<Cplx> complex_div(Cplx a, Cplx b) {
  // Smith's algorithm (R. L. Smith, CACM 5(8), 1962), scaling by the larger divisor part.
  double abs_re = std::fabs(b.re), abs_im = std::fabs(b.im);
  if (abs_re >= abs_im) {
    if (b.re == 0.0) return PyError::zero_division();  // then b.im is 0 too
    double r = b.im / b.re;
    double den = b.re + b.im * r;
    return Cplx{(a.re + a.im * r) / den, (a.im - a.re * r) / den};
  }
  if (abs_im >= abs_re) {
    double r = b.re / b.im;
    double den = b.re * r + b.im;
    return Cplx{(a.re * r + a.im) / den, (a.im * r - a.re) / den};
  }
  // A NaN among the divisor's parts.
  return Cplx{NAN, NAN};
}

std::optional<PyResult> complex_stage(BinOp op, const PyValue& a, const PyValue& b) {
  auto x = to_complex(a);
  if (!x) return std::nullopt;
  auto y = to_complex(b);
  if (!y) return std::nullopt;
  Cplx r;
  switch (op) {
    case BinOp::Add: r = {x->re + y->re, x->im + y->im}; break;
    case BinOp::Sub: r = {x->re - y->re, x->im - y->im}; break;
    case BinOp::Mul: r = complex_mul(*x, *y); break;
    case BinOp::TrueDiv: r = TRY(complex_div(*x, *y)); break;
    case BinOp::FloorDiv: return std::nullopt;  // // has no complex stage
  }
  return PyResult(PyValue::from_complex(r.re, r.im));
}

double float_floor_div(double x, double y) {
  // CPython's float_floor_div (via _float_div_mod): the quotient of the exact remainder
  // decomposition, corrected toward negative infinity, then rounded to a whole number.
  double m = std::fmod(x, y);
  double d = (x - m) / y;
  if (m != 0.0) {  // a NaN counts as not zero
    if ((y < 0) != (m < 0)) d -= 1.0;
  }
  if (d != 0.0) {  // likewise
    double q = std::floor(d);
    if (d - q > 0.5) q += 1.0;
    return q;
  }
  return std::copysign(0.0, x / y);
}

PyResult float_stage(BinOp op, double x, double y) {
  switch (op) {
    case BinOp::Add: return PyValue::from_float(x + y);
    case BinOp::Sub: return PyValue::from_float(x - y);
    case BinOp::Mul: return PyValue::from_float(x * y);
    case BinOp::TrueDiv:
      if (y == 0.0) return PyError::zero_division();
      return PyValue::from_float(x / y);
    case BinOp::FloorDiv:
      if (y == 0.0) return PyError::zero_division();
      return PyValue::from_float(float_floor_div(x, y));
  }
  py_panic("float_stage: operator");
}

}  // namespace qz::arith
