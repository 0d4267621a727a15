#pragma once
// The standard normal quantiles that no double probability can give: of a tail too small for a
// double, the z with Q(z) = t, Q the upper tail 1 - Phi, taken from ln t, which a double holds for
// every tail a request can give (the quotient of two differences of doubles reaches 1e-632; ln of
// it is about -1455); and of a small central probability c, whose 1/2 + c/2 keeps only the digits
// of c that its rounding left (none below 1.1e-16).
#include <gmpxx.h>
#include <mpfr.h>

#include <optional>

namespace ie {

// ln((a - b) / (c - d)) for doubles with a > b and c > d, the differences taken exactly: ln of each
// exact difference, their difference rounded once. The differences need no double: the quotient of
// two differences of doubles can lie far below the smallest double.
double log_ratio_of_differences(double a, double b, double c, double d);

// The z > 0 with ln Q(z) = log_tail, for log_tail <= ln(1/2); none where log_tail is not finite
// or above ln(1/2). Right to a few units in the last place of z for every such log_tail.
std::optional<double> normal_upper_quantile_of_log(double log_tail);

// The z >= 0 with P(-z < Z < z) = c for a standard normal Z, 0 <= c <= 1/2: sqrt(2) erfinv(c),
// right to a few units in the last place of z.
double normal_central_quantile(double c);

// The z > 0 with P(-z < Z < z) = c for a standard normal Z and a rational 0 < c < 1 (a confidence
// as written), to the precision of z, from `start`, a double near it. For a size of many digits
// made from z (a sample size past 2^53), where a double z gives only its first 16.
void two_sided_z_to_precision(mpfr_ptr z, const mpq_class& c, double start);

}  // namespace ie
