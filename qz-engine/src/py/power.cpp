#include "py/power.h"

namespace qz {

PyResult py_pow(const PyValue&, const PyValue&) { return PyError::unsupported("not built"); }

}  // namespace qz
