// Newton's method on h(z) = ln Q(z) - ln t, in MPFR (whose exponents reach far below the doubles',
// so Q(z) itself is held for tails down to 10^-300000000): h'(z) = -phi(z) / Q(z), so the step is
// (ln Q(z) - ln t) Q(z) / phi(z). ln Q is concave and nearly linear in z^2 / 2 for large z, so the
// iteration converges from the first term of the asymptotic expansion of the tail,
//     Q(z) ~ phi(z) / z   (Abramowitz and Stegun, Handbook of Mathematical Functions, 26.2.12),
// that is z0^2 = y - ln(2 pi y) with y = -2 ln t, which is within a few per cent of z at every tail
// small enough to need it (t below 2^-1000, z above 37). Q(z) = erfc(z / sqrt 2) / 2 by MPFR's
// correctly rounded erfc; at 128 bits the iteration settles z to far beyond a double's digits.
//
// The central quantile solves erf(w) = c for w = z / sqrt 2 by Newton's method in MPFR, from
// w0 = c sqrt(pi) / 2: erf is concave on w > 0 and erf(w0) <= c, so the steps approach the root
// from below without passing it, each settling twice the digits of the last. The two-sided z to a
// given precision solves the same equation from a double z, from c = 1/2 on as erfc(w) = 1 - c,
// whose tail keeps its digits where 1 - erf(w) would cancel; a double z is right to 2^-50 of
// itself, so ten steps reach any precision a double's range needs.
#include "procedures/common/normal_tail_quantile.h"

#include <mpfr.h>

#include <cmath>

#include "pympf/mpf.h"

namespace ie {

namespace {

using qz::MpfNum;

constexpr mpfr_prec_t kBits = 128;
// Two doubles differ by at most 2^1025 and in steps of at least 2^-1074: 2100 bits hold any
// difference exactly.
constexpr mpfr_prec_t kDifferenceBits = 2100;

}  // namespace

double log_ratio_of_differences(double a, double b, double c, double d) {
  MpfNum top(kDifferenceBits), bottom(kDifferenceBits), ln_top(kBits), ln_bottom(kBits);
  mpfr_set_d(top.get(), a, MPFR_RNDN);
  mpfr_sub_d(top.get(), top.get(), b, MPFR_RNDN);
  mpfr_set_d(bottom.get(), c, MPFR_RNDN);
  mpfr_sub_d(bottom.get(), bottom.get(), d, MPFR_RNDN);
  mpfr_log(ln_top.get(), top.get(), MPFR_RNDN);
  mpfr_log(ln_bottom.get(), bottom.get(), MPFR_RNDN);
  mpfr_sub(ln_top.get(), ln_top.get(), ln_bottom.get(), MPFR_RNDN);
  return mpfr_get_d(ln_top.get(), MPFR_RNDN);
}

std::optional<double> normal_upper_quantile_of_log(double log_tail) {
  if (!std::isfinite(log_tail) || !(log_tail <= -M_LN2)) return std::nullopt;
  // Near the centre the expansion is no guide; z = 0 starts Newton well there.
  const double y = -2 * log_tail;
  const double start = y > 4 ? std::sqrt(y - std::log(2 * M_PI * y)) : 0.0;
  MpfNum z(kBits), q(kBits), lnq(kBits), density(kBits), t(kBits), step(kBits), target(kBits), root2pi(kBits);
  mpfr_set_d(target.get(), log_tail, MPFR_RNDN);
  mpfr_const_pi(root2pi.get(), MPFR_RNDN);
  mpfr_mul_2ui(root2pi.get(), root2pi.get(), 1, MPFR_RNDN);
  mpfr_sqrt(root2pi.get(), root2pi.get(), MPFR_RNDN);
  mpfr_set_d(z.get(), start, MPFR_RNDN);
  for (int k = 0; k < 100; ++k) {
    // Q(z) = erfc(z / sqrt 2) / 2 and phi(z) = exp(-z^2 / 2) / sqrt(2 pi).
    mpfr_sqrt_ui(t.get(), 2, MPFR_RNDN);
    mpfr_div(t.get(), z.get(), t.get(), MPFR_RNDN);
    mpfr_erfc(q.get(), t.get(), MPFR_RNDN);
    mpfr_div_2ui(q.get(), q.get(), 1, MPFR_RNDN);
    mpfr_log(lnq.get(), q.get(), MPFR_RNDN);
    mpfr_sqr(t.get(), z.get(), MPFR_RNDN);
    mpfr_div_2ui(t.get(), t.get(), 1, MPFR_RNDN);
    mpfr_neg(t.get(), t.get(), MPFR_RNDN);
    mpfr_exp(density.get(), t.get(), MPFR_RNDN);
    mpfr_div(density.get(), density.get(), root2pi.get(), MPFR_RNDN);
    mpfr_sub(step.get(), lnq.get(), target.get(), MPFR_RNDN);
    mpfr_mul(step.get(), step.get(), q.get(), MPFR_RNDN);
    mpfr_div(step.get(), step.get(), density.get(), MPFR_RNDN);
    mpfr_add(z.get(), z.get(), step.get(), MPFR_RNDN);
    // Settled when the step is below 2^-100 of z (or z is 0, the median, to 2^-100).
    if (mpfr_zero_p(step.get())) break;
    const mpfr_exp_t scale = mpfr_zero_p(z.get()) ? 0 : mpfr_get_exp(z.get());
    if (mpfr_get_exp(step.get()) < scale - 100) break;
  }
  return mpfr_get_d(z.get(), MPFR_RNDN);
}

double normal_central_quantile(double c) {
  if (!(c > 0.0)) return 0.0;
  MpfNum z(kBits);
  two_sided_z_to_precision(z.get(), mpq_class(c), c * std::sqrt(M_PI / 2));
  return mpfr_get_d(z.get(), MPFR_RNDN);
}

void two_sided_z_to_precision(mpfr_ptr z, const mpq_class& c, double start) {
  const mpfr_prec_t bits = mpfr_get_prec(z) + 64;
  const bool upper = c >= mpq_class(1, 2);
  MpfNum w(bits), value(bits), slope(bits), step(bits), root_pi(bits), target(bits);
  mpfr_set_q(target.get(), upper ? mpq_class(1 - c).get_mpq_t() : c.get_mpq_t(), MPFR_RNDN);
  mpfr_const_pi(root_pi.get(), MPFR_RNDN);
  mpfr_sqrt(root_pi.get(), root_pi.get(), MPFR_RNDN);
  mpfr_set_d(w.get(), start, MPFR_RNDN);
  mpfr_div_d(w.get(), w.get(), M_SQRT2, MPFR_RNDN);
  for (int k = 0; k < 100; ++k) {
    // The step (c - erf(w)) / erf'(w), or (erfc(w) - (1 - c)) / erf'(w); erf'(w) = 2 e^(-w^2) / sqrt(pi).
    if (upper) {
      mpfr_erfc(value.get(), w.get(), MPFR_RNDN);
      mpfr_sub(step.get(), value.get(), target.get(), MPFR_RNDN);
    } else {
      mpfr_erf(value.get(), w.get(), MPFR_RNDN);
      mpfr_sub(step.get(), target.get(), value.get(), MPFR_RNDN);
    }
    mpfr_sqr(slope.get(), w.get(), MPFR_RNDN);
    mpfr_neg(slope.get(), slope.get(), MPFR_RNDN);
    mpfr_exp(slope.get(), slope.get(), MPFR_RNDN);
    mpfr_mul_2ui(slope.get(), slope.get(), 1, MPFR_RNDN);
    mpfr_div(slope.get(), slope.get(), root_pi.get(), MPFR_RNDN);
    mpfr_div(step.get(), step.get(), slope.get(), MPFR_RNDN);
    mpfr_add(w.get(), w.get(), step.get(), MPFR_RNDN);
    if (mpfr_zero_p(step.get()) || mpfr_get_exp(step.get()) < mpfr_get_exp(w.get()) - (bits - 16)) break;
  }
  mpfr_sqrt_ui(step.get(), 2, MPFR_RNDN);
  mpfr_mul(z, w.get(), step.get(), MPFR_RNDN);
}

}  // namespace ie
