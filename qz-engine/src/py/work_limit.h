#pragma once
// The per-thread work limit: a bound on how many counted operations (+ - * / < <=) one
// computation may perform.
//
// The three cells are plain thread-locals so that a caller which bounds a computation (the
// figures' re-solve, the engine's solve entry) can read and set them directly: read the count,
// set the limit to count + allowance, clear the flag, run, restore the limit, read the flag.
// The runtime itself only ever increments `work_count` and sets `work_exceeded`.
#include <cstdint>
#include <limits>

#include "py/value.h"

namespace qz {

// Counted operations performed on this thread; never reset by the runtime.
extern constinit thread_local uint64_t work_count;
// The largest count allowed; the largest value means no limit.
extern constinit thread_local uint64_t work_limit;
// Set when a counted operation passed the limit.
extern constinit thread_local bool work_exceeded;

inline constexpr uint64_t kNoWorkLimit = std::numeric_limits<uint64_t>::max();

// Sets `work_exceeded` and gives Unsupported "work limit" (out of line: the cold path).
PyError work_limit_error();

// Counts one unit of work; false when the limit is passed (the caller then returns
// work_limit_error()). The count is incremented before the test and never rolled back, so with
// limit L the operation that brings the count to L + 1 fails, as does every later one.
[[nodiscard]] inline bool count_work() {
  uint64_t n = work_count + 1;  // unsigned: wraps, never undefined
  work_count = n;
  return n <= work_limit;
}

// Counts n units of work as n calls of count_work() stopping at the first false would: all at
// once when the limit leaves room for them, else one by one up to the one that passes it.
[[nodiscard]] inline bool count_work(uint64_t n) {
  if (work_count <= work_limit && work_limit - work_count >= n) [[likely]] {
    work_count += n;
    return true;
  }
  for (uint64_t unit = 0; unit < n; ++unit)
    if (!count_work()) return false;
  return true;
}

// Counts one unit of work: Ok, or Unsupported "work limit" (and `work_exceeded` set).
[[nodiscard]] inline PyStatus check_work_limit() {
  if (count_work()) [[likely]] return {};
  return work_limit_error();
}

}  // namespace qz
