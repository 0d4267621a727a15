// The binary operators + - * / // as fixed sequences of promotion stages, unary minus and list +=.
//
// Stage numbers in the comments: 1 work unit, 2 mpf, 3 symbolic, 4 int, 5 big int, 6 complex,
// 7 Fraction, 8 Fraction-with-float, 9 float, 10 the unsupported-operand error. The inline kinds
// (bool, int, float) take a fast path straight after the work unit: no earlier stage can claim
// them, so the result is the one the chain would give.
#include "py/arith.h"

#include <climits>
#include <new>

#include "pympf/mpf.h"
#include "py/arith_detail.h"
#include "py/arith_stages.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/iter.h"

namespace qz {

using arith::BinOp;

// Out of line so that the fast paths need no stack frame for an error.
[[gnu::noinline]] PyResult py_past_work_limit() { return work_limit_error(); }
[[gnu::noinline]] PyResult py_float_zero_division() { return PyError::zero_division(); }

PyError py_int_too_big_error() { return PyError::unsupported("an integer beyond 64 bits"); }

PyError py_unsupported_operand(std::string_view op) {
  std::string m = "unsupported operand for ";
  m += op;
  return PyError::type(std::move(m));
}

namespace arith {

std::optional<PyResult> mpf_stage(const PyValue& a, const PyValue& b, std::string_view op) {
  if (!a.is(Kind::Mpf) && !b.is(Kind::Mpf)) return std::nullopt;
  return mpf_binop(a, b, op);
}

std::optional<PyResult> symbolic_stage(const PyValue& a, const PyValue& b, std::string_view op) {
  if (!is_symbolic(a) && !is_symbolic(b)) return std::nullopt;
  if (arith_stage_hooks.expr_binop == nullptr) return std::nullopt;
  return arith_stage_hooks.expr_binop(a, b, op);
}

}  // namespace arith

namespace {

using namespace arith;
using Operator = PyResult (*)(const PyValue&, const PyValue&);

// Both operands bool, int or float, at least one a float: the float stage on inline values.
inline bool inline_float_pair(const PyValue& a, const PyValue& b, double& x, double& y) {
  return (a.is(Kind::Float) || b.is(Kind::Float)) && inline_double(a, x) && inline_double(b, y);
}

// Stages 4 to 8, in the order that + - * use; / and // skip the stages they do not have (the
// kinds the stages take do not overlap, so / may run 5 before 6 to 8). `self` is the whole
// operator, which the Fraction-with-float stage applies again to two floats.
std::optional<PyResult> numeric_stages(BinOp op, const PyValue& a, const PyValue& b,
                                       Operator self) {
  if (is_integer(a) && is_integer(b)) {
    if (a.is(Kind::BigInt) || b.is(Kind::BigInt)) return bigint_stage(op, a, b);
    if (op != BinOp::TrueDiv) return int_stage(op, small_int(a), small_int(b));
    return std::nullopt;  // two ints divide in the float stage
  }
  if (op != BinOp::FloorDiv && (a.is(Kind::Complex) || b.is(Kind::Complex))) {
    QZ_TRY_STAGE(complex_stage(op, a, b));
  }
  if (a.is(Kind::Fraction) || b.is(Kind::Fraction)) {
    if ((a.is(Kind::Fraction) || is_integer(a)) && (b.is(Kind::Fraction) || is_integer(b)))
      return fraction_stage(op, *py_to_rational(a), *py_to_rational(b));
    if (a.is(Kind::Float) || b.is(Kind::Float)) {
      // A Fraction opposite a float: both as doubles (a Fraction never fails to convert), and
      // the whole operator again, counting its work again.
      double x = TRY(to_double(a));
      double y = TRY(to_double(b));
      return self(PyValue::from_float(x), PyValue::from_float(y));
    }
  }
  return std::nullopt;
}

// Stage 9 on two float-able operands; the left is converted first except for /, which converts
// the divisor first so that a zero divisor is ZeroDivision whatever the dividend.
PyResult float_operands(BinOp op, const PyValue& a, const PyValue& b) {
  if (op == BinOp::TrueDiv) {
    double y = TRY(to_double(b));
    if (y == 0.0) return PyError::zero_division();
    double x = TRY(to_double(a));
    return PyValue::from_float(x / y);
  }
  double x = TRY(to_double(a));
  double y = TRY(to_double(b));
  return float_stage(op, x, y);
}

// Snapshot of the items of a list, tuple or set (never fails for those kinds).
std::vector<PyValue> items_of(const PyValue& v) { return std::move(py_iter(v).value()); }

size_t repeat_size(size_t len, int64_t n) {
  size_t total;
  if (__builtin_mul_overflow(len, static_cast<uint64_t>(n), &total)) throw std::bad_alloc();
  return total;
}

// str * int or list * int (either order); nothing for other pairs. The count must be the int
// kind: a bool or big int count does not repeat.
std::optional<PyResult> repetition(const PyValue& a, const PyValue& b) {
  const PyValue* seq;
  int64_t n;
  if (b.is(Kind::Int) && (a.is(Kind::Str) || a.is(Kind::List))) {
    seq = &a, n = b.as_int();
  } else if (a.is(Kind::Int) && (b.is(Kind::Str) || b.is(Kind::List))) {
    seq = &b, n = a.as_int();
  } else {
    return std::nullopt;
  }
  if (n < 0) n = 0;
  if (seq->is(Kind::Str)) {
    const std::string& s = seq->str();
    std::string out;
    out.reserve(repeat_size(s.size(), n));
    for (int64_t i = 0; i < n; ++i) out += s;
    return PyResult(py_str_new(out));
  }
  std::vector<PyValue> items = items_of(*seq);
  std::vector<PyValue> out;
  out.reserve(repeat_size(items.size(), n));
  for (int64_t i = 0; i < n; ++i) out.insert(out.end(), items.begin(), items.end());
  return PyResult(py_list_new(std::move(out)));
}

// list or set minus list or set: the left items not equal to any right item, as a set that keeps
// the first of equal items (the set builtin's rule).
PyValue set_difference(const PyValue& a, const PyValue& b) {
  std::vector<PyValue> left = items_of(a);
  std::vector<PyValue> right = items_of(b);
  std::vector<PyValue> kept;
  for (PyValue& x : left) {
    bool removed = false;
    for (const PyValue& y : right) {
      if (py_eq(x, y)) { removed = true; break; }
    }
    if (removed) continue;
    bool seen = false;
    for (const PyValue& k : kept) {
      if (py_eq(x, k)) { seen = true; break; }
    }
    if (!seen) kept.push_back(std::move(x));
  }
  return py_set_from_distinct(std::move(kept));
}


bool list_or_set(const PyValue& v) { return v.is(Kind::List) || v.is(Kind::Set); }

[[gnu::noinline]] PyResult add_stages(const PyValue& a, const PyValue& b) {
  QZ_TRY_STAGE(mpf_stage(a, b, "+"));
  QZ_TRY_STAGE(symbolic_stage(a, b, "+"));
  QZ_TRY_STAGE(numeric_stages(BinOp::Add, a, b, &py_add));
  if (is_floatable(a)) {
    if (is_floatable(b)) return float_operands(BinOp::Add, a, b);
    return py_unsupported_operand("+");
  }
  if (a.is(Kind::Str) && b.is(Kind::Str)) {
    std::string s;
    s.reserve(a.str().size() + b.str().size());
    s += a.str();
    s += b.str();
    return py_str_new(s);
  }
  if ((a.is(Kind::List) && b.is(Kind::List)) || (a.is(Kind::Tuple) && b.is(Kind::Tuple))) {
    std::vector<PyValue> items = items_of(a);
    std::vector<PyValue> more = items_of(b);
    items.insert(items.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
    return a.is(Kind::List) ? py_list_new(std::move(items)) : py_tuple_new(std::move(items));
  }
  return py_unsupported_operand("+");
}

[[gnu::noinline]] PyResult sub_stages(const PyValue& a, const PyValue& b) {
  QZ_TRY_STAGE(mpf_stage(a, b, "-"));
  QZ_TRY_STAGE(symbolic_stage(a, b, "-"));
  if (list_or_set(a) && list_or_set(b)) return set_difference(a, b);
  QZ_TRY_STAGE(numeric_stages(BinOp::Sub, a, b, &py_sub));
  if (is_floatable(a) && is_floatable(b)) return float_operands(BinOp::Sub, a, b);
  return py_unsupported_operand("-");
}

[[gnu::noinline]] PyResult mul_stages(const PyValue& a, const PyValue& b) {
  QZ_TRY_STAGE(mpf_stage(a, b, "*"));
  QZ_TRY_STAGE(symbolic_stage(a, b, "*"));
  QZ_TRY_STAGE(numeric_stages(BinOp::Mul, a, b, &py_mul));
  QZ_TRY_STAGE(repetition(a, b));
  if (is_floatable(a) && is_floatable(b)) return float_operands(BinOp::Mul, a, b);
  return py_unsupported_operand("*");
}

[[gnu::noinline]] PyResult truediv_stages(const PyValue& a, const PyValue& b) {
  QZ_TRY_STAGE(mpf_stage(a, b, "/"));
  QZ_TRY_STAGE(symbolic_stage(a, b, "/"));
  QZ_TRY_STAGE(numeric_stages(BinOp::TrueDiv, a, b, &py_truediv));
  if (is_floatable(a) && is_floatable(b)) return float_operands(BinOp::TrueDiv, a, b);
  return py_unsupported_operand("/");
}

}  // namespace

PyResult py_add_general(const PyValue& a, const PyValue& b) {
  if (!count_work()) [[unlikely]] return py_past_work_limit();
  double x, y;
  if (a.is(Kind::Int) && b.is(Kind::Int)) {
    int64_t r;
    if (!__builtin_add_overflow(a.as_int(), b.as_int(), &r)) return PyValue::from_int(r);
  } else if (inline_float_pair(a, b, x, y)) {
    return PyValue::from_float(x + y);
  }
  return add_stages(a, b);
}

PyResult py_sub_general(const PyValue& a, const PyValue& b) {
  if (!count_work()) [[unlikely]] return py_past_work_limit();
  double x, y;
  if (a.is(Kind::Int) && b.is(Kind::Int)) {
    int64_t r;
    if (!__builtin_sub_overflow(a.as_int(), b.as_int(), &r)) return PyValue::from_int(r);
  } else if (inline_float_pair(a, b, x, y)) {
    return PyValue::from_float(x - y);
  }
  return sub_stages(a, b);
}

PyResult py_mul_general(const PyValue& a, const PyValue& b) {
  if (!count_work()) [[unlikely]] return py_past_work_limit();
  double x, y;
  if (a.is(Kind::Int) && b.is(Kind::Int)) {
    int64_t r;
    if (!__builtin_mul_overflow(a.as_int(), b.as_int(), &r)) return PyValue::from_int(r);
  } else if (inline_float_pair(a, b, x, y)) {
    return PyValue::from_float(x * y);
  }
  return mul_stages(a, b);
}

PyResult py_truediv_general(const PyValue& a, const PyValue& b) {
  if (!count_work()) [[unlikely]] return py_past_work_limit();
  double x, y;
  if ((is_small_int(a) || a.is(Kind::Float)) && inline_double(b, y) && inline_double(a, x)) {
    if (y == 0.0) return PyError::zero_division();
    return PyValue::from_float(x / y);
  }
  return truediv_stages(a, b);
}

PyResult py_floordiv(const PyValue& a, const PyValue& b) {
  // No work unit, and no mpf, symbolic or complex stage: an mpf is taken as a double.
  QZ_TRY_STAGE(numeric_stages(BinOp::FloorDiv, a, b, &py_floordiv));
  if (is_floatable(a) && is_floatable(b)) return float_operands(BinOp::FloorDiv, a, b);
  return py_unsupported_operand("//");
}

PyResult py_neg(const PyValue& a) {
  switch (a.kind()) {
    case Kind::Bool: return PyValue::from_int(a.as_bool() ? -1 : 0);
    case Kind::Int:
      if (a.as_int() == INT64_MIN) return py_int_from_bigint(-mpz_class(static_cast<long>(INT64_MIN)));
      return PyValue::from_int(-a.as_int());
    case Kind::BigInt: return py_int_from_bigint(-a.big());
    case Kind::Float: return PyValue::from_float(-a.as_float());  // flips the sign bit, NaN too
    case Kind::Complex: return PyValue::from_complex(-a.re(), -a.im());
    case Kind::Fraction: return py_fraction_new(-a.fraction());
    case Kind::Mpf: return mpf_neg(a);
    case Kind::Expr:
      if (arith_stage_hooks.expr_neg) return arith_stage_hooks.expr_neg(a);
      break;
    case Kind::Poly:
      if (arith_stage_hooks.poly_neg) return arith_stage_hooks.poly_neg(a);
      break;
    default: break;
  }
  return py_unsupported_operand("unary -");
}

PyResult py_iadd(const PyValue& target, const PyValue& other) {
  if (target.is(Kind::List) && (other.is(Kind::List) || other.is(Kind::Tuple))) {
    // Snapshot first: `x += x` appends x's items once.
    std::vector<PyValue> items = items_of(other);
    ListBox& list = target.list();
    WriteBorrow w(list.borrow);
    list.items.insert(list.items.end(), std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
    return target;
  }
  return py_add(target, other);
}

}  // namespace qz
