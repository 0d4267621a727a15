// Correctly rounded conversion of big integers and rationals to doubles.
//
// Method (the same idea as CPython's long_true_divide): scale a/b by a power of two so that the
// integer quotient q carries at least two bits more than the result will keep, note whether the
// division left a remainder (the sticky bit), then drop the extra bits of q rounding half to even,
// with the sticky bit breaking ties. The number of bits kept is 53 for a normal result and fewer
// for a subnormal one, whose last bit is always worth 2**-1074, so subnormal results are rounded
// once, correctly. The kept integer m (at most 2**53) times a power of two is then exact in
// binary64 through ldexp, apart from overflow, which ldexp reports as an infinity.
#include "num/nearest_double.h"

#include <cmath>

namespace qz {
namespace {

constexpr long kMinUlpExp = -1074;  // the value of the last bit of a subnormal
constexpr long kMantBits = 53;

// The nearest double to a/b for a >= 1, b >= 1 (magnitudes); may be +inf.
double ratio_nearest(const mpz_class& a, const mpz_class& b) {
  const long la = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2));
  const long lb = static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2));
  // 2**(la-lb-1) < a/b < 2**(la-lb+1).
  if (la - lb - 1 >= 1024) return HUGE_VAL;
  if (la - lb + 1 <= kMinUlpExp - 1) return 0.0;  // below half the smallest subnormal

  // q = floor(a * 2**s / b) has 55 or 56 bits.
  const long s = 55 - (la - lb);
  mpz_class q;
  bool sticky;
  if (b == 1) {
    // Integer: no division, only a shift (s < 0 once a has more than 55 bits).
    if (s >= 0) {
      q = a << static_cast<unsigned long>(s);
      sticky = false;
    } else {
      unsigned long sh = static_cast<unsigned long>(-s);
      mpz_fdiv_q_2exp(q.get_mpz_t(), a.get_mpz_t(), sh);
      sticky = mpz_scan1(a.get_mpz_t(), 0) < sh;
    }
  } else {
    mpz_class num = a, den = b, r;
    if (s >= 0) num <<= static_cast<unsigned long>(s);
    else den <<= static_cast<unsigned long>(-s);
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    sticky = r != 0;
  }

  // The value is (q + sticky) * 2**-s; its leading bit is worth 2**lead.
  const long lead = static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2)) - 1 - s;
  const long ulp = std::max(lead - (kMantBits - 1), kMinUlpExp);
  const unsigned long drop = static_cast<unsigned long>(ulp + s);  // >= 2 by the choice of s

  mpz_class m;
  mpz_fdiv_q_2exp(m.get_mpz_t(), q.get_mpz_t(), drop);
  // Bits dropped: compare them with half of the kept unit.
  const bool half_bit = mpz_tstbit(q.get_mpz_t(), drop - 1);
  const bool below_half_nonzero = mpz_scan1(q.get_mpz_t(), 0) < drop - 1;
  if (half_bit && (below_half_nonzero || sticky || mpz_odd_p(m.get_mpz_t()))) ++m;

  // m <= 2**53: exact as a double; the power of two scales exactly or overflows to infinity.
  return std::ldexp(m.get_d(), static_cast<int>(ulp));
}

}  // namespace

std::optional<double> mpz_nearest_double(const mpz_class& z) {
  int sign = sgn(z);
  if (sign == 0) return 0.0;
  if (mpz_sizeinbase(z.get_mpz_t(), 2) <= static_cast<size_t>(kMantBits)) return z.get_d();
  mpz_class a = abs(z);
  double d = ratio_nearest(a, mpz_class(1));
  if (std::isinf(d)) return std::nullopt;
  return sign < 0 ? -d : d;
}

double mpq_nearest_double(const mpq_class& q) {
  int sign = sgn(q);
  if (sign == 0) return 0.0;
  mpz_class a = abs(q.get_num());
  double d = ratio_nearest(a, q.get_den());
  return sign < 0 ? -d : d;
}

mpq_class mpq_from_double(double x) {
  // mpq_set_d is exact for finite doubles and leaves the result canonical.
  mpq_class q;
  mpq_set_d(q.get_mpq_t(), x);
  return q;
}

}  // namespace qz
