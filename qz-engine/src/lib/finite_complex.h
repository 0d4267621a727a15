#pragma once

#include <cmath>

#include "expr/eval_complex.h"

namespace qz {

// Whether both parts of the complex value are finite.
inline bool finite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

}  // namespace qz
