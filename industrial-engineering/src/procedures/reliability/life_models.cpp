// Life models of components with a constant or a Weibull failure rate: exponential reliability,
// the three-parameter Weibull distribution, a series system of constant-rate components and
// identical constant-rate components in active parallel.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/reliability.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

namespace {

// The math module's functions that term.h does not carry.
Term gamma(const Term& x) { return x.is_err() ? Term(x.error()) : Term(math_call("gamma", x.value())); }

// A power m 2^e with its exponent apart.
struct PowerApart {
  double m;
  int64_t e;
};

// (x / y)^(b + b_low) for positive finite x and y, b + b_low a power given as a double and the
// rounding error it carries (0 for a power typed as it is), apart from its binary exponent: a
// quotient past the float range or below its normal numbers (a time of 1e300 on a scale of
// 1e-300) still has powers that fit. With x = m_x 2^e_x and y = m_y 2^e_y (frexp),
// log2(x / y) = E + log2(m_x / m_y) with E = e_x - e_y exact; b E is split into a whole number n
// and b log2(m_x / m_y) are each split into a whole number and a remainder, the products'
// rounding errors kept by fused multiply-adds, so that the power is 2^f 2^n with f below 2 in
// magnitude.
PowerApart power_of_quotient(double x, double y, double b, double b_low = 0.0) {
  int ex = 0, ey = 0;
  const double mx = std::frexp(x, &ex), my = std::frexp(y, &ey);
  const double E = static_cast<double>(ex - ey);
  const double log_ratio = std::log2(mx / my);
  const double p = b * E, p_low = std::fma(b, E, -p);
  const double q = b * log_ratio, q_low = std::fma(b, log_ratio, -q);
  // A product past the float range (a shape near zero makes b huge): the power lies beyond any
  // float, on the side the sign of b log2(x / y) gives, or is 1 where x equals y.
  if (!std::isfinite(p) || !std::isfinite(q)) {
    const double log_xy = E + log_ratio;
    if (log_xy == 0.0) return {1.0, 0};
    const bool above = (b > 0) == (log_xy > 0);
    return {1.0, above ? int64_t{1} << 40 : -(int64_t{1} << 40)};
  }
  // Past 2^52 a product has no fraction left, and the power is far outside the float range.
  const double np = std::nearbyint(p), nq = std::nearbyint(q);
  const double f = (p - np) + (q - nq) + (p_low + q_low + b_low * (E + log_ratio));
  const double n = std::clamp(np + nq, -0x1p40, 0x1p40);
  return {std::exp2(std::clamp(f, -4096.0, 4096.0)), static_cast<int64_t>(n)};
}

double to_double(const PowerApart& p) {
  return std::ldexp(p.m, static_cast<int>(std::clamp<int64_t>(p.e, -4000, 4000)));
}

}  // namespace

// R = exp(-lambda t); F = -expm1(-lambda t), not 1 - R.
ComputeResult ie_exponential_reliability(PyValue failure_rate, PyValue time) {
  PyValue lam = TRY(check_positive("failure_rate", failure_rate));
  PyValue t = TRY(check_nonnegative("time", time));
  PyValue reliability = TRY(exp((-lam) * t));
  PyValue unreliability = TRY(-expm1((-lam) * t));
  PyValue mtbf = TRY(1 / lam);
  return finish(result_dict({{"reliability", reliability},
                             {"unreliability", unreliability},
                             {"mtbf", mtbf},
                             {"hazard_rate", lam}}));
}

// R = exp(-z^beta) with z = (t - gamma)/eta; h = (beta/eta) z^(beta - 1);
// MTTF = gamma + eta Gamma(1 + 1/beta); B10 = gamma + eta (-ln 0.9)^(1/beta). A z^beta beyond the
// float range (z of 1e5 at a shape of 1e8) puts e^(-z^beta) below every float: R is 0.0 and F
// 1.0; a hazard rate beyond the range is refused, saying so.
ComputeResult ie_weibull_reliability(PyValue shape, PyValue scale, PyValue time, PyValue location) {
  PyValue beta = TRY(check_positive("shape", shape));
  PyValue eta = TRY(check_positive("scale", scale));
  PyValue g = TRY(check_nonnegative("location", location));
  PyValue t = TRY(check_finite("time", time));
  TRY(require(TRY(py_le(g, t)), "time must not be before the location (failure-free time)"));
  PyValue z = TRY((t - g) / eta);
  const double x = TRY(py_float(TRY(t - g))), scale_value = TRY(py_float(eta)), b = TRY(py_float(beta));
  // A z past the float range or below its normal numbers (a time of 1e300 on a scale of 1e-300)
  // has its powers formed apart from their exponents, from t - gamma and eta.
  const bool apart = x > 0.0 && !std::isnormal(z.as_float());
  qz::PyResult power = apart ? qz::PyResult(F(to_double(power_of_quotient(x, scale_value, b)))) : pow(z, beta);
  const bool beyond_range = (power.is_err() && power.error().kind == qz::ErrKind::Overflow) ||
                            (power.is_ok() && std::isinf(power.value().as_float()));
  PyValue reliability = beyond_range ? F(0.0) : TRY(exp(-power));
  PyValue h;
  if (x > 0.0) {
    qz::PyResult rise = apart ? qz::PyResult(F(0.0)) : pow(z, beta - 1);
    const bool plain = rise.is_ok() && std::isnormal(rise.value().as_float());
    if (plain) {
      // beta z^(beta - 1) / eta formed apart from its binary exponent: beta / eta of a scale near
      // 1e-308 passes the float range where the hazard does not.
      h = F(product_of({{b, 1}, {rise.value().as_float(), 1}, {scale_value, -1}}));
    } else {
      // z^(beta - 1) past the float range or below it (z of 1e600 at a shape of 0.01): the power
      // apart, with beta - 1 carried to every bit (Knuth's TwoSum).
      const double b1 = b - 1.0, one_part = b1 - b;
      const double b1_low = (b - (b1 - one_part)) + (-1.0 - one_part);
      const PowerApart r = power_of_quotient(x, scale_value, b1, b1_low);
      h = F(product_of({{b, 1}, {r.m, 1}, {scale_value, -1}}, r.e));
    }
    TRY(require(std::isfinite(h.as_float()), "the hazard rate at this time is beyond the float range"));
  } else if (TRY(py_lt(I(1), beta))) {
    h = F(0.0);
  } else if (py_eq(beta, I(1))) {
    h = TRY(1 / eta);
  } else {
    h = F(std::numeric_limits<double>::infinity());
  }
  PyValue finite = TRY(math_call("isfinite", h));
  TRY(require(finite, S("the hazard rate is infinite at the location when shape < 1")));
  PyValue unreliability = beyond_range ? F(1.0) : TRY(-expm1(-power));
  // Gamma(1 + 1/beta) leaves the float range for a shape below about 0.00586: the mean life has no
  // float value, which is a property of the input rather than a defect.
  qz::PyResult mean_factor = gamma(1 + 1 / beta);
  TRY(require(!(mean_factor.is_err() && mean_factor.error().kind == qz::ErrKind::Overflow),
              "shape is too small: the mean life is beyond the float range"));
  PyValue mttf = TRY(g + eta * TRY(std::move(mean_factor)));
  // (-ln 0.9)^(1/beta) falls below the float range for a shape below about 0.0014, where eta
  // times it may still fit (a scale of 1e300): then the power apart.
  PyValue tenth = TRY(pow(-log(0.9), 1 / beta));
  PyValue b10;
  if (std::isnormal(tenth.as_float())) {
    b10 = TRY(g + eta * tenth);
  } else {
    const PowerApart r = power_of_quotient(TRY(py_float(TRY(-log(0.9)))), 1.0, TRY(py_float(TRY(1 / beta))));
    b10 = TRY(g + F(product_of({{scale_value, 1}, {r.m, 1}}, r.e)));
  }
  return finish(result_dict({{"reliability", reliability},
                             {"unreliability", unreliability},
                             {"hazard_rate", h},
                             {"mttf", mttf},
                             {"b10_life", b10}}));
}

// lambda_s = sum lambda_i, MTBF = 1/lambda_s, and R(t) = exp(-lambda_s t) when a time is given.
ComputeResult ie_system_failure_rate(PyValue failure_rates, PyValue time) {
  PyValue rates = TRY(check_vector("failure_rates", failure_rates, 1, 1000, true, false));
  PyValue lam_s = TRY(py_sum(rates));
  PyValue mtbf = TRY(1 / lam_s);
  PyValue result = result_dict({{"system_failure_rate", lam_s}, {"mtbf", mtbf}});
  if (!time.is_none()) {
    PyValue t = TRY(check_nonnegative("time", time));
    TRY(py_setitem(result, S("reliability"), TRY(exp((-lam_s) * t))));
  }
  return finish(std::move(result));
}

// MTTF = (1/lambda) sum_{i=1}^{n} 1/i, the harmonic sum added smallest i first.
ComputeResult ie_parallel_mttf(PyValue failure_rate, PyValue n) {
  PyValue lam = TRY(check_positive("failure_rate", failure_rate));
  PyValue n_int = TRY(check_whole("n", n, 1, 1000));
  PyValue H = F(0.0);
  for (int64_t i = 1; i < n_int.as_int() + 1; ++i) H = TRY(H + Term(1.0) / i);
  PyValue mttf = TRY(H / lam);
  PyValue single_mttf = TRY(1 / lam);
  return finish(result_dict({{"mttf", mttf}, {"single_mttf", single_mttf}, {"improvement_factor", H}}));
}

}  // namespace ie
