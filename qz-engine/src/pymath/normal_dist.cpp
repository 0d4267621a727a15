// statistics.NormalDist(0.0, 1.0): Python's formulas, checks and messages.
#include "pymath/normal_dist.h"

#include <cmath>
#include <string>

#include "py/convert.h"

namespace qz {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kTau = 6.283185307179586;

// A parameter as NormalDist keeps it: a float value, read back through float() on every call.
PyResultOf<double> read_parameter(const PyValue& v) {
  // TRY hands a failed conversion straight back to the caller, so the second step only sees a
  // value the first one produced.
  PyValue f = TRY(py_float_builtin(v));
  return TRY(py_float(f));
}

}  // namespace

// Wichura, M. J. (1988), "Algorithm AS 241: The Percentage Points of the Normal Distribution",
// Applied Statistics 37(3), 477-484: PPND16, rational approximations of degree 7 accurate to
// about 1e-16, one for the centre |p - 0.5| <= 0.425 and two for the tails in
// r = sqrt(-log(min(p, 1 - p))), split at r = 5. Coefficients as published (and as Python's
// statistics module uses them); each polynomial is evaluated by Horner's rule from the highest
// coefficient, in Python's order.
double normal_inv_cdf_kernel(double p, double mu, double sigma) {
  // Requires 0 < p < 1: at either end the logarithm taken for the tails would be infinite. The
  // distance q from the median picks the branch and carries the sign of the result.
  const double q = p - 0.5;
  if (std::fabs(q) <= 0.425) {
    // 0.180625 is 0.425 squared, so r runs from 0 at the edges of the centre to 0.180625 at p =
    // 0.5.
    const double r = 0.180625 - q * q;
    // The closing factor q makes the quotient odd around the median, so this branch needs no sign
    // change; p = 0.5 gives num = 0 and returns mu.
    const double num = (((((((2.5090809287301226727e+3 * r +
                              3.3430575583588128105e+4) * r +
                             6.7265770927008700853e+4) * r +
                            4.5921953931549871457e+4) * r +
                           1.3731693765509461125e+4) * r +
                          1.9715909503065514427e+3) * r +
                         1.3314166789178437745e+2) * r +
                        3.3871328727963666080e+0) * q;
    const double den = (((((((5.2264952788528545610e+3 * r +
                              2.8729085735721942674e+4) * r +
                             3.9307895800092710610e+4) * r +
                            2.1213794301586595867e+4) * r +
                           5.3941960214247511077e+3) * r +
                          6.8718700749205790830e+2) * r +
                         4.2313330701600911252e+1) * r +
                        1.0);
    const double x = num / den;
    return mu + (x * sigma);
  }
  // Works with the smaller tail probability, so one set of coefficients serves both sides. For p =
  // 0.975 that is 0.025, and the next line makes r about 1.92.
  double r = q <= 0.0 ? p : 1.0 - p;
  r = std::sqrt(-std::log(r));
  double num, den;
  if (r <= 5.0) {
    // Tails begin where the smaller probability drops below 0.075, so r is at least about 1.609
    // here and the shifted value stays positive. It continues the example as about 0.32.
    r = r - 1.6;
    num = (((((((7.7454501427834140764e-4 * r +
                 2.2723844989269184583e-2) * r +
                2.4178072517745061177e-1) * r +
               1.2704582524523683826e+0) * r +
              3.6478483247632046050e+0) * r +
             5.7694972214606914055e+0) * r +
            4.6303378461565452959e+0) * r +
           1.4234371107496835773e+0);
    den = (((((((1.0507500716444168432e-9 * r +
                 5.4759380849953449460e-4) * r +
                1.5198666563616457197e-2) * r +
               1.4810397642748007459e-1) * r +
              6.8976733498510000455e-1) * r +
             1.6763848301838038494e+0) * r +
            2.0531916266377588219e+0) * r +
           1.0);
  } else {
    // Reached once the smaller tail probability is below exp(-25), about 1.4e-11.
    r = r - 5.0;
    num = (((((((2.0103343992922881327e-7 * r +
                 2.7115555687434875782e-5) * r +
                1.2426609473880784386e-3) * r +
               2.6532189526576123093e-2) * r +
              2.9656057182850489123e-1) * r +
             1.7848265399172913358e+0) * r +
            5.4637849111641143699e+0) * r +
           6.6579046435011037772e+0);
    den = (((((((2.0442631033899397856e-15 * r +
                 1.4215117583164458887e-7) * r +
                1.8463183175100546818e-5) * r +
               7.8686913114561325910e-4) * r +
              1.4875361290850614853e-2) * r +
             1.3692988092273580531e-1) * r +
            5.9983220655588793769e-1) * r +
           1.0);
  }
  double x = num / den;
  // The quotient is the positive distance for the upper tail; the lower tail mirrors it. So p =
  // 0.975 gives about 1.96 and p = 0.025 about -1.96.
  if (q < 0.0) x = -x;
  return mu + (x * sigma);
}

// Dispatches on the method name. For cdf, pdf and zscore the sigma check comes before the argument
// is converted, so a zero sigma is reported ahead of an unsuitable argument.
PyResult normal_dist_call(std::string_view name, const PyValue& arg) {
  const PyValue mu_value = PyValue::from_float(0.0);
  const PyValue sigma_value = PyValue::from_float(1.0);
  const double mu = TRY(read_parameter(mu_value));
  const double sigma = TRY(read_parameter(sigma_value));
  if (sigma < 0) return PyError::value("sigma must be non-negative");

  if (name == "cdf") {
    if (sigma == 0) return PyError::value("cdf() not defined when sigma is zero");
    const double x = TRY(py_float(arg));
    // Maps erf's range of -1 to 1 onto 0 to 1: x equal to mu gives 0.5, and 1.96 with mu 0 and
    // sigma 1 gives about 0.975.
    return PyValue::from_float((std::erf((x - mu) / (sigma * kSqrt2)) + 1.0) * 0.5);
  }
  if (name == "pdf") {
    const double variance = sigma * sigma;
    // Tests the square rather than sigma, since a tiny non-zero sigma such as 1e-200 also squares
    // to 0 and would then be a divisor below.
    if (variance == 0) return PyError::value("pdf() not defined when sigma is zero");
    const double x = TRY(py_float(arg));
    const double d = x - mu;
    return PyValue::from_float(std::exp(d * d / (-2.0 * variance)) / std::sqrt(variance * kTau));
  }
  if (name == "zscore") {
    if (sigma == 0) return PyError::value("zscore() not defined when sigma is zero");
    const double x = TRY(py_float(arg));
    return PyValue::from_float((x - mu) / sigma);
  }
  if (name == "inv_cdf") {
    const double p = TRY(py_float(arg));
    // The kernel checks nothing itself, so its open range is enforced here. A NaN passes both
    // comparisons and comes back as NaN.
    if (p <= 0.0 || p >= 1.0) return PyError::value("p must be in the range 0.0 < p < 1.0");
    return PyValue::from_float(normal_inv_cdf_kernel(p, mu, sigma));
  }
  return PyError::unsupported("NormalDist." + std::string(name));
}

}  // namespace qz
