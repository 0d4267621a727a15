// Capability indices against two specification limits: Cp and Cpk of a process of given mean and
// standard deviation, Pp and Ppk of a list of measurements, and Taguchi's Cpm. A mean outside the
// limits gives a negative index, which is answered, not refused.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "procedures/common/exact_sum.h"
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/quality.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "pymath/math.h"

namespace ie {

namespace {

constexpr std::string_view kCrossedLimits = "the upper specification limit must exceed the lower one";

// (sum of terms) / (k s) for finite terms (the limits and the mean, with signs) and a positive
// spread: the sum exact and rounded once, then as written where it and k s are normal numbers;
// else with the sum apart from its binary exponent, so that neither a difference past the float
// range (limits 1e308 and -1e308), nor 6 s past it (s of 4e307), nor a quotient of a difference
// of 1e-300 by a spread of 1e300 takes the index to an infinity or a 0.0 that is not its value.
qz::PyResultOf<double> sum_over(std::initializer_list<double> terms, double k, const PyValue& s) {
  const double spread = TRY(qz::py_float(s));
  const ScaledSum sum = exact_sum_apart(terms);
  const double plain = std::ldexp(sum.mantissa, sum.exponent);
  const double ks = k * spread;
  if (std::isnormal(ks) && (plain == 0.0 || std::isnormal(plain))) return plain / ks;
  return product_of({{sum.mantissa, 1}, {k, -1}, {spread, -1}}, sum.exponent);
}

// Whether x - c is exact for every x: a shift by c then keeps every digit of the data.
bool shifts_exactly(const std::vector<double>& xs, double c) {
  for (double x : xs) {
    // Knuth's TwoSum: the rounding error of x - c, 0 exactly when the difference is exact.
    const double d = x - c;
    const double c_part = x - d;
    const double error = (x - (d + c_part)) + (c_part - c);
    if (!std::isfinite(d) || error != 0.0) return false;
  }
  return true;
}

}  // namespace

// Cp = (USL - LSL) / 6 sigma; Cpk = min(Cpu, Cpl), Cpu = (USL - mu) / 3 sigma,
// Cpl = (mu - LSL) / 3 sigma.
ComputeResult ie_process_capability(PyValue usl, PyValue lsl, PyValue mean, PyValue sd) {
  usl = TRY(check_finite("usl", usl));
  lsl = TRY(check_finite("lsl", lsl));
  mean = TRY(check_finite("mean", mean));
  sd = TRY(check_positive("sd", sd));
  TRY(require(TRY(qz::py_lt(lsl, usl)), kCrossedLimits));
  const double u = TRY(py_float(usl)), l = TRY(py_float(lsl)), m = TRY(py_float(mean));
  PyValue cpu = F(TRY(sum_over({u, -m}, 3.0, sd)));
  PyValue cpl = F(TRY(sum_over({m, -l}, 3.0, sd)));
  PyValue cpk = TRY(min(cpu, cpl));
  PyValue cp = F(TRY(sum_over({u, -l}, 6.0, sd)));
  return finish(result_dict({{"cpk", cpk}, {"cp", cp}, {"cpu", cpu}, {"cpl", cpl}}));
}

// s = sqrt(sum (x - mean)^2 / (n - 1)); Pp = (USL - LSL) / 6s,
// Ppk = min(USL - mean, mean - LSL) / 3s.
ComputeResult ie_process_performance(PyValue data, PyValue usl, PyValue lsl) {
  data = TRY(check_vector("data", data, 2, 10000, false, false));
  usl = TRY(check_finite("usl", usl));
  lsl = TRY(check_finite("lsl", lsl));
  TRY(require(TRY(qz::py_lt(lsl, usl)), kCrossedLimits));
  std::vector<double> x;
  for (const PyValue& xi : data.list().items) x.push_back(TRY(py_float(xi)));
  const double u = TRY(py_float(usl)), l = TRY(py_float(lsl));
  // Every measure is taken about the first value c (the shifted-data algorithm; Chan, Golub and
  // LeVeque, "Algorithms for computing the sample variance", Amer. Statist. 37 (1983)): data at an
  // offset (1e12 and a few tenths either side) keep their spread to every digit, where the mean's
  // own rounding at the offset would take most of it. The shift is taken only where every x - c
  // is exact; else (data of opposite signs near 1e308, or 1e20 beside 5) c is 0. The mean is the
  // exact sum over n, the standard deviation formed on values scaled by powers of two (data near
  // 1e300 have squares past the float range, data near 1e-300 squares below it), and the distances
  // of the mean from the limits exact sums of the limit, c and the shifted mean, rounded once: the
  // limits need not lie near the data (147.47 beside data near 1e16).
  double c = x.front();
  if (!shifts_exactly(x, c)) c = 0.0;
  std::vector<PyValue> shifted;
  shifted.reserve(x.size());
  for (double xi : x) shifted.push_back(F(xi - c));
  PyValue deviations = qz::py_list_new(std::move(shifted));
  PyValue mean_c = TRY(scaled_mean(deviations));
  const double mc = mean_c.as_float();
  PyValue mean = F(c + mc);
  PyValue sd = TRY(scaled_sample_sd(deviations, mean_c));
  TRY(require(TRY(qz::py_lt(I(0), sd)), "the data must vary"));
  PyValue upper = F(TRY(sum_over({u, -c, -mc}, 3.0, sd)));
  PyValue lower = F(TRY(sum_over({c, mc, -l}, 3.0, sd)));
  PyValue ppk = TRY(min(upper, lower));
  PyValue pp = F(TRY(sum_over({u, -l}, 6.0, sd)));
  return finish(result_dict({{"ppk", ppk}, {"pp", pp}, {"mean", mean}, {"sd", sd}}));
}

// tau = sqrt(sigma^2 + (mu - T)^2), Cpm = (USL - LSL) / (6 tau). The target enters only
// through tau: Cpm always uses the full width of the limits.
ComputeResult ie_cpm_taguchi(PyValue usl, PyValue lsl, PyValue mean, PyValue sd, PyValue target) {
  usl = TRY(check_finite("usl", usl));
  lsl = TRY(check_finite("lsl", lsl));
  mean = TRY(check_finite("mean", mean));
  sd = TRY(check_positive("sd", sd));
  target = TRY(check_finite("target", target));
  TRY(require(TRY(qz::py_lt(lsl, usl)), kCrossedLimits));
  bool between = TRY(qz::py_lt(lsl, target)) && TRY(qz::py_lt(target, usl));
  TRY(require(between, "the target must lie between the specification limits"));
  // tau is the length of (sigma, mu - T), by hypot, whose squares never leave the range (a mean of
  // 1e155 squares to infinity); a difference beyond the range is formed from halves, exactly.
  PyValue off = TRY(mean - target);
  PyValue tau = std::isfinite(off.as_float()) ? TRY(qz::math_hypot(sd, off))
                                               : TRY(2 * TRY(qz::math_hypot(TRY(0.5 * sd), TRY(0.5 * mean - 0.5 * target))));
  const double u = TRY(py_float(usl)), l = TRY(py_float(lsl));
  PyValue cpm = F(TRY(sum_over({u, -l}, 6.0, tau)));
  PyValue cp = F(TRY(sum_over({u, -l}, 6.0, sd)));
  return finish(result_dict({{"cpm", cpm}, {"cp", cp}, {"tau", tau}}));
}

}  // namespace ie
