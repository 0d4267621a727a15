#include "procedures/common/py_values.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ie {

namespace py_values_detail {

constinit thread_local CachedKey cached_keys[kCachedKeys] = {};

const qz::PyValue& output_key_uncached(OutputKey key) {
  // Values are reference-counted without atomics, so each thread keeps its own strs; the map's
  // values never move.
  thread_local std::unordered_map<const char*, qz::PyValue> interned;
  auto it = interned.find(key.text);
  if (it == interned.end())
    it = interned.emplace(key.text, qz::py_str_new(std::string_view(key.text, key.size))).first;
  cached_keys[(reinterpret_cast<uintptr_t>(key.text) >> 3) % kCachedKeys] = {key.text, &it->second};
  return it->second;
}

}  // namespace py_values_detail

qz::PyValue result_dict(std::initializer_list<Output> items) {
  // The keys of a result are distinct literals, so the pairs are appended in order, straight
  // into the dict's own room.
  qz::PyValue d = qz::py_dict_with_room(items.size());
  std::vector<qz::PyPair>& pairs = d.dict().pairs;
  for (const Output& o : items) pairs.emplace_back(output_key(o.key), o.value);
  return d;
}

}  // namespace ie
