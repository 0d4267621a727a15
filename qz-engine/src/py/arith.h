#pragma once
// The runtime's arithmetic operators on PyValues: + - * / // unary - and list +=.
//
// Every binary operator runs a fixed sequence of promotion stages (work unit, mpf, symbolic,
// int, big int, complex, Fraction, Fraction-with-float, float, unsupported); each stage either
// gives the result or declines. Integer results are normalised: a value that fits 64 bits is
// always the int kind. Operands are never changed (except the target list of py_iadd).
// `**` is py_pow (py/power.h).
#include <string_view>

#include "py/value.h"
#include "py/work_limit.h"

namespace qz {

inline PyResult py_add(const PyValue& a, const PyValue& b);      // +   (counts one unit of work)
inline PyResult py_sub(const PyValue& a, const PyValue& b);      // -   (counts one unit of work)
inline PyResult py_mul(const PyValue& a, const PyValue& b);      // *   (counts one unit of work)
inline PyResult py_truediv(const PyValue& a, const PyValue& b);  // /   (counts one unit of work)
PyResult py_floordiv(const PyValue& a, const PyValue& b);        // //  (counts nothing)
PyResult py_neg(const PyValue& a);                         // unary -
// `target += other`: a list target with a list or tuple operand is extended in place and the
// result is the same list; any other pair is py_add (a new value, the target unchanged).
PyResult py_iadd(const PyValue& target, const PyValue& other);

// The whole operator chains of + - * /, work unit included. The operators above are their float
// cases inlined at the call site, so that a chain of float arithmetic keeps its values in
// registers; every other pair goes here.
PyResult py_add_general(const PyValue& a, const PyValue& b);
PyResult py_sub_general(const PyValue& a, const PyValue& b);
PyResult py_mul_general(const PyValue& a, const PyValue& b);
PyResult py_truediv_general(const PyValue& a, const PyValue& b);
// The results of a counted operation past the work limit and of a float division by zero, out of
// line so that the inlined fast paths stay small.
[[gnu::cold]] PyResult py_past_work_limit();
[[gnu::cold]] PyResult py_float_zero_division();

inline PyResult py_add(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) && b.is(Kind::Float)) [[likely]] {
    if (!count_work()) [[unlikely]] return py_past_work_limit();
    return PyValue::from_float(a.as_float() + b.as_float());
  }
  return py_add_general(a, b);
}

inline PyResult py_sub(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) && b.is(Kind::Float)) [[likely]] {
    if (!count_work()) [[unlikely]] return py_past_work_limit();
    return PyValue::from_float(a.as_float() - b.as_float());
  }
  return py_sub_general(a, b);
}

inline PyResult py_mul(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) && b.is(Kind::Float)) [[likely]] {
    if (!count_work()) [[unlikely]] return py_past_work_limit();
    return PyValue::from_float(a.as_float() * b.as_float());
  }
  return py_mul_general(a, b);
}

inline PyResult py_truediv(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) && b.is(Kind::Float)) [[likely]] {
    if (!count_work()) [[unlikely]] return py_past_work_limit();
    if (b.as_float() == 0.0) [[unlikely]] return py_float_zero_division();
    return PyValue::from_float(a.as_float() / b.as_float());
  }
  return py_truediv_general(a, b);
}

// Unsupported "an integer beyond 64 bits": the refusal of an integer beyond the size limit.
PyError py_int_too_big_error();
// Type "unsupported operand for {op}": the error when no stage serves the operand kinds.
PyError py_unsupported_operand(std::string_view op);

}  // namespace qz
