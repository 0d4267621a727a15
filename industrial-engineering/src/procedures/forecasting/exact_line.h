#pragma once
// The least-squares line through points given as doubles, from exact sums: each double is an
// integer times a power of two, so n, sum x, sum y, sum x^2, sum y^2 and sum x y are integers in
// units of the smallest such power, and every output is a quotient of them rounded once. Centred
// sums formed in floating point lose the slope of data at an offset (1 in 1e12 apart) and overflow
// for drivers spread over 1e-150 to 1e150; these sums do neither.
#include <gmpxx.h>

#include <cstdint>
#include <span>

namespace ie {

class ExactLine {
 public:
  // x and y of the same length (at least 2), finite.
  ExactLine(std::span<const double> x, std::span<const double> y);

  // The work the sums of these points are charged, which the counted operations do not see: each
  // point adds into five sums as wide as the values' spread of binary exponents (twice it for the
  // squares), some 10 ns for each 64-bit word added here (600 ns more a point for values spread
  // over 1e-150 to 1e150 than over 1 to 1,000), half a counted operation's time: one unit a point
  // and one for each 32 bits of the two spreads.
  static uint64_t work(std::span<const double> x, std::span<const double> y);

  // Whether x varies (the slope exists) and whether y does.
  bool x_varies() const { return sgn(cxx_) > 0; }
  bool y_varies() const { return sgn(cyy_) > 0; }

  // b = S_xy / S_xx, a = y_bar - b x_bar and a + b x, each the exact value rounded once.
  double slope() const;
  double intercept() const;
  double at(double x) const;
  // r^2 = S_xy^2 / (S_xx S_yy) rounded once, and r = sign(S_xy) sqrt of it (within an ulp).
  double r_squared() const;
  double r() const;
  // sqrt(SSE / (n - 2)), SSE = S_yy - S_xy^2 / S_xx (within an ulp).
  double standard_error() const;

 private:
  int64_t n_;
  int64_t ex_, ey_;          // the units: sums of x in 2^ex_, of y in 2^ey_
  mpz_class sx_, sy_, sxy_;  // sum x, sum y, sum x y (2^(ex_ + ey_))
  mpz_class sxx_;            // sum x^2 (2^(2 ex_))
  mpz_class cxx_, cyy_, cxy_;  // n^2 times the centred sums: n sxx - sx^2 and so on
};

}  // namespace ie
