// Exact least-squares sums over doubles: every finite double is m 2^e with m an integer of at most
// 53 bits, so with E the smallest exponent among the values, each value is the integer m 2^(e - E)
// and the sums are exact integers (GMP). A spread of 1e-150 to 1e150 makes them some 2,000 bits
// wide, which costs a few additions of that width per point.
#include "procedures/forecasting/exact_line.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "num/nearest_double.h"

namespace ie {

namespace {

struct HighLow {
  int64_t m;  // the integer mantissa, sign included
  int64_t e;  // the exponent of its unit
};

HighLow split(double v) {
  if (v == 0.0) return {0, INT64_MAX};
  int k = 0;
  const double f = std::frexp(v, &k);
  return {static_cast<int64_t>(std::ldexp(f, 53)), static_cast<int64_t>(k) - 53};
}

std::vector<HighLow> splits(std::span<const double> values, int64_t& unit) {
  std::vector<HighLow> out;
  out.reserve(values.size());
  unit = INT64_MAX;
  for (double v : values) {
    out.push_back(split(v));
    unit = std::min(unit, out.back().e);
  }
  if (unit == INT64_MAX) unit = 0;
  return out;
}

// acc += m 2^shift for an integer m of up to 106 bits, given as a signed 128-bit value.
void add_shifted(mpz_class& acc, __int128 m, int64_t shift, mpz_class& scratch) {
  const bool negative = m < 0;
  unsigned __int128 u = negative ? -static_cast<unsigned __int128>(m) : static_cast<unsigned __int128>(m);
  const uint64_t words[2] = {static_cast<uint64_t>(u), static_cast<uint64_t>(u >> 64)};
  mpz_import(scratch.get_mpz_t(), 2, -1, sizeof(uint64_t), 0, 0, words);
  mpz_mul_2exp(scratch.get_mpz_t(), scratch.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
  if (negative)
    acc -= scratch;
  else
    acc += scratch;
}

// q 2^k as a rational.
mpq_class scaled(mpq_class q, int64_t k) {
  if (k >= 0)
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(k));
  else
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-k));
  return q;
}

double nearest(const mpz_class& num, const mpz_class& den, int64_t k) {
  mpq_class q(num, den);
  q.canonicalize();
  return qz::mpq_nearest_double(scaled(q, k));
}

// sqrt(num / den 2^(2k)) for num / den >= 0: the quotient is brought near 1 by an even power of
// two first, so that it converts to a double without leaving the range, then the root scaled back.
double root(const mpz_class& num, const mpz_class& den, int64_t k) {
  if (sgn(num) == 0) return 0.0;
  const int64_t bits = static_cast<int64_t>(mpz_sizeinbase(num.get_mpz_t(), 2)) -
                       static_cast<int64_t>(mpz_sizeinbase(den.get_mpz_t(), 2));
  const int64_t half = bits / 2;
  mpq_class q(num, den);
  q.canonicalize();
  const double near_one = qz::mpq_nearest_double(scaled(q, -2 * half));
  const int64_t exponent = std::clamp<int64_t>(half + k, -5000, 5000);
  return std::ldexp(std::sqrt(near_one), static_cast<int>(exponent));
}

}  // namespace

uint64_t ExactLine::work(std::span<const double> x, std::span<const double> y) {
  auto spread = [](std::span<const double> values) -> uint64_t {
    int lo = INT_MAX, hi = INT_MIN;
    for (double v : values) {
      if (v == 0.0 || !std::isfinite(v)) continue;
      int k = 0;
      std::frexp(v, &k);
      lo = std::min(lo, k);
      hi = std::max(hi, k);
    }
    return hi >= lo ? static_cast<uint64_t>(hi - lo) : 0;
  };
  return static_cast<uint64_t>(x.size()) * (1 + (spread(x) + spread(y)) / 32);
}

ExactLine::ExactLine(std::span<const double> x, std::span<const double> y) : n_(static_cast<int64_t>(x.size())) {
  const std::vector<HighLow> xs = splits(x, ex_);
  const std::vector<HighLow> ys = splits(y, ey_);
  mpz_class syy, scratch;
  for (size_t i = 0; i < xs.size(); ++i) {
    const HighLow a = xs[i], b = ys[i];
    if (a.m != 0) {
      add_shifted(sx_, a.m, a.e - ex_, scratch);
      add_shifted(sxx_, static_cast<__int128>(a.m) * a.m, 2 * (a.e - ex_), scratch);
    }
    if (b.m != 0) {
      add_shifted(sy_, b.m, b.e - ey_, scratch);
      add_shifted(syy, static_cast<__int128>(b.m) * b.m, 2 * (b.e - ey_), scratch);
    }
    if (a.m != 0 && b.m != 0) add_shifted(sxy_, static_cast<__int128>(a.m) * b.m, (a.e - ex_) + (b.e - ey_), scratch);
  }
  cxx_ = n_ * sxx_ - sx_ * sx_;
  cyy_ = n_ * syy - sy_ * sy_;
  cxy_ = n_ * sxy_ - sx_ * sy_;
}

// b = (n sum xy - sum x sum y) / (n sum x^2 - (sum x)^2).
double ExactLine::slope() const { return nearest(cxy_, cxx_, ey_ - ex_); }

// a = (sum y sum x^2 - sum x sum xy) / (n sum x^2 - (sum x)^2).
double ExactLine::intercept() const { return nearest(sy_ * sxx_ - sx_ * sxy_, cxx_, ey_); }

// a + b x = ((sum y sum x^2 - sum x sum xy) + (n sum xy - sum x sum y) x) / (n sum x^2 - (sum x)^2).
double ExactLine::at(double x) const {
  const mpq_class a(sy_ * sxx_ - sx_ * sxy_, cxx_);
  const mpq_class b(cxy_, cxx_);
  mpq_class value = scaled(a, ey_) + scaled(b, ey_ - ex_) * qz::mpq_from_double(x);
  value.canonicalize();
  return qz::mpq_nearest_double(value);
}

double ExactLine::r_squared() const { return nearest(cxy_ * cxy_, cxx_ * cyy_, 0); }

double ExactLine::r() const {
  const double r = std::sqrt(r_squared());
  return sgn(cxy_) < 0 ? -r : r;
}

// SSE = (S_xx S_yy - S_xy^2) / S_xx with the centred sums n^2 times smaller than cxx_ and the rest.
double ExactLine::standard_error() const {
  return root(cxx_ * cyy_ - cxy_ * cxy_, n_ * (n_ - 2) * cxx_, ey_);
}

}  // namespace ie
