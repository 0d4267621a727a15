// How many observations a study needs: random observations of work sampling for a proportion
// within an absolute accuracy, and cycles to time in a time study for a mean within a relative
// accuracy, both at a two-sided confidence level.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <gmpxx.h>
#include <mpfr.h>

#include "procedures/common/finish.h"
#include "procedures/common/normal_tail_quantile.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/work_measurement/work_measurement.h"
#include "py/compare.h"
#include "py/convert.h"
#include "pyfrac/fraction.h"
#include "pympf/mpf.h"

namespace ie {

using namespace qz;

namespace {

// z of a two-sided confidence c: the standard normal quantile of 1 - (1 - c) / 2, taken from the
// side whose probability keeps its digits. From c of one half up, -Phi^-1((1 - c) / 2) from the
// tail itself (1 - c is exact there): the rounding of 1 - (1 - c) / 2 moves z of a confidence of
// 0.999999 in its 11th digit, and makes it 1.0 from 1 - 1.1e-16 on. Below one half, z is the
// central quantile of c: 1/2 + c/2 keeps only the digits of c that its rounding left (3 of z at a
// confidence of 1e-12).
PyResult two_sided_z(const PyValue& c) {
  if (TRY(py_lt(c, F(0.5)))) return F(normal_central_quantile(TRY(py_float(c))));
  PyValue tail = TRY((1 - c) / 2);
  return -normal_inv_cdf(tail);
}

// An exact size of positive factors is never 0: a 0.0 is a size below the float range (z^2 of
// a confidence of 5e-324 is about 4e-647), refused by name rather than shown as 0 observations.
// `inputs` names the inputs that make it so small.
PyStatus require_size_above_float_range(const PyValue& n, std::string_view inputs) {
  if (!(n.is(Kind::Float) && n.as_float() == 0.0)) return {};
  std::string why = "the exact sample size at this ";
  why += inputs;
  why += " would lie below the float range";
  return require(false, why);
}

// The float n is right to a few units in its last place, which at 1e13 is a hundredth of an
// observation: its ceiling can miss by one there, and past 2^53 it cannot tell which whole number
// its exact value rounds up to. The size is taken from the inputs instead: `factor`, the rational
// part of n for the inputs as written, times z^2, with z to 128 bits below a unit of the size (the
// z of the confidence's double, as the z shown), and its tolerant ceiling is exact at every size
// (and at least one observation).
PyResult sample_size_of(const PyValue& n, const PyValue& z, const PyValue& confidence, const mpq_class& factor) {
  const double approx = TRY(py_float(n));
  if (!std::isfinite(approx)) return count_needed(n);
  MpfNum size(std::max(std::ilogb(approx) + 1, 0) + 128);
  two_sided_z_to_precision(size.get(), mpq_class(TRY(py_float(confidence))), TRY(py_float(z)));
  mpfr_sqr(size.get(), size.get(), MPFR_RNDN);
  mpfr_mul_q(size.get(), size.get(), factor.get_mpq_t(), MPFR_RNDN);
  mpq_class exact;
  mpfr_get_q(exact.get_mpq_t(), size.get());
  return count_needed(py_fraction_from_parts(exact.get_num(), exact.get_den()));
}

}  // namespace

// n = z^2 p (1 - p) / h^2, h absolute (0.05 = plus or minus 5 points).
ComputeResult ie_work_sampling_sample_size(PyValue proportion, PyValue accuracy, PyValue confidence) {
  PyValue p = TRY(check_fraction("proportion", proportion, 0.0, 1.0));
  PyValue h = TRY(check_fraction("accuracy", accuracy, 0.0, 1.0));
  PyValue c = TRY(check_fraction("confidence", confidence, 0.0, 1.0));
  PyValue z = TRY(two_sided_z(c));
  // An accuracy whose square falls below the float range (1e-163) leaves n a product of the
  // factors apart from their exponents: past the range itself, or within it.
  PyValue h_squared = TRY(h * h);
  PyValue n = std::isnormal(TRY(py_float(h_squared)))
                  ? TRY(z * z * p * (1 - p) / h_squared)
                  : F(product_of({{TRY(py_float(z)), 1}, {TRY(py_float(z)), 1}, {TRY(py_float(p)), 1},
                                  {TRY(py_float(TRY(1 - p))), 1}, {TRY(py_float(h)), -1}, {TRY(py_float(h)), -1}}));
  TRY(require_size_above_float_range(n, "confidence and proportion"));
  const mpq_class written_p = TRY(written_rational(p)), written_h = TRY(written_rational(h));
  PyValue sample_size = TRY(sample_size_of(n, z, c, written_p * (1 - written_p) / (written_h * written_h)));
  return finish(result_dict({{"sample_size", sample_size}, {"exact", n}, {"z", z}}));
}

// n = (z s / (h x-bar))^2, h relative to the mean (0.05 = plus or minus 5 percent).
ComputeResult ie_time_study_sample_size(PyValue mean, PyValue sd, PyValue accuracy, PyValue confidence) {
  PyValue m = TRY(check_positive("mean", mean));
  PyValue s = TRY(check_positive("sd", sd));
  PyValue h = TRY(check_fraction("accuracy", accuracy, 0.0, 1.0));
  PyValue c = TRY(check_fraction("confidence", confidence, 0.0, 1.0));
  PyValue z = TRY(two_sided_z(c));
  // n = (z (s / m) / h)^2: the coefficient of variation s / m first, a pure number, where z s
  // and h m apart leave the float range (or fall below it) for times far from 1.
  // A coefficient of variation that itself leaves the normal range (sd 1e-300 beside a mean of
  // 1e300) keeps n a product of the factors apart from their exponents.
  PyValue cv = TRY(s / m);
  PyValue n = std::isnormal(TRY(py_float(cv)))
                  ? TRY(pow(z * cv / h, 2))
                  : F(product_of({{TRY(py_float(z)), 1}, {TRY(py_float(z)), 1}, {TRY(py_float(s)), 1},
                                  {TRY(py_float(s)), 1}, {TRY(py_float(m)), -1}, {TRY(py_float(m)), -1},
                                  {TRY(py_float(h)), -1}, {TRY(py_float(h)), -1}}));
  TRY(require_size_above_float_range(n, "confidence, sd and mean"));
  const mpq_class ratio = TRY(written_rational(s)) / (TRY(written_rational(m)) * TRY(written_rational(h)));
  PyValue sample_size = TRY(sample_size_of(n, z, c, ratio * ratio));
  return finish(result_dict({{"sample_size", sample_size}, {"exact", n}, {"z", z}}));
}

}  // namespace ie
