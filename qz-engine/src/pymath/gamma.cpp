// Gamma, log-gamma and their helpers, following CPython's Modules/mathmodule.c (m_tgamma,
// m_lgamma, m_sinpi, lanczos_sum).
//
// Lanczos' approximation with N = 13 and g = 6.024680040776729583740234375, written as a rational
// function num(x)/den(x) whose denominator coefficients are exact integers. The tables are
// CPython's. Results must match CPython bit for bit, so the order of every operation is CPython's
// and the build keeps floating-point contraction off.
#include "pymath/gamma.h"

#include <cmath>

namespace qz {

namespace {

constexpr int kLanczosN = 13;
constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;
constexpr double kPi = 3.141592653589793;
constexpr double kLogPi = 1.1447298858494002;

constexpr double kLanczosNum[kLanczosN] = {
    23531376880.41076,   42919803642.6491,   35711959237.35567,  17921034426.03721,
    6039542586.352028,   1439720407.3117216, 248874557.86205417, 31426415.585400194,
    2876370.6289353725,  186056.26539522348, 8071.672002365816,  210.82427775157936,
    2.5066282746310002,
};
constexpr double kLanczosDen[kLanczosN] = {
    0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0, 357423.0,   32670.0,     1925.0,      66.0,        1.0,
};

// Γ(1) .. Γ(23), that is 0! .. 22!, all exact as doubles.
constexpr int kGammaIntegral = 23;
constexpr double kGammaTable[kGammaIntegral] = {
    1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0, 5040.0, 40320.0, 362880.0, 3628800.0, 39916800.0,
    479001600.0, 6227020800.0, 87178291200.0, 1307674368000.0, 20922789888000.0,
    355687428096000.0, 6402373705728000.0, 121645100408832000.0, 2432902008176640000.0,
    51090942171709440000.0, 1124000727777607680000.0,
};

// The Lanczos sum, inlined into gamma and lgamma. Horner in x for small x; in 1/x for large x,
// where the powers of x would overflow.
//
// num and den follow the same steps with the same x, so they travel together as the two lanes
// of one vector: each lane is rounded as the scalar operation would round it, so the bits are
// CPython's, and one vector division does the work of two. In 1/x each step waits for a division
// and an add; two scalar divisions a step also queued behind each other in the divider, which
// bounded the rate of independent calls.
//
// CPython's first step in 1/x divides num = den = 0.0 by x, which gives 0.0 for every x >= 5
// (infinity included), and 0.0 + c is c: the chains start after that step with the same values,
// one division sooner. (A NaN x, which also lands here, makes the next step's division a NaN, as
// the skipped one would have.)
using NumDen = double __attribute__((vector_size(16)));

// The two tables side by side, a step's pair loaded at once.
struct LanczosPairs {
  NumDen c[kLanczosN];
  constexpr LanczosPairs() : c{} {
    for (int i = 0; i < kLanczosN; ++i) c[i] = NumDen{kLanczosNum[i], kLanczosDen[i]};
  }
};
constexpr LanczosPairs kLanczosPairs;

inline double lanczos_sum(double x) {
  const NumDen xx = {x, x};
  NumDen s;
  if (x < 5.0) {
    s = NumDen{0.0, 0.0};
    for (int i = kLanczosN - 1; i >= 0; --i) s = s * xx + kLanczosPairs.c[i];
  } else {
    s = kLanczosPairs.c[0];
    for (int i = 1; i < kLanczosN; ++i) s = s / xx + kLanczosPairs.c[i];
  }
  return s[0] / s[1];
}

}  // namespace

double math_lanczos_sum(double x) { return lanczos_sum(x); }

double math_sinpi(double x) {
  // Reduce to y in [0, 2) and pick the octant so that sin/cos see an argument within pi/4 of 0:
  // that keeps the zeros at integers and the extrema at half-integers exact.
  const double y = std::fmod(std::fabs(x), 2.0);
  const int n = static_cast<int>(std::round(2.0 * y));  // halves away from zero
  double r;
  switch (n) {
    case 0: r = std::sin(kPi * y); break;
    case 1: r = std::cos(kPi * (y - 0.5)); break;
    // Not -sin(pi*(y-1)), which would give -0.0 at y = 1.
    case 2: r = std::sin(kPi * (1.0 - y)); break;
    case 3: r = -std::cos(kPi * (y - 1.5)); break;
    case 4: r = std::sin(kPi * (y - 2.0)); break;
    default: r = NAN; break;
  }
  return std::copysign(1.0, x) * r;
}

Result<double, MathErr> math_gamma(double x) {
  if (!std::isfinite(x)) {
    if (std::isnan(x) || x > 0) return x;
    return MathErr::Domain;  // gamma(-inf)
  }
  if (x == 0) return MathErr::Domain;
  if (x == std::trunc(x)) {
    if (x < 0.0) return MathErr::Domain;  // the poles
    if (x <= kGammaIntegral) return kGammaTable[static_cast<int>(x) - 1];
  }
  const double absx = std::fabs(x);
  if (absx < 1e-20) {  // gamma(x) ~ 1/x near 0
    const double r = 1.0 / x;
    if (std::isinf(r)) return MathErr::Overflow;
    return r;
  }
  // Beyond 200 the result overflows for positive x and underflows to a signed zero for negative
  // x (not a pole: those were caught above).
  if (absx > 200.0) {
    if (x < 0.0) return 0.0 / math_sinpi(x);
    return MathErr::Overflow;
  }
  const double y = absx + kLanczosGMinusHalf;
  // z is the rounding error of y, computed so that no cancellation occurs; it corrects the
  // exp/pow part below to first order.
  double z;
  if (absx > kLanczosGMinusHalf) {
    const double q = y - absx;
    z = q - kLanczosGMinusHalf;
  } else {
    const double q = y - kLanczosGMinusHalf;
    z = q - absx;
  }
  z = z * kLanczosG / y;
  double r;
  if (x < 0.0) {
    // Reflection: gamma(x) = -pi / (sinpi(|x|) * |x| * gamma(|x|)).
    r = -kPi / math_sinpi(absx) / absx * std::exp(y) / lanczos_sum(absx);
    r -= z * r;
    if (absx < 140.0) {
      r /= std::pow(y, absx - 0.5);
    } else {
      // Split the power so that it does not overflow before the division.
      const double sqrtpow = std::pow(y, absx / 2.0 - 0.25);
      r /= sqrtpow;
      r /= sqrtpow;
    }
  } else {
    r = lanczos_sum(absx) / std::exp(y);
    r += z * r;
    if (absx < 140.0) {
      r *= std::pow(y, absx - 0.5);
    } else {
      const double sqrtpow = std::pow(y, absx / 2.0 - 0.25);
      r *= sqrtpow;
      r *= sqrtpow;
    }
  }
  if (std::isinf(r)) return MathErr::Overflow;
  return r;
}

Result<double, MathErr> math_lgamma(double x) {
  if (!std::isfinite(x)) {
    if (std::isnan(x)) return x;
    return HUGE_VAL;  // lgamma(+-inf) = +inf
  }
  if (x == std::trunc(x) && x <= 2.0) {
    if (x <= 0.0) return MathErr::Domain;  // the poles
    return 0.0;                             // lgamma(1) = lgamma(2) = 0
  }
  const double absx = std::fabs(x);
  if (absx < 1e-20) return -std::log(absx);  // lgamma(x) ~ -log|x| near 0
  double r = std::log(lanczos_sum(absx)) - kLanczosG;
  r += (absx - 0.5) * (std::log(absx + kLanczosG - 0.5) - 1);
  if (x < 0.0) {
    // Reflection formula for negative x.
    r = kLogPi - std::log(std::fabs(math_sinpi(absx))) - std::log(absx) - r;
  }
  if (std::isinf(r)) return MathErr::Overflow;
  return r;
}

}  // namespace qz
