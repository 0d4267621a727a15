#pragma once
// A list that keeps its first N items in place (on the stack, for a local) and moves to the heap
// only beyond them: for the short lists made on every solve (a compute call's arguments, the
// JSON reader's open containers), where an allocation would cost more than the work on them.
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace qz {

template <class T, size_t N>
class SmallVector {
 public:
  static constexpr size_t kInline = N;

  void push_back(T v) {
    if (size_ < N && !spilled()) [[likely]] {
      inline_[size_++] = std::move(v);
      return;
    }
    push_back_on_heap(std::move(v));
  }
  // The last item is released (an item in place is reset to T()).
  void pop_back() {
    --size_;
    if (spilled()) heap_.pop_back();
    else inline_[size_] = T();
  }
  // Every item is released; the list keeps its heap room, if it has any.
  void clear() {
    for (size_t i = 0; i < size_ && i < N; ++i) inline_[i] = T();
    heap_.clear();
    size_ = 0;
  }

  std::span<T> span() { return {data(), size_}; }
  T* data() { return spilled() ? heap_.data() : inline_.data(); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  T& back() { return data()[size_ - 1]; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  // Once the list has outgrown its room, its items live in heap_ until it is cleared.
  bool spilled() const { return !heap_.empty(); }

  // Kept out of line, so that the usual push stays small enough to be inlined.
  [[gnu::noinline]] void push_back_on_heap(T v) {
    if (!spilled()) {
      heap_.reserve(2 * N);
      for (size_t i = 0; i < size_; ++i) heap_.push_back(std::exchange(inline_[i], T()));
    }
    heap_.push_back(std::move(v));
    ++size_;
  }

  std::array<T, N> inline_{};
  std::vector<T> heap_;
  size_t size_ = 0;
};

}  // namespace qz
