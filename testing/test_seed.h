#pragma once
// The seed of a generated test: the named environment variable's when it is set (to explore other
// cases), else the test's fixed one, so that the test's verdict is a function of the code alone.
// Printed either way, so that a failing run can be drawn again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qz::testing {

inline uint64_t test_seed(const char* variable, uint64_t fixed) {
  const char* given = std::getenv(variable);
  const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : fixed;
  std::printf("seed %s=%llu%s\n", variable, static_cast<unsigned long long>(seed), given ? "" : " (the fixed one)");
  return seed;
}

}  // namespace qz::testing
