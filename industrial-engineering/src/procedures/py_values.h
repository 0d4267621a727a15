#pragma once
// Short constructors for the constants of procedure code, which mixes Python's int and float
// constants deliberately (2 * D is int times float; 0.5 * x float times float).
#include <cstdint>
#include <string_view>

#include "py/value.h"

namespace ie {

inline qz::PyValue F(double x) { return qz::PyValue::from_float(x); }
inline qz::PyValue I(int64_t i) { return qz::PyValue::from_int(i); }
inline qz::PyValue S(std::string_view s) { return qz::py_str_new(s); }

}  // namespace ie

#include <initializer_list>
#include <utility>
#include <vector>

namespace ie {

// A procedure's result dict, its str keys in the order given.
inline qz::PyValue result_dict(std::initializer_list<std::pair<std::string_view, qz::PyValue>> items) {
  std::vector<qz::PyPair> pairs;
  pairs.reserve(items.size());
  for (const auto& [key, value] : items) pairs.emplace_back(S(key), value);
  return qz::py_dict_new(std::move(pairs));
}

}  // namespace ie
