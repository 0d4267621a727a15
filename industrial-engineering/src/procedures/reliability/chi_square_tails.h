#pragma once
// The tails of the chi-square distribution with an even number 2k of degrees of freedom, each
// taken on its own side and held as a logarithm, and the quantile of a tail probability: the
// lower tail of 1e-12 or the upper tail of 5e-7 keeps its digits, where 1 minus the other side
// keeps only those that the subtraction left (the 5th digit of a bound at a tail of 5e-7).
#include <cstdint>

namespace ie {

// Which tail a probability is given for: P(X <= x) or P(X > x).
enum class ChiSquareSide { lower, upper };

// ln P(X <= x) or ln P(X > x) for X chi-square with 2k degrees of freedom, k >= 1 and x >= 0:
// -inf for the lower tail at 0.
double chi2_log_tail(double x, int64_t k, ChiSquareSide side);

// The x > 0 whose tail on the given side is t, 0 < t < 1, to a few units in the last place of x.
double chi2_tail_quantile(double t, int64_t k, ChiSquareSide side);

}  // namespace ie
