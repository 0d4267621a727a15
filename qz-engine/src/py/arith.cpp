#include "py/arith.h"

namespace qz {

PyError py_int_too_big_error() { return PyError::unsupported("an integer beyond 64 bits"); }
PyError py_unsupported_operand(std::string_view op) {
  return PyError::type("unsupported operand for " + std::string(op));
}

static PyError not_built() { return PyError::unsupported("not built"); }
PyResult py_add(const PyValue&, const PyValue&) { return not_built(); }
PyResult py_sub(const PyValue&, const PyValue&) { return not_built(); }
PyResult py_mul(const PyValue&, const PyValue&) { return not_built(); }
PyResult py_truediv(const PyValue&, const PyValue&) { return not_built(); }
PyResult py_floordiv(const PyValue&, const PyValue&) { return not_built(); }
PyResult py_neg(const PyValue&) { return not_built(); }
PyResult py_iadd(const PyValue&, const PyValue&) { return not_built(); }

}  // namespace qz
