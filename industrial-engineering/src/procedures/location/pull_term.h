#pragma once
// One term w u of a pull, u = (dx, dy) / |(dx, dy)| the unit vector along a difference, in doubles
// with a bound on its distance from the exact term that is tight where a priori bounds are not.
//
// A load of 1e150 along a unit vector of (1 - 1e-300, 1e-150) rounds to (1e150, 1.0): the a priori
// bound of a product, u = 2^-53 of itself, is 1e134, although the term is right to 1e-150, and two
// such loads that balance leave a pull of a few units that the bound would hide. So the error is
// split as the geometry splits it (Higham, Accuracy and Stability of Numerical Algorithms, 2nd ed.,
// 2002, ch. 2-3, for the model of each operation, within u of its result):
//  - the quotients q = (dx / d, dy / d), with dx and dy within u of the exact differences, turn the
//    exact unit vector by an angle below 4 u |dx dy| / |(dx, dy)|^2 (only the ratio of the two
//    roundings turns it: a common factor, as the length d and its rounding are, does not), that is
//    6 u |q_x q_y| / |q|^2 with the products' own roundings;
//  - their length is 1 + s, s = |q|^2 - 1 formed with one fused multiply-add and bounded with its
//    roundings: the exact unit vector is within ||q| - 1| <= |s| of q's direction at unit length;
//  - the product w q is formed exactly as the pair t + t_low (t_low by a fused multiply-add, exact
//    unless the product falls below 2^-1022).
// Values below 2^-1022 keep only an absolute 2^-1075: each quotient, square and product adds that.
#include <cmath>

namespace ie {

struct PullTerm {
  double x = 0, y = 0;          // w q, rounded
  double x_low = 0, y_low = 0;  // what the rounding of w q left out
  double error = 0;             // |w u - (x + x_low, y + y_low)|, bounded above
  bool ok = false;              // false where a quotient or product is not finite, or |q| far from 1
};

// dx and dy within u of the exact differences (or exact), d > 0 any length of (dx, dy).
inline PullTerm pull_term(double w, double dx, double dy, double d) {
  constexpr double u = 0x1p-53;
  constexpr double kUnderflow = 0x1p-1070;
  PullTerm t;
  const double qx = dx / d, qy = dy / d;
  t.x = w * qx;
  t.y = w * qy;
  if (!std::isfinite(qx) || !std::isfinite(qy) || !std::isfinite(t.x) || !std::isfinite(t.y)) return t;
  t.x_low = std::fma(w, qx, -t.x);
  t.y_low = std::fma(w, qy, -t.y);
  const double f = std::fma(qx, qx, -1.0), square = qy * qy, s = f + square;
  const double radial = std::fabs(s) + u * (std::fabs(f) + square + std::fabs(s)) + kUnderflow;
  if (!(radial < 0.25)) return t;
  const double angular = 6 * u * std::fabs(qx * qy) / (1 - radial) + kUnderflow;
  t.error = w * (radial + angular) * (1 + 4 * u) + kUnderflow;
  t.ok = true;
  return t;
}

}  // namespace ie
