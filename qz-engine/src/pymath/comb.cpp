// math.comb: a table of Pascal's triangle for n <= 67, 64-bit arithmetic while the running
// coefficient is small, balanced products of big integers after, and size bounds checked before
// any big multiplication.
#include "pymath/comb.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cmath>

#include "pymath/math.h"

namespace qz {

namespace {

constexpr int64_t kMaxSlowK = 200000;
constexpr double kMaxResultBits = 4194304.0;

}  // namespace

mpz_class math_range_product(int64_t lo, int64_t hi) {
  if (hi < lo) return 1;
  if (hi - lo > 15) {
    const int64_t mid = lo + (hi - lo) / 2;
    return math_range_product(lo, mid) * math_range_product(mid + 1, hi);
  }
  mpz_class p = 1;
  // Counted, not "i <= hi", which could not end when hi is the largest 64-bit integer.
  for (int64_t i = 0, count = hi - lo + 1; i < count; ++i) {
    mpz_class f;
    mpz_set_si(f.get_mpz_t(), lo + i);
    p *= f;
  }
  return p;
}

namespace {

// C(n, k) for every n <= 67, the largest n whose coefficients all fit 64 unsigned bits, in rows
// of Pascal's triangle laid end to end (row n starts at n (n + 1) / 2).
constexpr int64_t kTableRows = 68;
constexpr auto kPascal = [] {
  std::array<uint64_t, kTableRows * (kTableRows + 1) / 2> t{};
  for (int64_t n = 0; n < kTableRows; ++n) {
    const int64_t row = n * (n + 1) / 2, above = (n - 1) * n / 2;
    t[row] = t[row + n] = 1;
    for (int64_t k = 1; k < n; ++k) t[row + k] = t[above + k - 1] + t[above + k];
  }
  return t;
}();

// The inverse of an odd number modulo 2**64 (Newton's iteration, each step doubling the
// correct low bits from the 3 that x * x = 1 (mod 8) gives).
constexpr uint64_t odd_inverse(uint64_t x) {
  uint64_t y = x;
  for (int i = 0; i < 5; ++i) y *= 2 - x * y;
  return y;
}
constexpr auto kOddInverse = [] {
  std::array<uint64_t, 64> t{};
  for (uint64_t i = 0; i < 64; ++i) t[i] = odd_inverse(2 * i + 1);
  return t;
}();

// x / d for a d that divides x exactly: the power of two shifted out, then a product with the
// inverse of the odd part, with no division instruction.
inline uint64_t exact_div(uint64_t x, uint64_t d) {
  const int shift = __builtin_ctzll(d);
  const uint64_t odd = d >> shift;
  const uint64_t inverse = odd < 128 ? kOddInverse[odd / 2] : odd_inverse(odd);
  return (x >> shift) * inverse;
}

}  // namespace

PyResult math_comb(const PyValue& nv, const PyValue& kv) {
  const int64_t n = TRY(py_to_i64(nv));
  const int64_t k = TRY(py_to_i64(kv));
  if (n < 0) return PyError::value("n must be a non-negative integer");
  if (k < 0) return PyError::value("k must be a non-negative integer");
  if (k > n) return PyValue::from_int(0);
  const int64_t m = std::min(k, n - k);

  if (n < kTableRows) {
    const uint64_t c = kPascal[static_cast<size_t>(n * (n + 1) / 2 + m)];
    if (c <= static_cast<uint64_t>(INT64_MAX)) return PyValue::from_int(static_cast<int64_t>(c));
    return py_int_from_bigint(mpz_class(static_cast<unsigned long>(c)));
  }

  // C(n, i) = C(n, i-1) * (n-i+1) / i exactly. While C(n, i-1) <= (2**63-1)/(n+1), the product
  // fits 63 bits (the first product is n itself).
  const uint64_t bound = uint64_t{9223372036854775807} / (static_cast<uint64_t>(n) + 1);
  uint64_t c = 1;
  bool small = true;
  for (int64_t i = 1; i <= m; ++i) {
    c = exact_div(c * static_cast<uint64_t>(n - i + 1), static_cast<uint64_t>(i));
    if (c > bound) {
      small = false;
      break;
    }
  }
  if (small) return PyValue::from_int(static_cast<int64_t>(c));

  if (m > kMaxSlowK) return PyError::unsupported("an integer beyond 64 bits");
  double estimate = 0.0;  // log2 of the numerator n (n-1) ... (n-m+1)
  for (int64_t i = 0; i < m; ++i) estimate += std::log2(static_cast<double>(n - i));
  if (estimate > kMaxResultBits) return PyError::unsupported("an integer beyond 64 bits");

  mpz_class num = math_range_product(n - m + 1, n);
  mpz_class den = math_range_product(2, m);
  mpz_class result;
  mpz_divexact(result.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  return py_int_from_bigint_capped(result);
}

}  // namespace qz
