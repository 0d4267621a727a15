// Capability indices against two specification limits: Cp and Cpk of a process of given mean and
// standard deviation, Pp and Ppk of a list of measurements, and Taguchi's Cpm. A mean outside the
// limits gives a negative index, which is answered, not refused.
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/quality.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "pymath/math.h"

namespace ie {

namespace {

constexpr std::string_view kCrossedLimits = "the upper specification limit must exceed the lower one";

// (USL - LSL) / (6 s), as written where the width and 6 s are in range; else from halves of the
// limits (whose difference is then exact) and the quotients taken one at a time.
PyResult width_over_six(const PyValue& usl, const PyValue& lsl, const PyValue& s) {
  PyValue width = TRY(usl - lsl);
  PyValue six_s = TRY(6 * s);
  if (std::isfinite(width.as_float()) && std::isfinite(six_s.as_float())) return width / six_s;
  PyValue half_width = TRY(0.5 * usl - 0.5 * lsl);
  return (half_width / 3) / s;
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
  PyValue cpu = TRY((usl - mean) / (3 * sd));
  PyValue cpl = TRY((mean - lsl) / (3 * sd));
  PyValue cpk = TRY(min(cpu, cpl));
  PyValue cp = TRY((usl - lsl) / (6 * sd));
  return finish(result_dict({{"cpk", cpk}, {"cp", cp}, {"cpu", cpu}, {"cpl", cpl}}));
}

// s = sqrt(sum (x - mean)^2 / (n - 1)); Pp = (USL - LSL) / 6s,
// Ppk = min(USL - mean, mean - LSL) / 3s.
ComputeResult ie_process_performance(PyValue data, PyValue usl, PyValue lsl) {
  data = TRY(check_vector("data", data, 2, 10000, false, false));
  usl = TRY(check_finite("usl", usl));
  lsl = TRY(check_finite("lsl", lsl));
  TRY(require(TRY(qz::py_lt(lsl, usl)), kCrossedLimits));
  const std::vector<PyValue>& x = data.list().items;
  // Every measure is taken about the first value c (the shifted-data algorithm; Chan, Golub and
  // LeVeque, "Algorithms for computing the sample variance", Amer. Statist. 37 (1983)): data at an
  // offset (1e12 and a few tenths either side) keep their spread to every digit, where the mean's
  // own rounding at the offset would take most of it. Where a difference from c leaves the float
  // range (data of opposite signs near 1e308), c is 0. The mean and the standard deviation are
  // formed on values scaled by powers of two: data near 1e300 have a sum and squares past the
  // float range, data near 1e-300 squares below it.
  PyValue c = x.front();
  std::vector<PyValue> shifted;
  for (const PyValue& xi : x) shifted.push_back(TRY(xi - c));
  PyValue usl_c = TRY(usl - c), lsl_c = TRY(lsl - c);
  bool in_range = std::isfinite(usl_c.as_float()) && std::isfinite(lsl_c.as_float());
  for (const PyValue& d : shifted) in_range = in_range && std::isfinite(d.as_float());
  if (!in_range) c = F(0.0), shifted = x, usl_c = usl, lsl_c = lsl;
  PyValue deviations = qz::py_list_new(std::move(shifted));
  PyValue mean_c = TRY(scaled_mean(deviations));
  PyValue mean = TRY(c + mean_c);
  PyValue sd = TRY(scaled_sample_sd(deviations, mean_c));
  TRY(require(TRY(qz::py_lt(I(0), sd)), "the data must vary"));
  PyValue upper = TRY((usl_c - mean_c) / (3 * sd));
  PyValue lower = TRY((mean_c - lsl_c) / (3 * sd));
  PyValue ppk = TRY(min(upper, lower));
  PyValue pp = TRY((usl - lsl) / (6 * sd));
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
  PyValue cpm = TRY(width_over_six(usl, lsl, tau));
  PyValue cp = TRY(width_over_six(usl, lsl, sd));
  return finish(result_dict({{"cpm", cpm}, {"cp", cp}, {"tau", tau}}));
}

}  // namespace ie
