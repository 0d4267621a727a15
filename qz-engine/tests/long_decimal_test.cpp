// A decimal literal of thousands of digits reads to the same double as the C library reads the
// whole text: the reader keeps a bounded number of digits and what the rest holds, which must
// never change the rounding. The hard cases are the exact halfway points between two doubles,
// with or without a non-zero digit far after them.
#include <gtest/gtest.h>
#include <gmpxx.h>
#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "lib/decimal.h"
#include "num/nearest_double.h"
#include "lcg.h"
#include "test_seed.h"

namespace {

double c_library_reading(const std::string& text) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, c);
}

// The exact decimal expansion of a rational whose denominator divides 2^1100, in positional form.
std::string exact_decimal(const mpq_class& q) {
  mpz_class scaled = q.get_num() * (mpz_class(1) << 1100) / q.get_den();  // exact: den | 2^1100
  mpz_class ten_power;
  mpz_ui_pow_ui(ten_power.get_mpz_t(), 5, 1100);
  mpz_class digits = abs(scaled * ten_power);  // q * 10^1100
  std::string s = digits.get_str();
  if (s.size() <= 1100) s.insert(0, 1101 - s.size(), '0');
  s.insert(s.size() - 1100, ".");
  return (sgn(q) < 0 ? "-" : "") + s;
}

TEST(LongDecimal, ReadsAsTheWholeTextReads) {
  const uint64_t seed = qz::testing::test_seed("QZ_LONG_DECIMAL_SEED", 20261213);
  qz::testing::Lcg rng{seed};
  size_t cases = 0, wrong = 0;
  std::string first_wrong;
  auto check = [&](const std::string& text) {
    ++cases;
    const std::optional<double> got = qz::decimal_to_double(text);
    const double want = c_library_reading(text);
    const bool same = got && (std::isnan(want) ? std::isnan(*got)
                                               : *got == want && std::signbit(*got) == std::signbit(want));
    if (!same && wrong++ == 0) first_wrong = text.substr(0, 120) + "... (" + std::to_string(text.size()) + " chars)";
  };
  for (int k = 0; k < 300; ++k) {
    // A double anywhere in the range, subnormals included, and its upper neighbour.
    const double magnitude = std::ldexp(1.0 + rng.next(), static_cast<int>(rng.next() * 2098) - 1074);
    const double x = rng.next() < 0.5 ? -magnitude : magnitude;
    const double up = std::nextafter(x, x < 0 ? -INFINITY : INFINITY);
    if (!std::isfinite(up)) continue;
    const std::string mid = exact_decimal((qz::mpq_from_double(x) + qz::mpq_from_double(up)) / 2);
    const std::string zeros(1000 + static_cast<size_t>(rng.next() * 3000), '0');
    check(mid);                    // a tie: to the even neighbour
    check(mid + zeros);            // the same tie, with zeros that change nothing
    check(mid + zeros + "1");      // just above the tie
    check(mid + zeros + "1e-3");   // a thousandth of that
    // Just below the tie: the last digit of the halfway point lowered, then nines.
    std::string below = mid;
    size_t last = below.find_last_not_of('0');
    if (below[last] != '.' && below[last] != '0') {
      below[last] = static_cast<char>(below[last] - 1);
      check(below + std::string(2000, '9'));
    }
  }
  // Long runs of digits near the ends of the range, with points and exponents anywhere.
  for (int k = 0; k < 200; ++k) {
    std::string digits(1700 + static_cast<size_t>(rng.next() * 3000), '0');
    for (char& c : digits) c = static_cast<char>('0' + static_cast<int>(rng.next() * 10));
    const size_t lead_zeros = static_cast<size_t>(rng.next() * 400);
    std::string text = (rng.next() < 0.3 ? "-" : "") + std::string(lead_zeros, '0') + digits;
    if (rng.next() < 0.7) text.insert(text.size() - static_cast<size_t>(rng.next() * digits.size()), ".");
    const int exponent = static_cast<int>(rng.next() * 8000) - 4000 - static_cast<int>(digits.size() / 2);
    if (rng.next() < 0.8) text += "e" + std::to_string(exponent);
    check(text);
  }
  check(std::string(5000, '0'));
  check("-" + std::string(3000, '0') + ".000e99999999999999999999");
  check("1" + std::string(4000, '0') + "e-99999999999999999999");
  check("." + std::string(4000, '0') + "1e4325");
  EXPECT_EQ(wrong, 0u) << wrong << " of " << cases << " long literals read apart from the whole text (seed "
                       << seed << "), first: " << first_wrong;
}

}  // namespace
