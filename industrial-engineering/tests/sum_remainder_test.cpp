// A sum of doubles rounded once and what its rounding left out, held against Python's exact
// fractions over generated lists: values near 1 that cancel, values across the whole float range,
// and values near its top whose partial sums pass it while the whole sum does not. The sum is the
// double nearest the exact sum (infinite only where that passes the float range), the remainder
// the double nearest the exact sum less the rounded one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "lcg.h"
#include "procedures/common/exact_sum.h"
#include "python_reference.h"
#include "test_seed.h"

namespace sum_remainder_test {

namespace {

std::string hex(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

// A double of the given sign and binary exponent with a random 53-bit mantissa.
double drawn(qz::testing::Lcg& g, int exponent) {
  const double mantissa = 1.0 + g.next();  // [1, 2)
  return (g.next() < 0.5 ? -1.0 : 1.0) * std::ldexp(mantissa, exponent);
}

// Lists of three kinds, in turn: cancelling values near 1, values across the float range (down to
// the subnormals), and values near the top with a pair that passes the range when added first, the whole
// sum within it.
std::vector<std::vector<double>> generated_lists(uint64_t seed, int count) {
  qz::testing::Lcg g{seed};
  std::vector<std::vector<double>> lists;
  for (int k = 0; k < count; ++k) {
    std::vector<double> v;
    const int n = 2 + static_cast<int>(g.next() * 30);
    switch (k % 3) {
      case 0:
        for (int i = 0; i < n; ++i) {
          v.push_back(drawn(g, static_cast<int>(g.next() * 8) - 4));
          if (g.next() < 0.4) v.push_back(-v.back() * (1 + 0x1p-52 * static_cast<int>(g.next() * 4)));
        }
        break;
      case 1:
        for (int i = 0; i < n; ++i) v.push_back(drawn(g, -1074 + static_cast<int>(g.next() * 2097)));
        break;
      default: {
        // Two of them pass the range; one and all the rest stay below 1.75 2^1023.
        const double big = std::ldexp(1.0 + 0.5 * g.next(), 1023);
        v = {big, big, -big};
        // Below 2^1016 each, so that the whole sum stays under 2^1024.
        for (int i = 0; i < n; ++i) v.push_back(drawn(g, 1015 - static_cast<int>(g.next() * 100)));
        break;
      }
    }
    lists.push_back(std::move(v));
  }
  return lists;
}

// Python's answer for each list (one line of hexadecimal doubles): the sum rounded once and the
// remainder, or "inf"/"-inf" and 0 where the sum passes the float range (none of the lists
// drawn, but the reference keeps its word).
const char* const kReference = R"(
import sys
from fractions import Fraction
for line in sys.stdin:
    s = sum((Fraction(float.fromhex(t)) for t in line.split()), Fraction(0))
    try:
        r = float(s)
        print(r.hex(), float(s - Fraction(r)).hex())
    except OverflowError:
        print('inf' if s > 0 else '-inf', (0.0).hex())
)";

TEST(SumAndRemainder, ExactFractionsRoundedOnce) {
  const uint64_t seed = qz::testing::test_seed("QZ_SUM_REMAINDER_SEED", 20261214);
  const std::vector<std::vector<double>> lists = generated_lists(seed, 240);
  std::string input;
  for (const std::vector<double>& v : lists) {
    for (double x : v) input += hex(x) + " ";
    input += "\n";
  }
  const auto expected = qz::testing::run_python(kReference, input);
  ASSERT_TRUE(expected && expected->size() == lists.size());
  size_t failed = 0;
  for (size_t k = 0; k < lists.size(); ++k) {
    const std::string& line = (*expected)[k];
    const size_t space = line.find(' ');
    const double sum = std::strtod(line.substr(0, space).c_str(), nullptr);
    const double remainder = std::strtod(line.substr(space + 1).c_str(), nullptr);
    const auto [s, r] = ie::exact_sum_and_remainder(lists[k]);
    if (s != sum || r != remainder) {
      if (++failed <= 5)
        ADD_FAILURE() << "list " << k << " (seed " << seed << "): sum " << hex(s) << ", remainder " << hex(r)
                      << "; exactly " << line;
    }
  }
  std::printf("%zu of %zu sums or remainders not the exact ones rounded\n", failed, lists.size());
  EXPECT_EQ(failed, 0u);
}

}  // namespace

}  // namespace sum_remainder_test
