#pragma once
// Sums of doubles taken exactly and rounded once, kept apart from their binary exponent: a sum
// whose terms pass the float range (three values near 1.7e308) or cancel (1e20 - 1e20 + 5) is
// still the double nearest its exact value, and a mean of values near the top of the range is
// the mean, not an infinity over n.
#include <initializer_list>
#include <span>
#include <utility>

#include "procedures/common/numeric.h"

namespace ie {

// sum(values) for finite doubles, exact and then rounded once to 53 bits (to nearest, ties to
// even), as mantissa 2^exponent with 0.5 <= |mantissa| < 1 (0.0 and exponent 0 for a zero sum).
// Neither overflows nor falls below the normal range on the way.
ScaledSum exact_sum_apart(std::span<const double> values);
ScaledSum exact_sum_apart(std::initializer_list<double> values);

// That sum as a double: infinite only where it passes the float range, subnormal or 0.0 only
// where it falls below the normal range.
double exact_sum(std::span<const double> values);

// That sum as a double and what its rounding left out: the exact sum less the rounded one, itself
// rounded once. Where the sum passes the float range, the infinity and 0.0; where a value is
// infinite or NaN, the values' plain sum (what IEEE addition gives) and 0.0.
std::pair<double, double> exact_sum_and_remainder(std::span<const double> values);

// The mean of a non-empty list of finite doubles: their exact sum, rounded once, over n.
double exact_mean(std::span<const double> values);

}  // namespace ie
