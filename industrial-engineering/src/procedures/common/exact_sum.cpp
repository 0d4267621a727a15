// The sum is accumulated in MPFR at a precision that holds any sum of doubles exactly: a double
// is a multiple of 2^-1074 below 2^1024, so 2098 bits hold each term and 20 more any sum of up to
// 2^20 of them (MPFR, Fousse et al., ACM Trans. Math. Softw. 33 (2007): an addition is exact when
// its result fits the target precision). mpfr_get_d_2exp then rounds it once to 53 bits, apart
// from its exponent.
#include "procedures/common/exact_sum.h"

#include <mpfr.h>

#include <cmath>

#include "pympf/mpf.h"

namespace ie {

namespace {

constexpr mpfr_prec_t kExactSumBits = 2098 + 24;

// The exact sum of the values (exact for finite ones; an infinity or NaN among them as IEEE
// addition takes it).
qz::MpfNum exact_total(std::span<const double> values) {
  qz::MpfNum sum(kExactSumBits);
  mpfr_set_zero(sum.get(), 1);
  for (double x : values) mpfr_add_d(sum.get(), sum.get(), x, MPFR_RNDN);
  return sum;
}

// The exact sum rounded once to 53 bits, apart from its exponent.
ScaledSum rounded_apart(const qz::MpfNum& sum) {
  if (mpfr_zero_p(sum.get())) return {0.0, 0};
  long exponent = 0;
  const double mantissa = mpfr_get_d_2exp(&exponent, sum.get(), MPFR_RNDN);
  return {mantissa, static_cast<int>(exponent)};
}

}  // namespace

ScaledSum exact_sum_apart(std::span<const double> values) { return rounded_apart(exact_total(values)); }

ScaledSum exact_sum_apart(std::initializer_list<double> values) {
  return exact_sum_apart(std::span<const double>(values.begin(), values.size()));
}

double exact_sum(std::span<const double> values) {
  const ScaledSum s = exact_sum_apart(values);
  return std::ldexp(s.mantissa, s.exponent);
}

std::pair<double, double> exact_sum_and_remainder(std::span<const double> values) {
  qz::MpfNum sum = exact_total(values);
  if (!mpfr_number_p(sum.get())) return {mpfr_get_d(sum.get(), MPFR_RNDN), 0.0};
  const ScaledSum apart = rounded_apart(sum);
  const double rounded = std::ldexp(apart.mantissa, apart.exponent);
  if (!std::isfinite(rounded)) return {rounded, 0.0};
  // Both are multiples of 2^-1074 below 2^1025: their difference is exact at this precision.
  mpfr_sub_d(sum.get(), sum.get(), rounded, MPFR_RNDN);
  return {rounded, mpfr_get_d(sum.get(), MPFR_RNDN)};
}

double exact_mean(std::span<const double> values) {
  const ScaledSum s = exact_sum_apart(values);
  // The mantissa over n stays within [2^-21, 1) for n up to 2^20: one rounding, then the exponent.
  return std::ldexp(s.mantissa / static_cast<double>(values.size()), s.exponent);
}

}  // namespace ie
