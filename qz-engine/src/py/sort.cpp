#include "py/sort.h"

namespace qz {

PyResult py_sorted(const PyValue&, bool) { return PyError::unsupported("not built"); }
PyResult py_sorted_key(const PyValue&, const PyValue&, bool) { return PyError::unsupported("not built"); }

}  // namespace qz
