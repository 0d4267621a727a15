// Exact rationals of two signed 64-bit integers and the reader of their texts.
#include "units/rational.h"

#include <limits>

#include "lib/unicode.h"

namespace qz {

namespace {

using i128 = __int128;

// Euclid's algorithm on the magnitudes. A zero operand yields the other's magnitude, so 0/-4 is
// divided by 4 and leaves 0/-1 for the sign step. Callers pass 64-bit values or powers of ten up
// to 10^18, so negating in 128 bits cannot overflow.
i128 gcd128(i128 a, i128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    i128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

bool fits64(i128 x) {
  return x >= std::numeric_limits<int64_t>::min() && x <= std::numeric_limits<int64_t>::max();
}

// An optional "+" or "-" followed by ASCII digits only, within the signed 64-bit range.
std::optional<int64_t> read_i64(std::string_view s) {
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  i128 v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
    // Testing after each digit keeps v at or below 2^63, so the next v * 10 + 9 stays far inside
    // 128 bits however long the text is. 2^63 itself passes because it is the magnitude of the
    // lowest int64_t; without a minus sign fits64 then refuses it.
    if (v > (i128(1) << 63)) return std::nullopt;
  }
  if (neg) v = -v;
  if (!fits64(v)) return std::nullopt;
  return static_cast<int64_t>(v);
}

std::optional<Rational64> reduce128(i128 n, i128 d) {
  if (d == 0) return std::nullopt;
  i128 g = gcd128(n, d);
  if (g > 1) {
    n /= g;
    d /= g;
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  if (n == 0) d = 1;
  // Range is judged only after reducing and moving the sign: INT64_MIN/-2 becomes 2^62/1 and fits,
  // while INT64_MIN/-1 becomes 2^63/1 and yields nothing.
  if (!fits64(n) || !fits64(d)) return std::nullopt;
  return Rational64{static_cast<int64_t>(n), static_cast<int64_t>(d)};
}

}  // namespace

std::optional<Rational64> rational_make(int64_t n, int64_t d) { return reduce128(n, d); }

std::optional<Rational64> parse_rational_text(std::string_view text) {
  std::string_view t = trim_unicode_space(text);
  if (t.empty()) return std::nullopt;
  if (size_t slash = t.find('/'); slash != std::string_view::npos) {
    std::optional<int64_t> p = read_i64(trim_unicode_space(t.substr(0, slash)));
    std::optional<int64_t> q = read_i64(trim_unicode_space(t.substr(slash + 1)));
    if (!p || !q || *q == 0) return std::nullopt;
    return reduce128(*p, *q);
  }
  if (size_t dot = t.find('.'); dot != std::string_view::npos) {
    // The digits on both sides of the point are read as one integer and the sign is applied
    // afterwards: "-0.25" gives "025", so 25 over 10^2, negated and reduced to -1/4.
    bool negative = t.front() == '-';
    std::string_view whole = t.substr(0, dot);
    std::string_view frac = t.substr(dot + 1);
    while (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) whole.remove_prefix(1);
    if (frac.size() > 18) return std::nullopt;
    std::string digits(whole);
    digits.append(frac);
    std::optional<int64_t> n = read_i64(digits);
    if (!n) return std::nullopt;
    i128 den = 1;
    for (size_t i = 0; i < frac.size(); ++i) den *= 10;
    i128 num = *n;
    if (negative) num = -num;
    return reduce128(num, den);
  }
  std::optional<int64_t> n = read_i64(t);
  if (!n) return std::nullopt;
  return Rational64{*n, 1};
}

}  // namespace qz
