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
#include <cstdint>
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

namespace py_values_detail {
// A small direct-mapped cache on the literal's address in front of the thread's map of key
// strs: every run of a procedure looks up the same few keys, so the lookup is kept in line.
struct CachedKey {
  const char* text;
  const qz::PyValue* value;
};
inline constexpr size_t kCachedKeys = 64;
extern constinit thread_local CachedKey cached_keys[kCachedKeys];
// The str of a key from the thread's map (made on its first use), entered in the cache.
const qz::PyValue& output_key_uncached(OutputKey key);
}  // namespace py_values_detail

// The str value of a key, made on the first use by this thread; it lives as long as the thread.
inline const qz::PyValue& output_key(OutputKey key) {
  using namespace py_values_detail;
  const CachedKey& slot = cached_keys[(reinterpret_cast<uintptr_t>(key.text) >> 3) % kCachedKeys];
  if (slot.text == key.text) [[likely]] return *slot.value;
  return output_key_uncached(key);
}

// One (key, value) pair of a result dict, as result_dict's braced list writes it. The value is
// referred to, not copied: a named value stays where it is, and a value made in the list lives
// (as the list does) until the end of the statement that calls result_dict.
struct Output {
  OutputKey key;
  const qz::PyValue& value;
};

// A procedure's result dict, its str keys in the order given.
qz::PyValue result_dict(std::initializer_list<Output> items);

}  // namespace ie
