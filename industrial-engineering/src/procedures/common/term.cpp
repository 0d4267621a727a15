#include "procedures/common/term.h"

#include <string_view>

#include "py/arith.h"
#include "py/builtins.h"
#include "py/power.h"
#include "pymath/math.h"

namespace ie {

using qz::PyError;
using qz::PyResult;
using qz::PyValue;

namespace {

// The error of the leftmost failed operand, or the operator applied to both values.
template <PyResult (*Op)(const PyValue&, const PyValue&)>
Term binary(const Term& a, const Term& b) {
  if (a.is_err()) return a.error();
  if (b.is_err()) return b.error();
  return Op(a.value(), b.value());
}

template <PyResult (*Op)(const PyValue&)>
Term unary(const Term& x) {
  if (x.is_err()) return x.error();
  return Op(x.value());
}

Term math1(std::string_view name, const Term& x) {
  if (x.is_err()) return x.error();
  return qz::math_call(name, x.value());
}

PyResult py_min(const PyValue& a, const PyValue& b) {
  const PyValue args[] = {a, b};
  return qz::py_min_max(args, false);
}

PyResult py_max(const PyValue& a, const PyValue& b) {
  const PyValue args[] = {a, b};
  return qz::py_min_max(args, true);
}

}  // namespace

Term operator+(const Term& a, const Term& b) { return binary<qz::py_add>(a, b); }
Term operator-(const Term& a, const Term& b) { return binary<qz::py_sub>(a, b); }
Term operator*(const Term& a, const Term& b) { return binary<qz::py_mul>(a, b); }
Term operator/(const Term& a, const Term& b) { return binary<qz::py_truediv>(a, b); }
Term operator-(const Term& a) { return unary<qz::py_neg>(a); }

Term pow(const Term& a, const Term& b) { return binary<qz::py_pow>(a, b); }
Term floordiv(const Term& a, const Term& b) { return binary<qz::py_floordiv>(a, b); }

Term sqrt(const Term& x) { return math1("sqrt", x); }
Term exp(const Term& x) { return math1("exp", x); }
Term log(const Term& x) { return math1("log", x); }
Term log10(const Term& x) { return math1("log10", x); }
Term erf(const Term& x) { return math1("erf", x); }
Term erfc(const Term& x) { return math1("erfc", x); }
Term floor(const Term& x) { return math1("floor", x); }
Term ceil(const Term& x) { return math1("ceil", x); }
Term abs(const Term& x) { return unary<qz::py_abs>(x); }
Term min(const Term& a, const Term& b) { return binary<py_min>(a, b); }
Term max(const Term& a, const Term& b) { return binary<py_max>(a, b); }

}  // namespace ie
