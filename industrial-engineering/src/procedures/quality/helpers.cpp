/*
 * Hands back an operand's error before any table lookup or normal-distribution call, so nested
 * formulas need only one check at the end.
 */
#include "procedures/quality/helpers.h"

#include "procedures/common/numeric.h"
#include "py/subscript.h"

namespace ie {

Term at(const qz::PyResult& table, const qz::PyValue& n) {
  if (table.is_err()) return table.error();
  return qz::py_getitem(table.value(), n);
}

Term normal_cdf(const Term& z) {
  if (z.is_err()) return z.error();
  // Unwrapping selects the plain-value overload; passing z itself would recurse without end.
  return normal_cdf(z.value());
}

Term normal_sf(const Term& z) {
  if (z.is_err()) return z.error();
  return normal_sf(z.value());
}

Term normal_inv_cdf(const Term& p) {
  if (p.is_err()) return p.error();
  return normal_inv_cdf(p.value());
}

}  // namespace ie
