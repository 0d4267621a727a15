#pragma once
// The argument values of one compute call. Every solve makes two such lists (the run and the
// self-check's second run), so they stand on the caller's stack for up to kInline values, which
// covers nearly every procedure; a longer list moves to the heap.
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "py/value.h"

namespace ie {

class ArgumentValues {
 public:
  static constexpr size_t kInline = 8;

  void push_back(qz::PyValue v) {
    if (heap_.empty() && size_ < kInline) {
      inline_[size_++] = std::move(v);
      return;
    }
    if (heap_.empty()) {
      heap_.reserve(2 * kInline);
      for (size_t i = 0; i < size_; ++i) heap_.push_back(std::move(inline_[i]));
    }
    heap_.push_back(std::move(v));
    ++size_;
  }
  // Releases the values.
  void clear() {
    for (size_t i = 0; i < size_ && i < kInline; ++i) inline_[i] = qz::PyValue();
    heap_.clear();
    size_ = 0;
  }

  std::span<qz::PyValue> values() {
    return heap_.empty() ? std::span<qz::PyValue>(inline_.data(), size_) : std::span<qz::PyValue>(heap_);
  }
  size_t size() const { return size_; }
  qz::PyValue* begin() { return values().data(); }
  qz::PyValue* end() { return values().data() + size_; }

 private:
  std::array<qz::PyValue, kInline> inline_;
  std::vector<qz::PyValue> heap_;
  size_t size_ = 0;
};

}  // namespace ie
