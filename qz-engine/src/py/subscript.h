#pragma once
// Subscripts and slices: x[i], x[i] = v and x[start:stop] with Python's rules for str, list,
// tuple and dict (negative indices count from the end; str positions are code points).
#include <cstdint>

#include "py/value.h"

namespace qz {

// container[index].
PyResult py_getitem(const PyValue& container, const PyValue& index);
// container[index] = value. The value is consumed whether the assignment succeeds or not; on an
// error the container is unchanged.
PyStatus py_setitem(const PyValue& container, const PyValue& index, PyValue value);
// value[start:stop] with step 1; the caller has converted start and stop with py_to_i64.
PyResult py_slice(const PyValue& value, int64_t start, int64_t stop);

}  // namespace qz
