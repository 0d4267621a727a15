#include "py/compare.h"

namespace qz {

static PyError not_built() { return PyError::unsupported("not built"); }
bool py_eq(const PyValue&, const PyValue&) { return false; }
PyResultOf<std::weak_ordering> py_compare(const PyValue&, const PyValue&) { return not_built(); }
PyResultOf<bool> py_lt(const PyValue&, const PyValue&) { return not_built(); }
PyResultOf<bool> py_le(const PyValue&, const PyValue&) { return not_built(); }
bool py_is(const PyValue&, const PyValue&) { return false; }
PyResultOf<bool> py_in(const PyValue&, const PyValue&) { return not_built(); }
bool set_is_subset(const PyValue&, const PyValue&) { return false; }

}  // namespace qz
