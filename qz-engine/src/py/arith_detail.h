#pragma once
// Shared pieces of the operator chain (arith*.cpp, power.cpp, compare.cpp): kind tests, operand
// views, and the stages that more than one operator uses. Internal to the value runtime.
#include <gmpxx.h>

#include <optional>
#include <string_view>

#include "py/value.h"

// Runs a stage that may decline: returns its result from the enclosing function unless it
// declined (nullopt).
#define QZ_TRY_STAGE(...) \
  if (auto qz_stage_r_ = (__VA_ARGS__)) return std::move(*qz_stage_r_)

namespace qz::arith {

enum class BinOp : uint8_t { Add, Sub, Mul, TrueDiv, FloorDiv };

// The operator text given to the mpf and symbolic stages and used in messages.
inline std::string_view op_text(BinOp op) {
  constexpr std::string_view kText[] = {"+", "-", "*", "/", "//"};
  return kText[static_cast<int>(op)];
}

// bool or int: the operands of the 64-bit integer stage.
inline bool is_small_int(const PyValue& v) { return v.is(Kind::Bool) || v.is(Kind::Int); }
inline int64_t small_int(const PyValue& v) {
  return v.is(Kind::Bool) ? int64_t(v.as_bool()) : v.as_int();
}
// bool, int or big int.
inline bool is_integer(const PyValue& v) { return is_small_int(v) || v.is(Kind::BigInt); }
// The kinds the float stage accepts.
inline bool is_floatable(const PyValue& v) {
  return is_integer(v) || v.is(Kind::Float) || v.is(Kind::Mpf);
}
inline bool is_symbolic(const PyValue& v) { return v.is(Kind::Expr) || v.is(Kind::Poly); }

// bool, int and float as a double, read directly (the inline kinds of the fast paths).
inline bool inline_double(const PyValue& v, double& out) {
  switch (v.kind()) {
    case Kind::Float: out = v.as_float(); return true;
    case Kind::Int: out = static_cast<double>(v.as_int()); return true;  // nearest, ties to even
    case Kind::Bool: out = v.as_bool() ? 1.0 : 0.0; return true;
    default: return false;
  }
}

// py_float, with the inline kinds read directly.
PyResultOf<double> to_double(const PyValue& v);

// An integer operand (bool, int or big int) as an arbitrary-precision integer, without copying
// a big int.
class BigOperand {
 public:
  explicit BigOperand(const PyValue& v) {
    if (v.is(Kind::BigInt)) {
      p_ = &v.big();
    } else {
      own_ = static_cast<long>(small_int(v));
      p_ = &own_;
    }
  }
  BigOperand(const BigOperand&) = delete;
  BigOperand& operator=(const BigOperand&) = delete;
  const mpz_class& operator*() const { return *p_; }
  mpz_srcptr get() const { return p_->get_mpz_t(); }

 private:
  mpz_class own_;
  const mpz_class* p_;
};

// A complex operand.
struct Cplx {
  double re, im;
};
// The complex stage's view of an operand: a complex as itself; bool, int, big int, float,
// Fraction, mpf and Expr as (py_float of it, 0.0); nothing for any other kind or when py_float
// fails (its error is dropped).
std::optional<Cplx> to_complex(const PyValue& v);
// (ar*br - ai*bi, ar*bi + ai*br), computed directly: no recovery of infinities or NaN.
inline Cplx complex_mul(Cplx a, Cplx b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// Smith's scaled division (as CPython's _Py_c_quot); a zero divisor is ZeroDivision.
PyResultOf<Cplx> complex_div(Cplx a, Cplx b);

// The mpf stage (declines unless an operand is an mpf and neither is complex) and the symbolic
// stage (declines unless an operand is an Expr or a Poly).
std::optional<PyResult> mpf_stage(const PyValue& a, const PyValue& b, std::string_view op);
std::optional<PyResult> symbolic_stage(const PyValue& a, const PyValue& b, std::string_view op);

// Stage 4: both operands bool or int.
PyResult int_stage(BinOp op, int64_t a, int64_t b);
// Stage 5: both integers, one a big int. Products are capped at the integer size limit.
PyResult bigint_stage(BinOp op, const PyValue& a, const PyValue& b);
// Stage 6: one operand complex; nothing when either does not convert.
std::optional<PyResult> complex_stage(BinOp op, const PyValue& a, const PyValue& b);
// Stage 7: both exact rationals, one a Fraction.
PyResult fraction_stage(BinOp op, const mpq_class& a, const mpq_class& b);
// Stage 9 on two doubles.
PyResult float_stage(BinOp op, double x, double y);
// Floor division of two doubles (CPython's float_floor_div).
double float_floor_div(double x, double y);

}  // namespace qz::arith
