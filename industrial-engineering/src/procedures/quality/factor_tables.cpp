#include "procedures/quality/factor_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ie {

namespace {

using qz::PyValue;

// The factors of n = 2, 3, ..., 10 (Montgomery, Introduction to Statistical Quality Control,
// Appendix VI, to three decimals). The zeros of D3 and B3 are floats like every other factor.
using Factors = std::array<double, 9>;

// Reserves the nine pairs and fills them in ascending key order: (int n, float factor of n).
PyValue build_table(const Factors& factors) {
  std::vector<qz::PyPair> pairs;
  pairs.reserve(factors.size());
  for (size_t i = 0; i < factors.size(); ++i)
    pairs.emplace_back(PyValue::from_int(static_cast<int64_t>(i) + 2), PyValue::from_float(factors[i]));
  return qz::py_dict_new(std::move(pairs));
}

PyValue init_d2_factors() {
  return build_table({1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.97, 3.078});
}
PyValue init_a2_factors() {
  return build_table({1.88, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308});
}
PyValue init_d3_factors() {
  return build_table({0.0, 0.0, 0.0, 0.0, 0.0, 0.076, 0.136, 0.184, 0.223});
}
PyValue init_d4_factors() {
  return build_table({3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864, 1.816, 1.777});
}
PyValue init_a3_factors() {
  return build_table({2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975});
}
PyValue init_b3_factors() {
  return build_table({0.0, 0.0, 0.0, 0.0, 0.03, 0.118, 0.185, 0.239, 0.284});
}
PyValue init_b4_factors() {
  return build_table({3.267, 2.568, 2.266, 2.089, 1.97, 1.882, 1.815, 1.761, 1.716});
}

}  // namespace

// Each accessor's slot is its own thread-local value, built on the thread's first read; a read
// clones it (one reference more to the same dict).
qz::PyResult d2_factors() {
  thread_local const PyValue table = init_d2_factors();
  return table;
}
qz::PyResult a2_factors() {
  thread_local const PyValue table = init_a2_factors();
  return table;
}
qz::PyResult d3_factors() {
  thread_local const PyValue table = init_d3_factors();
  return table;
}
qz::PyResult d4_factors() {
  thread_local const PyValue table = init_d4_factors();
  return table;
}
qz::PyResult a3_factors() {
  thread_local const PyValue table = init_a3_factors();
  return table;
}
qz::PyResult b3_factors() {
  thread_local const PyValue table = init_b3_factors();
  return table;
}
qz::PyResult b4_factors() {
  thread_local const PyValue table = init_b4_factors();
  return table;
}

}  // namespace ie
