#pragma once
// Conversions between exact numbers and doubles. GMP's mpz_get_d and mpq_get_d truncate toward
// zero; Python rounds to the nearest double with ties to even, and so do these.
#include <gmpxx.h>

#include <optional>

namespace qz {

// The double nearest to z (ties to even); nothing when that would be infinite (|z| >= 2**1024
// after rounding), which Python reports as OverflowError.
std::optional<double> mpz_nearest_double(const mpz_class& z);

// The double nearest to q (ties to even, subnormal results included); an infinity of q's sign
// beyond the double range.
double mpq_nearest_double(const mpq_class& q);

// The exact value of a finite double as a reduced rational (x must be finite).
mpq_class mpq_from_double(double x);

}  // namespace qz
