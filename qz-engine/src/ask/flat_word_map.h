#pragma once
// A table from words to values over text that outlives it (an embedded document): the entries in
// one array and the slots that find them in another, probed in turn from the word's hash. Built
// once with no allocation per word; a word added twice keeps its first value.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::ask {

template <class Value>
class FlatWordMap {
 public:
  // Room for this many words without growing.
  void reserve(size_t count) {
    entries_.reserve(count);
    if (slot_count_for(count) > slots_.size()) rehash(slot_count_for(count));
  }

  // Adds the word with this value unless it is there already; whether it was added.
  bool emplace(std::string_view word, Value value) {
    if (slot_count_for(entries_.size() + 1) > slots_.size()) rehash(slot_count_for(entries_.size() + 1) * 2);
    size_t at = home(word);
    for (; slots_[at] != 0; at = (at + 1) & (slots_.size() - 1))
      if (entries_[slots_[at] - 1].first == word) return false;
    entries_.emplace_back(word, std::move(value));
    slots_[at] = static_cast<uint32_t>(entries_.size());
    return true;
  }

  // The word's value, or null.
  const Value* find(std::string_view word) const {
    if (slots_.empty()) return nullptr;
    for (size_t at = home(word); slots_[at] != 0; at = (at + 1) & (slots_.size() - 1)) {
      const auto& [held, value] = entries_[slots_[at] - 1];
      if (held == word) return &value;
    }
    return nullptr;
  }

  size_t size() const { return entries_.size(); }

 private:
  // At most half the slots are taken: a power of two at least twice the words.
  static size_t slot_count_for(size_t count) {
    size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    return slots;
  }
  size_t home(std::string_view word) const { return std::hash<std::string_view>{}(word) & (slots_.size() - 1); }
  void rehash(size_t slot_count) {
    slots_.assign(slot_count, 0);
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      size_t at = home(entries_[i].first);
      while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = i + 1;
    }
  }

  std::vector<std::pair<std::string_view, Value>> entries_;
  std::vector<uint32_t> slots_;  // one past an entry's position; 0 for an empty slot
};

}  // namespace qz::ask
