#include "procedures/py_values.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace ie {

qz::PyValue output_key(OutputKey key) {
  // Values are reference-counted without atomics, so each thread keeps its own strs.
  thread_local std::unordered_map<const char*, qz::PyValue> interned;
  auto it = interned.find(key.text);
  if (it == interned.end())
    it = interned.emplace(key.text, qz::py_str_new(std::string_view(key.text, key.size))).first;
  return it->second;
}

qz::PyValue result_dict(std::initializer_list<Output> items) {
  std::vector<qz::PyPair> pairs;
  pairs.reserve(items.size());
  for (const Output& o : items) pairs.emplace_back(output_key(o.key), o.value);
  return qz::py_dict_new(std::move(pairs));
}

}  // namespace ie
