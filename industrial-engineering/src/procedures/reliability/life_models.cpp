// Life models of components with a constant or a Weibull failure rate: exponential reliability,
// the three-parameter Weibull distribution, a series system of constant-rate components and
// identical constant-rate components in active parallel.
#include <cmath>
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
  qz::PyResult power = pow(z, beta);
  const bool beyond_range = power.is_err() && power.error().kind == qz::ErrKind::Overflow;
  PyValue reliability = beyond_range ? F(0.0) : TRY(exp(-power));
  PyValue h;
  if (TRY(py_lt(I(0), z))) {
    qz::PyResult rise = pow(z, beta - 1);
    TRY(require(!(rise.is_err() && rise.error().kind == qz::ErrKind::Overflow),
                "the hazard rate at this time is beyond the float range"));
    // beta z^(beta - 1) / eta formed apart from its binary exponent: beta / eta of a scale near
    // 1e-308 passes the float range where the hazard does not.
    h = F(product_of({{TRY(py_float(beta)), 1}, {TRY(py_float(TRY(std::move(rise)))), 1}, {TRY(py_float(eta)), -1}}));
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
  PyValue b10 = TRY(g + eta * pow(-log(0.9), 1 / beta));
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
