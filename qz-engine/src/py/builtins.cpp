#include "py/builtins.h"

namespace qz {

namespace {
PyError not_built() { return PyError::unsupported("not built"); }
}  // namespace

PyResult py_abs(const PyValue&) { return not_built(); }
PyResult py_int(const PyValue&) { return not_built(); }
PyResult py_int_from_f64(double) { return not_built(); }
PyResult py_len(const PyValue&) { return not_built(); }
PyResult py_sum(const PyValue&, PyValue) { return not_built(); }
PyResult py_zip(const PyValue&, const PyValue&) { return not_built(); }
PyResult py_min_max(std::span<const PyValue>, bool) { return not_built(); }
PyResult py_set(const PyValue&) { return not_built(); }
PyResult py_call1(const PyValue& f, const PyValue& arg) { return py_call(f, std::span(&arg, 1)); }

}  // namespace qz
