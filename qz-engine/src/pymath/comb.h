#pragma once
// Internal to the math module (and its tests).
#include <gmpxx.h>

#include <cstdint>

namespace qz {

// The product lo * (lo + 1) * ... * hi, 1 when hi < lo; split in halves above 16 factors so the
// big multiplications are balanced.
mpz_class math_range_product(int64_t lo, int64_t hi);

}  // namespace qz
