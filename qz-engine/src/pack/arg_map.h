#pragma once
// Declared input symbol to its coerced value: exactly the inputs a request gave, each under its
// declared symbol with the last value given, in the order first given.
//
// A request names a handful of inputs and every solve builds one of these, so the entries are kept
// in one vector and found by a scan: no node or bucket to allocate, no hash to compute, and a
// symbol is compared in place rather than copied into a key first.
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/coerced_input.h"
#include "common/same_text.h"

namespace qz {

class ArgMap {
 public:
  using value_type = std::pair<std::string, CoercedInput>;
  using const_iterator = std::vector<value_type>::const_iterator;

  // Sets the symbol's value, replacing the one it had.
  void insert_or_assign(std::string_view symbol, CoercedInput value) {
    if (CoercedInput* seen = find(symbol)) {
      *seen = std::move(value);
    } else {
      // Built in place: the symbol copied once, straight into its entry.
      entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(symbol),
                            std::forward_as_tuple(std::move(value)));
    }
  }

  // The symbol's value, or null.
  const CoercedInput* find(std::string_view symbol) const {
    for (const value_type& e : entries_)
      if (same_text(e.first, symbol)) return &e.second;
    return nullptr;
  }
  CoercedInput* find(std::string_view symbol) {
    for (value_type& e : entries_)
      if (same_text(e.first, symbol)) return &e.second;
    return nullptr;
  }
  size_t count(std::string_view symbol) const { return find(symbol) ? 1 : 0; }
  // The symbol's value; a symbol not given throws std::out_of_range, as a map's at does.
  const CoercedInput& at(std::string_view symbol) const {
    if (const CoercedInput* v = find(symbol)) return *v;
    throw std::out_of_range("ArgMap::at: no input " + std::string(symbol));
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  void reserve(size_t n) { entries_.reserve(n); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<value_type> entries_;
};

}  // namespace qz
