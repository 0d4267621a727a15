// The key search of a dict: a linear search under py_eq, and a hash table of the positions for
// dicts whose keys are all strs and that are searched repeatedly.
//
// A str equals a str exactly when their texts are equal, and every str carries the hash of its
// text, so in a dict of str keys the position of a str key is found by probing the table; the
// first key equal under py_eq is then the only one. Any other key, or a dict with a key of
// another kind, takes the linear search in insertion order.
#include <cstdint>

#include "py/compare.h"
#include "py/value.h"

namespace qz {

namespace {

// A dict is worth a table from this many keys, after this many linear searches.
constexpr size_t kIndexFromKeys = 12;
constexpr uint32_t kScansBeforeIndex = 2;

bool same_str(const PyValue& k, const PyValue& key) {
  return k.box() == key.box() || k.str() == key.str();
}

size_t linear_str_find(const std::vector<PyPair>& pairs, const PyValue& key) {
  const uint64_t hash = key.str_hash();
  const PyPair* const first = pairs.data();
  const PyPair* const end = first + pairs.size();
  for (const PyPair* p = first; p != end; ++p) {
    const PyValue& k = p->first;
    if (k.is(Kind::Str)) {
      if (k.str_hash() != hash) [[likely]] continue;
      if (same_str(k, key)) return static_cast<size_t>(p - first);
    } else if (py_eq(k, key)) {
      return static_cast<size_t>(p - first);
    }
  }
  return SIZE_MAX;
}

// Open addressing with linear probing; a slot holds position + 1, 0 when empty. Half full at most.
void build_index(DictBox& d) {
  const std::vector<PyPair>& pairs = d.pairs;
  for (const PyPair& p : pairs) {
    if (!p.first.is(Kind::Str)) {
      d.indexed_size = DictBox::kNotIndexable;
      return;
    }
  }
  if (pairs.size() >= UINT32_MAX / 2) return;
  size_t slots = 8;
  while (slots < 2 * pairs.size()) slots *= 2;
  d.str_index.assign(slots, 0);
  const size_t mask = slots - 1;
  for (size_t i = 0; i < pairs.size(); ++i) {
    size_t at = pairs[i].first.str_hash() & mask;
    while (d.str_index[at] != 0) at = (at + 1) & mask;
    d.str_index[at] = static_cast<uint32_t>(i + 1);
  }
  d.indexed_size = pairs.size();
}

size_t indexed_find(const DictBox& d, const PyValue& key) {
  const uint64_t hash = key.str_hash();
  const size_t mask = d.str_index.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const uint32_t slot = d.str_index[at];
    if (slot == 0) return SIZE_MAX;
    const PyValue& k = d.pairs[slot - 1].first;
    if (k.str_hash() == hash && same_str(k, key)) return slot - 1;
  }
}

}  // namespace

size_t py_dict_find(DictBox& d, const PyValue& key) {
  if (key.is(Kind::Str)) {
    if (d.indexed_size == d.pairs.size()) return indexed_find(d, key);
    size_t at = linear_str_find(d.pairs, key);
    if (d.indexed_size == DictBox::kNotIndexed && d.pairs.size() >= kIndexFromKeys &&
        ++d.scans >= kScansBeforeIndex)
      build_index(d);
    return at;
  }
  for (size_t i = 0; i < d.pairs.size(); ++i)
    if (py_eq(d.pairs[i].first, key)) return i;
  return SIZE_MAX;
}

}  // namespace qz
