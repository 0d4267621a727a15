// With 2k degrees of freedom and z = x / 2 the two tails are the two sides of a Poisson sum,
//     P(X > x) = sum_{i<k} T_i,   P(X <= x) = sum_{i>=k} T_i,   T_i = e^-z z^i / i!
// (Abramowitz and Stegun, Handbook of Mathematical Functions, 26.4.21). Each side is summed from
// its largest term T_m outwards by the term ratios i / z (down) and z / (i + 1) (up), relative to
// T_m, so no term under- or overflows, and ln T_m = -z + m ln z - ln m! is taken in long double
// (64-bit mantissa): in a double the three parts, up to 1e5 in size at k = 10001, would leave an
// error of 1e-11 in the tail, in long double one of 1e-14. All terms are positive, so the sum
// keeps its digits; it too is formed in long double, where the 1000 ratio steps to the last
// significant term lose no digit that the result shows.
//
// The lower side is summed only below z = k, where its terms fall off above the peak; beyond it
// the upper side is at most about 1/2 and the lower one is 1 minus it, which the subtraction
// keeps to its last digits.
//
// The quantile is found by bisection on the order of the doubles themselves (a positive double's
// bit pattern orders as the double), which takes at most 64 steps from 0 to any bracket and ends
// on two neighbouring doubles, whichever is nearer the target in ln of the tail.
#include "procedures/reliability/chi_square_tails.h"

#include <math.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace ie {

namespace {

// Terms below this share of the sum no longer move it in long double.
constexpr long double kNegligible = 1e-24L;

// ln T_m = -z + m ln z - ln m! for z > 0 (lgammal_r: the reentrant form, which sets no global sign).
long double log_poisson_term(double z, int64_t m) {
  const long double zz = z, mm = static_cast<long double>(m);
  int sign = 0;
  return -zz + (m > 0 ? mm * std::log(zz) - lgammal_r(mm + 1.0L, &sign) : 0.0L);
}

// ln sum_{first <= i <= last} T_i for z > 0, the peak m within [first, last] (last may be
// "unbounded": the terms above the peak then fall until negligible).
double log_poisson_range(double z, int64_t first, int64_t last) {
  const double floor_z = std::floor(z);
  const int64_t m = floor_z <= static_cast<double>(first)  ? first
                    : floor_z >= static_cast<double>(last) ? last
                                                           : static_cast<int64_t>(floor_z);
  const long double zz = z;
  long double sum = 1.0L, term = 1.0L;
  for (int64_t i = m; i > first; --i) {
    term *= static_cast<long double>(i) / zz;
    sum += term;
    if (term < kNegligible * sum) break;
  }
  term = 1.0L;
  for (int64_t i = m; i < last; ++i) {
    term *= zz / static_cast<long double>(i + 1);
    sum += term;
    if (term < kNegligible * sum) break;
  }
  return static_cast<double>(log_poisson_term(z, m) + std::log(sum));
}

}  // namespace

double chi2_log_tail(double x, int64_t k, ChiSquareSide side) {
  const double z = x / 2;
  const bool upper = side == ChiSquareSide::upper;
  if (!(z > 0.0)) return upper ? 0.0 : -std::numeric_limits<double>::infinity();
  if (upper) return log_poisson_range(z, 0, k - 1);
  if (z < static_cast<double>(k)) return log_poisson_range(z, k, std::numeric_limits<int64_t>::max());
  return std::log1p(-std::exp(log_poisson_range(z, 0, k - 1)));
}

double chi2_tail_quantile(double t, int64_t k, ChiSquareSide side) {
  const double target = std::log(t);
  const bool upper = side == ChiSquareSide::upper;
  // Below the root the distance is negative: the lower tail grows with x, the upper one falls.
  auto distance = [&](double x) {
    const double d = chi2_log_tail(x, k, side) - target;
    return upper ? -d : d;
  };
  double hi = 2.0 * static_cast<double>(k) + 10.0;
  while (distance(hi) < 0.0 && std::isfinite(hi)) hi *= 2;
  uint64_t lo_bits = 0, hi_bits = std::bit_cast<uint64_t>(hi);
  while (hi_bits - lo_bits > 1) {
    const uint64_t mid = lo_bits + (hi_bits - lo_bits) / 2;
    if (distance(std::bit_cast<double>(mid)) < 0.0) {
      lo_bits = mid;
    } else {
      hi_bits = mid;
    }
  }
  const double lo = std::bit_cast<double>(lo_bits);
  hi = std::bit_cast<double>(hi_bits);
  if (lo == 0.0) return hi;
  return std::fabs(distance(lo)) < std::fabs(distance(hi)) ? lo : hi;
}

}  // namespace ie
