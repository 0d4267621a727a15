#include "py/subscript.h"

namespace qz {

PyResult py_getitem(const PyValue&, const PyValue&) { return PyError::unsupported("not built"); }
PyStatus py_setitem(const PyValue&, const PyValue&, PyValue) { return PyError::unsupported("not built"); }
PyResult py_slice(const PyValue&, int64_t, int64_t) { return PyError::unsupported("not built"); }

}  // namespace qz
