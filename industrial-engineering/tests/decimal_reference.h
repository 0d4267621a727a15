#pragma once
// The python3 side of the high-precision references: the standard normal distribution in
// decimal arithmetic (80 digits), exact for the doubles it is given, so that a result of a
// procedure can be held to 12 significant digits wherever its inputs put it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace ie::testing {

// Python source defining D (a double's exact decimal), pi, phi(z), Phi(z) and the normal quantile
// Phi_inv(p) for a Decimal or Fraction p, each to about 60 significant digits for |z| <= 40.
inline const char* kDecimalNormalPython = R"PY(
import sys
from decimal import Decimal, getcontext, localcontext
from fractions import Fraction
from statistics import NormalDist
getcontext().prec = 80

def D(x):
    return Decimal(Fraction(x).numerator) / Decimal(Fraction(x).denominator)

def pi():
    getcontext().prec += 400
    three = Decimal(3)
    lasts, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
    while s != lasts:
        lasts = s
        n, na = n + na, na + 8
        d, da = d + da, da + 32
        t = (t * n) / d
        s += t
    getcontext().prec -= 400
    return s

PI = pi()
SQRT2 = Decimal(2).sqrt()

def erf(x, extra=0):
    # The Maclaurin series, whose largest term is about e^(x^2): the working precision grows by
    # those digits, which the alternating sum cancels, and by `extra` for the caller's own.
    with localcontext() as ctx:
        ctx.prec = 80 + int(x * x / Decimal(2.3)) + 10 + extra
        total, term, n = Decimal(0), +x, 0
        x2 = x * x
        while True:
            add = term / (2 * n + 1)
            total += add
            if n > x2 and abs(add) <= abs(total) * Decimal(10) ** -ctx.prec:
                break
            n += 1
            term = -term * x2 / n
        return 2 / PI.sqrt() * total

def phi(z):
    return (-(z * z) / 2).exp() / (2 * PI).sqrt()

def Phi(z):
    # 1 + erf(z / sqrt 2) loses the digits of the tail's size, about z^2 / 4.6.
    extra = int(z * z / Decimal(4.6)) + 10
    with localcontext() as ctx:
        ctx.prec += extra
        r = (1 + erf(z / SQRT2, extra)) / 2
    return +r

def Phi_inv(p):
    p = Decimal(p.numerator) / Decimal(p.denominator) if isinstance(p, Fraction) else p
    z = D(NormalDist().inv_cdf(float(p)))
    for _ in range(8):
        z -= (Phi(z) - p) / phi(z)
    return z
)PY";

// The opening of a reference in exact fractions: sys, Decimal and Fraction imported, a decimal
// context of 60 digits whose exponents never overflow, and D (a Fraction's exact decimal, to that
// precision). The reference's own lines follow it.
inline const char* kExactFractionPython = R"PY(
import sys
from decimal import Decimal, getcontext
from fractions import Fraction
getcontext().prec = 60
getcontext().Emin = -999999
getcontext().Emax = 999999
def D(f):
    return Decimal(f.numerator) / Decimal(f.denominator)
)PY";

// A double as the shortest text that reads back as the same double.
inline std::string exact_text(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// Doubles as their exact texts joined by commas, as a reference reads a list.
inline std::string exact_list(const std::vector<double>& xs) {
  std::string s;
  for (double x : xs) s += (s.empty() ? "" : ",") + exact_text(x);
  return s;
}

// Whether a result shown to 12 significant digits is the reference so shown: within half a unit
// of the reference's 12th digit, give or take an error below 1e-13 of it, which can carry a
// reference that lies on a rounding boundary to either side.
inline bool holds_12_digits(double got, double reference) {
  if (reference == 0.0) return got == 0.0;
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(reference))) - 11);
  return std::fabs(got - reference) <= 0.5 * unit + 1e-13 * std::fabs(reference);
}

}  // namespace ie::testing
