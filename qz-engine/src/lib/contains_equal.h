#pragma once

#include <vector>

#include "py/compare.h"
#include "py/value.h"

namespace qz {

// Whether an item of `items` equals x (py_eq with the item first).
inline bool contains_equal(const std::vector<PyValue>& items, const PyValue& x) {
  for (const PyValue& y : items)
    if (py_eq(y, x)) return true;
  return false;
}

}  // namespace qz
