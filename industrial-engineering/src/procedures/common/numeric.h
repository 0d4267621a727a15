#pragma once
// Numeric routines shared by the procedures: the standard normal distribution, a tolerant
// ceiling and the comparisons within rounding (at_least, complement_reaches,
// difference_beyond_rounding), the complement rule and the binomial tail formed in logarithms
// (binomial_tail_in_logs, binomial_term_in_logs), ln(a/b) without cancellation (log_ratio),
// bisection, integer ranges, and the sort keys that order item indices by value (rounded_sort_keys
// for keys that are computed).
#include <cstdint>
#include <initializer_list>

#include "py/value.h"

namespace ie {

using qz::PyResult;
using qz::PyValue;

// Phi(z) = 0.5 erfc(-z / sqrt 2).
PyResult normal_cdf(const PyValue& z);
// 1 - Phi(z), computed directly as 0.5 erfc(z / sqrt 2) so that the far tail keeps its digits.
PyResult normal_sf(const PyValue& z);
// P(a < Z < b) for a standard normal Z and a < b, where d is the half-width (b - a) / 2 formed
// from the data ((upper - lower) / (2 sigma): the difference of two near limits is exact, that of
// their rounded z values is not). The difference of the two cumulative values, on the side of 0
// where both are tails, keeps its digits while the smaller is at most half the larger (a window
// across 0: while 1 minus its two tails is at least one half). A narrower window would keep only
// the digits that the two values' rounding left (none at a width of 1e-16); its probability is
// then the integral of the density about the midpoint m, 2 phi(m) sum_j He_2j(m) d^(2j+1)/(2j+1)!
// (the Taylor series of Phi(m + d) - Phi(m - d), He the Hermite polynomials), whose terms fall
// at once there (d |m| and d are below 0.7).
PyResult normal_window(const PyValue& a, const PyValue& b, const PyValue& d);

// The standard normal quantile; p outside (0, 1) fails with the distribution's Value error.
PyResult normal_inv_cdf(const PyValue& p);

// The smallest int not below x, except that an x within the tolerance of a whole number counts
// as that number (noise of a floating-point computation adds no unit). The tolerance is 1e-9
// relative (1e-9 absolute below 1) and never more than kCeilAbsoluteTolerance. A float from 2^53
// on is whole and its neighbours lie 2 or more apart, so it cannot tell which whole number its
// exact value rounds up to: it is given back as the float, which is shown to 12 digits as the
// rounded number it is, where an int would claim every one of its digits. A Fraction (an exact
// rational of the inputs, see as_written) gives its ceiling exactly at every size.
PyResult tolerant_ceil(const PyValue& x);

// The whole number of things (containers, stations, observations) a positive need x calls for:
// its tolerant ceiling, and never none, for a need within the tolerance of nothing still needs
// one (a demand of 1e-10 of a container's load over the lead time needs one container, not 0).
PyResult count_needed(const PyValue& x);

// A float as the rational its shortest round-trip text spells, as the user wrote it (0.1 is
// 1/10, 1e-19 is 10^-19), a Fraction; ints as themselves.
PyResult as_written(const PyValue& x);
// The same rational as a number of GMP's: a float's as its shortest round-trip text spells it, an
// int or a Fraction as itself. A float that is not finite has none.
qz::PyResultOf<mpq_class> written_rational(const PyValue& x);
inline constexpr double kCeilAbsoluteTolerance = 1e-6;

// The rounding tolerance at a magnitude: 1e-9 of it, never more than kCeilAbsoluteTolerance.
PyResult rounding_tolerance(const PyValue& magnitude);

// a >= b within rounding: an a short of b by no more than the rounding tolerance of the larger of
// the two magnitudes reaches b. A computed sum or product that should land exactly on a value the
// user typed (a due date, a target) misses it by rounding noise either way (0.1 + 0.2 > 0.3);
// this decides such a tie as the exact numbers would.
qz::PyResultOf<bool> at_least(const PyValue& a, const PyValue& b);

// 1 - x >= target for a probability x of falling short (of failing, of waiting too long), decided
// within rounding: as computed, or else as x <= 1 - target within the rounding tolerance of these
// small numbers. A tolerance on the probabilities themselves would be absolute near 1 and take
// 0.999999999 for a target of 0.9999999999; one on the complements alone would miss a target
// typed with many nines, whose float lies up to 2^-54 off the decimal (2.8e-8 of 1 - 0.999999999).
qz::PyResultOf<bool> complement_reaches(const PyValue& x, const PyValue& target);

// a - b, except that a and b which agree within rounding (|a - b| within the rounding tolerance
// of the larger magnitude) give the float 0.0: a lateness of 5.6e-17 is noise, not a lateness.
PyResult difference_beyond_rounding(const PyValue& a, const PyValue& b);

// A probability's complement 1 - x keeps the absolute error of x, from one rounding (1.1e-16) to
// about 1e-13 for x summed from a thousand rounded terms; relative to a complement c that is an
// error of up to 1e-13 / c, which reaches the 12th significant digit already for c near 0.2
// (and takes every digit below 1e-12). So a complement below this bound is formed directly (the
// other tail, the other states' probabilities, the product of the complements), and 1 - x is
// used only where it is the larger side, whose digits the subtraction keeps.
inline constexpr double kDirectComplementBelow = 0.5;

// c mu - lambda, the capacity a queue has to spare, from one fused multiply-add (the product exact,
// one rounding): the rounded c mu less lambda keeps only the digits of their difference that the
// product's rounding left (2 of a spare capacity of 1e-11 at c mu = 0.3).
PyResult spare_capacity(const PyValue& lam, const PyValue& c, const PyValue& mu);

// The idle share 1 - rho of a queue whose utilization rho is lambda / (c mu): 1 - rho where that
// is at least kDirectComplementBelow, else (c mu - lambda) / (c mu) with c mu - lambda from one
// fused multiply-add (the product exact, one rounding). Near saturation 1 minus the rounded rho
// keeps only the digits its two roundings left: 2e-10 of a complement of 1e-6.
PyResult idle_share_of_capacity(const PyValue& rho, const PyValue& lam, const PyValue& c, const PyValue& mu);
// The same for rho = x y (an arrival rate times a mean service time): 1 - x y, formed as one fused
// multiply-add where it is below kDirectComplementBelow.
PyResult idle_share_of_product(const PyValue& rho, const PyValue& x, const PyValue& y);

// 1 - sum(xs) for a list of floats, formed from the sum's exact remainder (each addition's
// rounding error kept by Knuth's two-sum): 1 minus the rounded sum of probabilities that add up
// to 1 within 1e-9 keeps only the digits that the sum's rounding left.
PyResult complement_of_sum(const PyValue& xs);

// ln(a / b) for positive a and b; for a within a factor 2 of b as log1p((a - b) / b), where
// a - b is exact: the logarithm of the rounded quotient of two near-equal values keeps only the
// digits of their difference that the quotient's rounding left (ln(1.000000001) from 1e-9 with
// its last 7 digits lost); for a quotient outside the normal float range as ln a - ln b.
PyResult log_ratio(const PyValue& a, const PyValue& b);

// sum_{j=first}^{last} C(n, j) p^j (1 - p)^(n - j) for 0 < p < 1, each term formed in logarithms,
// The work one factor of a big binomial coefficient is charged: math.comb multiplies min(j, n - j)
// factors into a big integer, each taking about 0.2 microseconds (an allocation and a product;
// measured on C(2000, j), j up to 1000), some 6 of the runtime's counted operations at their
// pace. Charged twice that, so that the work window ends a set of such sums well inside the
// figure set's CPU-time window on a slower machine too.
inline constexpr uint64_t kWorkPerCombFactor = 12;

// C(n, j) by math.comb for a whole n and 0 <= j <= n, charged kWorkPerCombFactor for each of its
// min(j, n - j) factors, so that the work counter sees what a sum of many big coefficients costs;
// Unsupported "work limit" where the charge passes the limit.
PyResult binomial_coefficient(const PyValue& n, int64_t j);

// exp(log C(n, j) + j log p + (n - j) log(1 - p)): the small tail of a binomial distribution whose
// other tail rounds to 1. Its terms are far below 1 while their factors may underflow (0.1^501
// in the tail of 4.5e-225 below 500 of 1000 at p = 0.9) or overflow (C(2000, 1000)).
PyResult binomial_tail_in_logs(const PyValue& n, const PyValue& p, int64_t first, int64_t last);

// One such term, exp(log C(n, j) + j log p + (n - j) log(1 - p)), from its coefficient C(n, j):
// for a small term whose coefficient or power would overflow or underflow as a float.
PyResult binomial_term_in_logs(const PyValue& coefficient, const PyValue& n, const PyValue& p, int64_t j);

// The term C(n, j) p^j (1 - p)^(n - j) from its coefficient, as written, (C p^j) (1 - p)^(n - j);
// for p strictly between 0 and 1 in logarithms (binomial_term_in_logs) where the coefficient
// overflows as a float (C(2000, 230) p^230 at p = 0.1) or a power falls below the normal range,
// where a subnormal keeps fewer digits (0.000264^89 = 1.4e-318 has 6), or none at 0.0.
PyResult binomial_term(const PyValue& coefficient, const PyValue& n, const PyValue& p, int64_t j);

// Bisection for a sign change of f between lo and hi, at most `iterations` halvings; refuses with
// "no solution in the admissible range" when f has the same non-zero sign at both ends.
PyResult bisect(const PyValue& f, PyValue lo, PyValue hi, const PyValue& iterations);

// sum(v * w) / sum(w) for lists of floats of one length, the weights not negative and not all 0,
// formed on the values and weights scaled by powers of two to magnitudes below 1 and scaled back:
// the same roundings as the plain quotient wherever its sums stay in range, and the mean of
// values near 1.797e308 (whose products overflow) or of products that vanish below the range.
PyResult scaled_weighted_mean(const PyValue& values, const PyValue& weights);

// sum(v * w) for lists of floats of one length, formed on the products scaled by the largest
// one's power of two and scaled back: the same roundings as the plain sum wherever its products
// stay in range, and a sum that fits where products overflow or fall below the normal range.
PyResult scaled_dot(const PyValue& values, const PyValue& weights);

// That sum kept apart from a power of two, mantissa 2^exponent: sums of products far below the
// normal range still compare by every digit.
struct ScaledSum {
  double mantissa;
  int exponent;
};
qz::PyResultOf<ScaledSum> scaled_dot_apart(const PyValue& values, const PyValue& weights);

// sum(xs) / len(xs) for a non-empty list of floats, the sum exact and rounded once (exact_mean):
// the mean of values near 1.797e308, whose plain sum overflows, and of values that cancel
// (1e20, -1e20 and 5 have the mean 5/3, not 0.0).
PyResult scaled_mean(const PyValue& xs);

// sqrt(sum((x - mean)^2) / (n - 1)), the sample standard deviation about the given mean of a list
// of at least two floats, formed on the deviations scaled by a power of two to magnitudes below 1
// and scaled back: the same roundings as the plain formula wherever its squares stay in range,
// and the deviation of data near 1e200 (whose squares overflow) or near 1e-200 (whose squares
// vanish).
PyResult scaled_sample_sd(const PyValue& xs, const PyValue& mean);

// A factor of a product of powers: value^power, the power +1 or -1.
struct Factor {
  double value;
  int power;
};

// prod f^power for finite factors (a divisor not 0), from their binary mantissas and exponents kept
// apart (frexp), so that no partial product leaves the float range: 2 D S of costs near 1e200
// overflows, and p F / m of money near 1e-200 vanishes, on the way to a result that fits. Each
// mantissa step rounds once and the exponents add exactly, so the result is within a few units
// in the last place of the exact product; infinite only where that passes the float range,
// subnormal or 0 only where it falls below it. `two_power` multiplies the product by 2^two_power
// before it is made a double: a factor kept apart from its exponent (a ScaledSum) enters whole.
double product_of(std::initializer_list<Factor> factors, int64_t two_power = 0);

// sqrt(prod f^power) for positive finite factors, the product formed as product_of forms it and
// its exponent halved exactly.
double root_of_product(std::initializer_list<Factor> factors);

// range(start, stop, step) as a new list of ints.
PyValue int_range(int64_t start, int64_t stop, int64_t step);

// Function values for sorted(indices, key=...): j -> (-x[j], j) and j -> (x[j], j), so that equal
// values keep the lower index first in both directions.
PyValue descending_key(PyValue x);
PyValue ascending_key(PyValue x);

// The work one comparison of two such keys is charged: each copies both keys' items to compare
// them, some 55 ns on a quiet machine and 100 on a busy one (the time of about five counted
// additions; measured on the sorts of a weighted median of 1,000 to 10,000 points and of an ABC
// ranking of 1,000 items, where they take most of the solve), and counts nothing of its own. A merge sort of n keys makes at most n ceil(log2 n) comparisons.
inline constexpr uint64_t kWorkPerKeyComparison = 5;

// Charges a sort of n such keys its comparisons: Unsupported "work limit" where the charge passes
// the limit.
qz::PyStatus charge_key_sort(int64_t n);

// The sort keys of computed values (sums, ratios, differences): each float rounded to 12
// significant digits (ties to even), ints and fractions unchanged, as a new list. Two keys that are
// equal in exact arithmetic come out of a float computation a rounding step apart
// (0.3 / 0.1 = 2.9999999999999996 beside 3.0); a tolerance cannot order them (it is not
// transitive), but rounding is monotone, so the rounded keys compared exactly are still a total
// order, consistent with the exact one, in which such keys tie and the rule's own tie order (the
// index in descending_key and ascending_key) decides. Keys typed by the user are compared as typed.
PyResult rounded_sort_keys(const PyValue& xs);

}  // namespace ie
