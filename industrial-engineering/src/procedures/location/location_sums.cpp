/*
 * Arithmetic on runtime values in which the first failure is returned in place of a number.
 */
#include "procedures/location/location_sums.h"

#include <vector>

#include "procedures/common/term.h"
#include "py/builtins.h"
#include "py/iter.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

PyResult weighted_sum(const PyValue& values, const PyValue& weights) {
  // Pairing stops at the shorter list, so the lengths must agree beforehand, as check_xyw ensures.
  PyValue pairs = TRY(py_zip(values, weights));
  std::vector<PyValue> products;
  for (const PyValue& pair : pairs.list().items) {
    const std::vector<PyValue>& vw = pair.tuple().items;
    products.push_back(TRY(vw[0] * vw[1]));
  }
  return py_sum(py_list_new(std::move(products)));
}

// Takes unopened results, so fallible calls can be nested as arguments.
PyResult hypot(const PyResult& a, const PyResult& b) {
  if (a.is_err()) return a.error();
  if (b.is_err()) return b.error();
  return math_hypot(a.value(), b.value());
}

}  // namespace ie
