#include "procedures/common/py_values.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ie {

namespace {

// The str of a key, made on the thread's first use of it. Values are reference-counted without
// atomics, so each thread keeps its own strs; the map's values never move.
[[gnu::noinline]] const qz::PyValue& interned_key(OutputKey key) {
  thread_local std::unordered_map<const char*, qz::PyValue> interned;
  auto it = interned.find(key.text);
  if (it == interned.end())
    it = interned.emplace(key.text, qz::py_str_new(std::string_view(key.text, key.size))).first;
  return it->second;
}

}  // namespace

qz::PyValue output_key(OutputKey key) {
  // A small direct-mapped cache on the literal's address in front of the map: every run of a
  // procedure looks up the same few keys, and the lookup stays a few instructions.
  struct Cached {
    const char* text;
    const qz::PyValue* value;
  };
  thread_local Cached cache[64];
  Cached& slot = cache[(reinterpret_cast<uintptr_t>(key.text) >> 3) & 63];
  if (slot.text != key.text) slot = {key.text, &interned_key(key)};
  return *slot.value;
}

qz::PyValue result_dict(std::initializer_list<Output> items) {
  // The keys of a result are distinct literals, so the pairs are appended in order, straight
  // into the dict's own room.
  qz::PyValue d = qz::py_dict_with_room(items.size());
  std::vector<qz::PyPair>& pairs = d.dict().pairs;
  for (const Output& o : items) pairs.emplace_back(output_key(o.key), o.value);
  return d;
}

}  // namespace ie
