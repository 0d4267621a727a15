#pragma once
// The power operator `**` on runtime values. Counts no unit of work.
#include "py/value.h"

namespace qz {

PyResult py_pow(const PyValue& a, const PyValue& b);

}  // namespace qz
