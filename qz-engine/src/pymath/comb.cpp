// math.comb: 128-bit arithmetic while the running coefficient is small, balanced products of
// big integers after, and size bounds checked before any big multiplication.
#include "pymath/comb.h"

#include <algorithm>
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

PyResult math_comb(const PyValue& nv, const PyValue& kv) {
  const int64_t n = TRY(py_to_i64(nv));
  const int64_t k = TRY(py_to_i64(kv));
  if (n < 0) return PyError::value("n must be a non-negative integer");
  if (k < 0) return PyError::value("k must be a non-negative integer");
  if (k > n) return PyValue::from_int(0);
  const int64_t m = std::min(k, n - k);

  // C(n, i) = C(n, i-1) * (n-i+1) / i exactly. While C(n, i-1) <= (2**63-1)/(n+1), the product
  // fits 63 bits, so 128 bits never overflow.
  const uint64_t bound = uint64_t{9223372036854775807} / (static_cast<uint64_t>(n) + 1);
  __int128 c = 1;
  bool small = true;
  for (int64_t i = 1; i <= m; ++i) {
    c = c * static_cast<__int128>(n - i + 1) / i;
    if (c > static_cast<__int128>(bound)) {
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
