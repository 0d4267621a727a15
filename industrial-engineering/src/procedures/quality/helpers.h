#pragma once
// Pieces the quality procedures share: a factor read from its table, and the standard normal
// routines as Terms, so that a formula using them reads as one expression.
#include "procedures/common/term.h"
#include "py/value.h"

namespace ie {

// table[n]: the runtime subscript of a factor table (a Key error for a size that is no key).
Term at(const qz::PyResult& table, const qz::PyValue& n);

// Phi(z), 1 - Phi(z) (from the upper tail directly) and the quantile Phi^-1(p), as Terms.
Term normal_cdf(const Term& z);
Term normal_sf(const Term& z);
Term normal_inv_cdf(const Term& p);

}  // namespace ie
