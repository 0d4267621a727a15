#pragma once
// The argument values of one compute call. Every solve makes two such lists (the run and the
// self-check's second run), so they stand on the caller's stack for up to eight values, which
// covers every procedure today; a longer list moves to the heap.
#include "common/small_vector.h"
#include "py/value.h"

namespace ie {

using ArgumentValues = qz::SmallVector<qz::PyValue, 8>;

}  // namespace ie
