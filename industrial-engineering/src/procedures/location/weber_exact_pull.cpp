// The error bound. At precision P every MPFR operation is correctly rounded, within 2^-P of its
// result. A difference p_i - p_j then carries 2^-P of itself, the distance (hypot, which moves by
// no more than the sum of its arguments' errors) 2^-P + sqrt 2 2^-P, and the term w_j dx / d two
// more roundings: within 6 2^-P of itself. Each of the n additions of a sum adds 2^-P of a partial
// sum, no more than the sum S of the terms' magnitudes; the length |g| moves by the errors of its
// components and one rounding. So |g| is within (n + 6) 2^-P S + 2^-P |g| of the exact pull;
// twice that is the bound used.
#include "procedures/location/weber_exact_pull.h"

#include <mpfr.h>

#include <cmath>

#include "pympf/mpf.h"

namespace ie {

namespace {

using qz::MpfNum;

// -1, 0 or 1: |g| below w, undecided, above w, at the given precision.
int compare_at(const std::vector<qz::PyValue>& x, const std::vector<qz::PyValue>& y,
               const std::vector<qz::PyValue>& w, int64_t i, mpfr_prec_t bits) {
  MpfNum gx(bits), gy(bits), dx(bits), dy(bits), d(bits), t(bits), spread(bits), g(bits), bound(bits), gap(bits);
  mpfr_set_zero(gx.get(), 1);
  mpfr_set_zero(gy.get(), 1);
  mpfr_set_zero(spread.get(), 1);
  const double xi = x[i].as_float(), yi = y[i].as_float();
  int64_t terms = 0;
  for (int64_t j = 0; j < static_cast<int64_t>(x.size()); ++j) {
    if (j == i) continue;
    mpfr_set_d(dx.get(), xi, MPFR_RNDN);
    mpfr_sub_d(dx.get(), dx.get(), x[j].as_float(), MPFR_RNDN);
    mpfr_set_d(dy.get(), yi, MPFR_RNDN);
    mpfr_sub_d(dy.get(), dy.get(), y[j].as_float(), MPFR_RNDN);
    mpfr_hypot(d.get(), dx.get(), dy.get(), MPFR_RNDN);
    if (mpfr_zero_p(d.get())) continue;
    ++terms;
    const double wj = w[j].as_float();
    mpfr_mul_d(t.get(), dx.get(), wj, MPFR_RNDN);
    mpfr_div(t.get(), t.get(), d.get(), MPFR_RNDN);
    mpfr_add(gx.get(), gx.get(), t.get(), MPFR_RNDN);
    mpfr_abs(t.get(), t.get(), MPFR_RNDN);
    mpfr_add(spread.get(), spread.get(), t.get(), MPFR_RNDU);
    mpfr_mul_d(t.get(), dy.get(), wj, MPFR_RNDN);
    mpfr_div(t.get(), t.get(), d.get(), MPFR_RNDN);
    mpfr_add(gy.get(), gy.get(), t.get(), MPFR_RNDN);
    mpfr_abs(t.get(), t.get(), MPFR_RNDN);
    mpfr_add(spread.get(), spread.get(), t.get(), MPFR_RNDU);
  }
  mpfr_hypot(g.get(), gx.get(), gy.get(), MPFR_RNDN);
  // bound = 2 ((n + 6) S + |g|) 2^-P, rounded up.
  mpfr_mul_si(bound.get(), spread.get(), terms + 6, MPFR_RNDU);
  mpfr_add(bound.get(), bound.get(), g.get(), MPFR_RNDU);
  mpfr_mul_2si(bound.get(), bound.get(), 1 - static_cast<long>(bits), MPFR_RNDU);
  mpfr_sub_d(gap.get(), g.get(), w[i].as_float(), MPFR_RNDN);
  // The gap's own rounding is within 2^-P of it: |gap| beyond twice the bound is decided.
  mpfr_abs(t.get(), gap.get(), MPFR_RNDN);
  mpfr_mul_2si(bound.get(), bound.get(), 1, MPFR_RNDU);
  if (mpfr_cmp(t.get(), bound.get()) <= 0) return 0;
  return mpfr_sgn(gap.get()) < 0 ? -1 : 1;
}

}  // namespace

bool pull_reaches_load(const std::vector<qz::PyValue>& x, const std::vector<qz::PyValue>& y,
                       const std::vector<qz::PyValue>& w, int64_t i) {
  for (mpfr_prec_t bits : {256, 1024, 4096}) {
    const int side = compare_at(x, y, w, i, bits);
    if (side != 0) return side < 0;
  }
  return true;
}

}  // namespace ie
