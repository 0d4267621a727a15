/*
 * Turns a varied input into an interval and then into samples that include the input's own value.
 * The range follows the value's size and kind before its bounds clip it; sampling walks it evenly
 * and inserts the value if no sample lands near it. Separate helpers thin lists and order indices
 * coarse to fine.
 */
#include "figures/ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

namespace qz::fig {

namespace {

// Casting a double of 2^64 or more to uint64_t is undefined, so such values are capped first.
uint64_t saturate_u64(double x) {
  if (!(x > 0.0)) return 0;  // negative or NaN
  if (x >= 18446744073709551616.0) return UINT64_MAX;
  return static_cast<uint64_t>(x);
}

}  // namespace

bool near_base(double x, double base) {
  return std::fabs(x - base) <= std::max(std::fabs(base), 1e-300) * 1e-12;
}

std::pair<double, double> varied_range(const VariedValue& in) {
  double v = in.value, lo, hi;
  if (in.integer) {
    if (v >= 10) {
      lo = v - 20;
      hi = v + 20;
    } else {
      double c = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
      hi = v + c;
      lo = (v < 0 || std::isnan(v)) ? v - c : std::max(v - c, 0.0);
    }
  } else if (v == 0) {
    lo = -1;
    hi = 1;
  } else {
    lo = std::min(0.25 * v, 1.75 * v);
    hi = std::max(0.25 * v, 1.75 * v);
  }
  if (in.lower && !std::isnan(*in.lower)) lo = std::isnan(lo) ? *in.lower : std::max(lo, *in.lower);
  if (in.upper && !std::isnan(*in.upper)) hi = std::isnan(hi) ? *in.upper : std::min(hi, *in.upper);
  if (lo >= hi) hi = lo + (in.integer ? 4 : 1);
  return {lo, hi};
}

std::vector<double> sample_values(const VariedValue& in, size_t n) {
  auto [lo, hi] = varied_range(in);
  std::vector<double> out;
  if (in.integer) {
    uint64_t m = saturate_u64(hi - lo) + 1;  // wraps to 0 beyond the 64-bit range
    if (n == 0) n = 1;
    // Rounding the stride up holds the walk to n samples or fewer: 41 whole values with n = 9 give
    // a stride of 5 and 9 samples.
    uint64_t step = std::max<uint64_t>(saturate_u64(std::ceil(static_cast<double>(m) / static_cast<double>(n))), 1);
    for (uint64_t k = 0; k < m && out.size() < 100000; k += step) out.push_back(lo + static_cast<double>(k));
  } else if (n >= 2) {
    for (size_t i = 0; i < n; ++i)
      out.push_back(lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(n - 1));
  } else {
    out.push_back(lo);
  }
  double v = in.value;
  // The list can outgrow n by one: 10 as a non-integer with n = 4 samples 2.5, 7.5, 12.5 and 17.5,
  // so 10 is added.
  bool has = std::any_of(out.begin(), out.end(), [&](double s) { return near_base(s, v); });
  if (!has) {
    out.push_back(v);
    sort_values(out);
  }
  return out;
}

std::vector<double> thin_evenly(const std::vector<double>& values, size_t count) {
  if (values.size() <= count) return values;
  if (count < 2) return count == 1 ? std::vector<double>{values.front()} : std::vector<double>{};
  std::vector<double> out;
  size_t len = values.size();
  // Multiplying before dividing makes the last index exactly len - 1: 8 values thinned to 4 take
  // indices 0, 2, 4 and 7.
  for (size_t i = 0; i < count; ++i) out.push_back(values[i * (len - 1) / (count - 1)]);
  return out;
}

std::vector<size_t> bisection_order(size_t n) {
  std::vector<size_t> out;
  if (n == 0) return out;
  out.push_back(0);
  if (n == 1) return out;
  out.push_back(n - 1);
  std::deque<std::pair<size_t, size_t>> queue{{0, n - 1}};
  while (!queue.empty()) {
    auto [a, b] = queue.front();
    queue.pop_front();
    size_t mid = (a + b) / 2;
    // Neighbouring indices have no midpoint between them, which ends the splitting; n = 5 gives 0,
    // 4, 2, 1, 3.
    if (mid != a && mid != b) {
      out.push_back(mid);
      queue.emplace_back(a, mid);
      queue.emplace_back(mid, b);
    }
  }
  return out;
}

void sort_values(std::vector<double>& values) {
  // Straight insertion: stable, and a NaN (never less) stays where the ordered comparisons put it.
  for (size_t i = 1; i < values.size(); ++i) {
    double x = values[i];
    size_t j = i;
    while (j > 0 && x < values[j - 1]) {
      values[j] = values[j - 1];
      --j;
    }
    values[j] = x;
  }
}

}  // namespace qz::fig
