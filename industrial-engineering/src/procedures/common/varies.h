#pragma once
// Whether a list of numbers varies, judged on the values themselves.
//
// A centred sum of squares is no test of this: the mean of equal values such as 0.1, 0.1, 0.1 is
// not always one of them after rounding, so their squared deviations add up to a tiny positive
// number (5.8e-34 here) and a fit built on it reports a slope made of rounding noise.
#include <vector>

#include "py/compare.h"
#include "py/value.h"

namespace ie {

// True when some value differs (by ==) from the first; an empty list does not vary.
inline bool values_vary(const std::vector<qz::PyValue>& values) {
  for (const qz::PyValue& v : values)
    if (!qz::py_eq(v, values.front())) return true;
  return false;
}

}  // namespace ie
