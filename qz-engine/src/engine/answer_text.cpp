/*
 * Moves AnswerText's buffer to larger heap room, keeping what is already written.
 */
#include "engine/answer_text.h"

#include <algorithm>

namespace qz {

void AnswerText::grow(size_t n) {
  size_t used = size();
  reallocate(std::max(2 * capacity(), used + n), used);
}

void AnswerText::reallocate(size_t capacity, size_t used) {
  std::unique_ptr<char[]> bigger = std::make_unique_for_overwrite<char[]>(capacity);
  if (used) std::memcpy(bigger.get(), begin_, used);
  // This frees the old heap buffer, where begin_ may point, so the copy comes first.
  heap_ = std::move(bigger);
  begin_ = heap_.get();
  at_ = begin_ + used;
  end_ = begin_ + capacity;
}

}  // namespace qz
