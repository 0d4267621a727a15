#pragma once
// Formulas over runtime values that read as the mathematics they compute.
//
// A Term is a PyResult: a runtime value, or the first error met while computing it. The
// operators + - * / and unary minus, and the math functions below, take Terms and give a Term, so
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
#include <concepts>
#include <cstdint>

#include "py/value.h"

namespace ie {

class Term : public qz::PyResult {
 public:
  Term(qz::PyValue v) : qz::PyResult(std::move(v)) {}           // NOLINT: implicit by design
  Term(qz::PyError e) : qz::PyResult(std::move(e)) {}           // NOLINT: implicit by design
  Term(qz::PyResult r) : qz::PyResult(std::move(r)) {}          // NOLINT: implicit by design
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Term(T i) : qz::PyResult(qz::PyValue::from_int(static_cast<int64_t>(i))) {}  // NOLINT
  Term(double x) : qz::PyResult(qz::PyValue::from_float(x)) {}  // NOLINT: implicit by design
};

// The arithmetic operators of the runtime (py_add, py_sub, py_mul, py_truediv, py_neg).
Term operator+(const Term& a, const Term& b);
Term operator-(const Term& a, const Term& b);
Term operator*(const Term& a, const Term& b);
Term operator/(const Term& a, const Term& b);
Term operator-(const Term& a);

// a ** b, Python's power operator (an int to a non-negative int power stays exact).
Term pow(const Term& a, const Term& b);
// a // b, Python's floor division.
Term floordiv(const Term& a, const Term& b);

// The math module's functions of one argument, and the builtins abs, min and max.
Term sqrt(const Term& x);
Term exp(const Term& x);
Term log(const Term& x);
Term log10(const Term& x);
Term erf(const Term& x);
Term erfc(const Term& x);
Term floor(const Term& x);  // an int
Term ceil(const Term& x);   // an int
Term abs(const Term& x);
Term min(const Term& a, const Term& b);
Term max(const Term& a, const Term& b);

}  // namespace ie
