#pragma once
// Formulas over runtime values that read as the mathematics they compute.
//
// The operators + - * / and unary minus, and the math functions below, take runtime values,
// results (a value or the error met computing it) and C++ number literals, and give a result, so
// a procedure's step is written as its formula and checked once with TRY:
//
//     PyValue sales = TRY(q - square / (2 * (b - a)));
//
// The semantics are exactly the runtime's: Python's promotion (a C++ integer literal is the int
// kind, a double literal the float kind: `2 * D` is int times float, `0.5 * x` float times float),
// one unit of work for each + - * /, and the runtime's messages.
//
// Errors go by operand position. C++ leaves the evaluation order of operands unspecified, so both
// operands of an operator may already have been computed when it runs; of two failed operands the
// left one's error is the result, the error Python (which evaluates left to right and stops at the
// first failure) would raise. An operator with a failed operand computes nothing and counts no work.
//
// Values are passed through by reference: an operand that is already a value is not copied, so a
// formula costs what the runtime's operators cost. The operators + - * / and sqrt are inlined
// where a formula writes them, so that their float cases (the usual ones) are compiled into the
// procedure's line rather than called.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "py/arith.h"
#include "py/value.h"

namespace ie {

// A value or error standing in a formula where no operand is one yet: `Term(2)` and `Term(0.5)`
// are the int and float constants where both sides of an operator are C++ numbers.
class Term : public qz::PyResult {
 public:
  Term(qz::PyValue v) : qz::PyResult(std::move(v)) {}   // NOLINT: implicit by design
  Term(qz::PyError e) : qz::PyResult(std::move(e)) {}   // NOLINT: implicit by design
  Term(qz::PyResult&& r) : qz::PyResult(std::move(r)) {}       // NOLINT: implicit by design
  Term(const qz::PyResult& r) : qz::PyResult(r) {}             // NOLINT: implicit by design
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Term(T i) : qz::PyResult(qz::PyValue::from_int(static_cast<int64_t>(i))) {}  // NOLINT
  Term(double x) : qz::PyResult(qz::PyValue::from_float(x)) {}  // NOLINT: implicit by design
};

namespace term_detail {

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
concept Result = std::is_base_of_v<qz::PyResult, Bare<T>>;
template <class T>
concept Value = std::same_as<Bare<T>, qz::PyValue>;
template <class T>
concept Literal = std::is_arithmetic_v<Bare<T>> && !std::same_as<Bare<T>, bool>;

// What a formula takes: a result, a value, or a C++ number.
template <class T>
concept Operand = Result<T> || Value<T> || Literal<T>;
// An operator applies to a pair of operands one of which is not a C++ number (two numbers are
// C++ arithmetic, as ever).
template <class A, class B>
concept Pair = Operand<A> && Operand<B> && !(Literal<A> && Literal<B>);
// A function of two operands takes any two.
template <class A, class B>
concept Operands = Operand<A> && Operand<B>;

// The value of an operand that holds one (a literal becomes the runtime's int or float).
inline const qz::PyValue& value_of(const qz::PyValue& v) { return v; }
inline const qz::PyValue& value_of(const qz::PyResult& r) { return r.value(); }
template <Literal T>
qz::PyValue value_of(T x) {
  if constexpr (std::is_integral_v<T>) return qz::PyValue::from_int(static_cast<int64_t>(x));
  else return qz::PyValue::from_float(static_cast<double>(x));
}

using Binary = qz::PyResult (*)(const qz::PyValue&, const qz::PyValue&);
using Unary = qz::PyResult (*)(const qz::PyValue&);

// The leftmost operand's error, or op of the two values.
template <Binary Op, class A, class B>
qz::PyResult apply(const A& a, const B& b) {
  if constexpr (Result<A>) if (a.is_err()) return a.error();
  if constexpr (Result<B>) if (b.is_err()) return b.error();
  return Op(value_of(a), value_of(b));
}

// The value an operand of + - * / stands for beside the other operand's value. Python promotes
// an int beside a float to the float of the same value (the nearest double) before it operates,
// so an int literal beside a float is given to the operator as that float: the operator's own
// float case then does what its general promotion would, with the same result, the same error
// and the same unit of work. (min, max, ** and // keep the int: their results can differ.)
template <Literal T>
qz::PyValue arith_value_of(T x, const qz::PyValue& other) {
  if constexpr (std::is_integral_v<T>)
    if (other.is(qz::Kind::Float))  // the int value_of makes, as a float
      return qz::PyValue::from_float(static_cast<double>(static_cast<int64_t>(x)));
  return value_of(x);
}

// The leftmost operand's error, or the arithmetic operator Op of the two values.
template <Binary Op, class A, class B>
[[gnu::always_inline]] inline qz::PyResult apply_arith(const A& a, const B& b) {
  if constexpr (Result<A>) if (a.is_err()) return a.error();
  if constexpr (Result<B>) if (b.is_err()) return b.error();
  if constexpr (Literal<A>) return Op(arith_value_of(a, value_of(b)), value_of(b));
  else if constexpr (Literal<B>) return Op(value_of(a), arith_value_of(b, value_of(a)));
  else return Op(value_of(a), value_of(b));
}

template <Unary Op, class A>
qz::PyResult apply(const A& a) {
  if constexpr (Result<A>) if (a.is_err()) return a.error();
  return Op(value_of(a));
}

// math.{name}(x).
qz::PyResult math(std::string_view name, const qz::PyValue& x);
qz::PyResult py_min2(const qz::PyValue& a, const qz::PyValue& b);
qz::PyResult py_max2(const qz::PyValue& a, const qz::PyValue& b);
qz::PyResult py_pow(const qz::PyValue& a, const qz::PyValue& b);
qz::PyResult py_abs(const qz::PyValue& a);

template <class A>
qz::PyResult math_of(std::string_view name, const A& x) {
  if constexpr (Result<A>) if (x.is_err()) return x.error();
  return math(name, value_of(x));
}

// math.sqrt(x): a float at or above zero (or NaN) is its own float and inside the domain, so its
// root is taken here; every other argument goes through math.sqrt by name.
template <class A>
[[gnu::always_inline]] inline qz::PyResult sqrt_of(const A& x) {
  if constexpr (Result<A>) if (x.is_err()) return x.error();
  const auto& v = value_of(x);
  if (v.is(qz::Kind::Float) && !(v.as_float() < 0)) return qz::PyValue::from_float(std::sqrt(v.as_float()));
  return math("sqrt", v);
}

}  // namespace term_detail

// The arithmetic operators of the runtime (py_add, py_sub, py_mul, py_truediv, py_neg).
template <class A, class B> requires term_detail::Pair<A, B>
[[gnu::always_inline]] inline qz::PyResult operator+(const A& a, const B& b) {
  return term_detail::apply_arith<qz::py_add>(a, b);
}
template <class A, class B> requires term_detail::Pair<A, B>
[[gnu::always_inline]] inline qz::PyResult operator-(const A& a, const B& b) {
  return term_detail::apply_arith<qz::py_sub>(a, b);
}
template <class A, class B> requires term_detail::Pair<A, B>
[[gnu::always_inline]] inline qz::PyResult operator*(const A& a, const B& b) {
  return term_detail::apply_arith<qz::py_mul>(a, b);
}
template <class A, class B> requires term_detail::Pair<A, B>
[[gnu::always_inline]] inline qz::PyResult operator/(const A& a, const B& b) {
  return term_detail::apply_arith<qz::py_truediv>(a, b);
}
template <class A> requires(term_detail::Operand<A> && !term_detail::Literal<A>)
qz::PyResult operator-(const A& a) { return term_detail::apply<qz::py_neg>(a); }

// a ** b, Python's power operator (an int to a non-negative int power stays exact).
template <class A, class B> requires term_detail::Operands<A, B>
qz::PyResult pow(const A& a, const B& b) { return term_detail::apply<term_detail::py_pow>(a, b); }
// a // b, Python's floor division.
template <class A, class B> requires term_detail::Operands<A, B>
qz::PyResult floordiv(const A& a, const B& b) { return term_detail::apply<qz::py_floordiv>(a, b); }
// The builtins min and max of two values.
template <class A, class B> requires term_detail::Operands<A, B>
qz::PyResult min(const A& a, const B& b) { return term_detail::apply<term_detail::py_min2>(a, b); }
template <class A, class B> requires term_detail::Operands<A, B>
qz::PyResult max(const A& a, const B& b) { return term_detail::apply<term_detail::py_max2>(a, b); }
// The builtin abs.
template <class A> requires term_detail::Operand<A>
qz::PyResult abs(const A& x) { return term_detail::apply<term_detail::py_abs>(x); }

// The math module's functions of one argument; floor and ceil give ints.
#define IE_TERM_MATH(name)                          \
  template <class A> requires term_detail::Operand<A> \
  qz::PyResult name(const A& x) { return term_detail::math_of(#name, x); }
IE_TERM_MATH(exp)
IE_TERM_MATH(expm1)
IE_TERM_MATH(log)
IE_TERM_MATH(log10)
IE_TERM_MATH(log1p)
IE_TERM_MATH(erf)
IE_TERM_MATH(erfc)
IE_TERM_MATH(floor)
IE_TERM_MATH(ceil)
#undef IE_TERM_MATH
template <class A> requires term_detail::Operand<A>
[[gnu::always_inline]] inline qz::PyResult sqrt(const A& x) { return term_detail::sqrt_of(x); }

}  // namespace ie
