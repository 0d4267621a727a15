#pragma once
// Ranges and samples of a varied input, evenly thinned lists and the coarse-to-fine order in
// which a sweep computes its samples.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace qz::fig {

// What a range reads of a varied input.
struct VariedValue {
  double value = 0.0;
  bool integer = false;
  std::optional<double> lower;
  std::optional<double> upper;
};

// Integer v >= 10: (v - 20, v + 20); other integers v +- max(ceil(0.75|v|), 4), not below 0 for
// v >= 0; numbers (0.25 v, 1.75 v) ordered, (-1, 1) for 0; then the bounds; a collapsed range
// gets a width of 4 (integer) or 1.
std::pair<double, double> varied_range(const VariedValue& input);

// About n values over varied_range, ascending, always holding the user's value.
std::vector<double> sample_values(const VariedValue& input, size_t n);

// The value at index floor(i (len - 1) / (count - 1)) for i < count when the list is longer than
// count; otherwise a copy. A count below 2 keeps the first value alone.
std::vector<double> thin_evenly(const std::vector<double>& values, size_t count);

// 0, n - 1, then the midpoints of the intervals breadth-first: every index once. One item gives
// just 0.
std::vector<size_t> bisection_order(size_t n);

// Ascending, stable; a NaN is never less than another value.
void sort_values(std::vector<double>& values);

// The records in ascending order of their key by the same rule: straight insertion that moves a
// record ahead only when its key is less, so that a NaN key never moves ahead and no ordering is
// assumed of the comparison (the standard sorts require a strict weak order, which NaN breaks).
template <class T, class Key>
void sort_by_key(std::vector<T>& records, Key key) {
  for (size_t i = 1; i < records.size(); ++i)
    for (size_t j = i; j > 0 && key(records[j]) < key(records[j - 1]); --j) std::swap(records[j], records[j - 1]);
}

// Whether x lies within max(|base|, 1e-300) * 1e-12 of base.
bool near_base(double x, double base);

}  // namespace qz::fig
