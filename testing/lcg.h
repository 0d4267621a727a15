#pragma once
// A fixed pseudo-random sequence (64-bit LCG), so every run of a test or a benchmark sees the same
// generated inputs.
#include <cstdint>

namespace qz::testing {

struct Lcg {
  uint64_t s;
  double next() {  // in [0, 1)
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(s >> 11) * 0x1.0p-53;
  }
};

}  // namespace qz::testing
