/*
 * Gives each thread its own work-limit cells, initially unlimited, and the failure path that flags
 * an overrun.
 */
#include "py/work_limit.h"

namespace qz {

constinit thread_local uint64_t work_count = 0;
constinit thread_local uint64_t work_limit = kNoWorkLimit;
constinit thread_local bool work_exceeded = false;

PyError work_limit_error() {
  work_exceeded = true;
  return PyError::unsupported("work limit");
}

}  // namespace qz
