#pragma once
// Whether two texts are the same bytes, for the short names the solve path compares many times a
// request (input and output symbols, kinds): a text of up to sixteen bytes is compared as two
// overlapping words of four or eight bytes, in line, where std::string's == calls memcmp for
// every pair of equal lengths.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qz {

inline bool same_text(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  auto same_words = [&](auto word) {
    using Word = decltype(word);
    Word x0, y0, x1, y1;
    std::memcpy(&x0, p, sizeof(Word));
    std::memcpy(&y0, q, sizeof(Word));
    std::memcpy(&x1, p + n - sizeof(Word), sizeof(Word));
    std::memcpy(&y1, q + n - sizeof(Word), sizeof(Word));
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
  };
  if (n >= 8 && n <= 16) return same_words(uint64_t{});
  if (n >= 4 && n < 8) return same_words(uint32_t{});
  if (n < 4) {
    for (size_t i = 0; i < n; ++i)
      if (p[i] != q[i]) return false;
    return true;
  }
  return std::memcmp(p, q, n) == 0;
}

}  // namespace qz
