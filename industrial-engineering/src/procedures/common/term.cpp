/*
 * Adapts runtime calls to the plain one- and two-value signatures that the templates in term.h
 * expect, which return a failed operand's error before calling these.
 */
#include "procedures/common/term.h"

#include "py/builtins.h"
#include "py/power.h"
#include "pymath/math.h"

namespace ie::term_detail {

using qz::PyResult;
using qz::PyValue;

PyResult math(std::string_view name, const PyValue& x) { return qz::math_call(name, x); }

PyResult py_min2(const PyValue& a, const PyValue& b) {
  const PyValue args[] = {a, b};
  return qz::py_min_max(args, false);
}

PyResult py_max2(const PyValue& a, const PyValue& b) {
  const PyValue args[] = {a, b};
  // The flag selects the maximum; py_min2 passes false.
  return qz::py_min_max(args, true);
}

PyResult py_pow(const PyValue& a, const PyValue& b) { return qz::py_pow(a, b); }
PyResult py_abs(const PyValue& a) { return qz::py_abs(a); }

}  // namespace ie::term_detail
