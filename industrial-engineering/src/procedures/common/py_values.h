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

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace ie {

// The key of a result dict. Only a string literal (an array of static storage) makes one, so its
// address stands for its text for the life of the process and the str value can be made once per
// thread and shared by every result.
struct OutputKey {
  const char* text;
  size_t size;
  template <size_t N>
  consteval OutputKey(const char (&s)[N]) : text(s), size(N - 1) {}  // NOLINT: implicit by design
};

// The str value of a key, made on the first use by this thread.
qz::PyValue output_key(OutputKey key);

// One (key, value) pair of a result dict.
struct Output {
  OutputKey key;
  qz::PyValue value;
};

// A procedure's result dict, its str keys in the order given.
qz::PyValue result_dict(std::initializer_list<Output> items);

}  // namespace ie
