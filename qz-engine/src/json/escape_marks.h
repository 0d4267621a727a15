#pragma once
// The bytes of a JSON string that need an escape (below 0x20, the quotation mark, the reverse
// solidus), found many bytes at a time: the writer tests a text for them before copying it whole,
// and the reader ends a string's plain run at them (and at the bytes of multibyte UTF-8).
// Internal to the JSON reader and writer.
#include <cstdint>
#include <cstring>

namespace qz::json::detail {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = kOnes * 0x80;

inline uint64_t load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The high bit of each byte of w that needs an escape, by the word tests of "Bit Twiddling
// Hacks" (Anderson), has_less (exact for a bound of at most 128) and has_zero. A borrow can also
// mark a byte after a true match, never one before it: the marks are exact for "does any byte
// need an escape", and the lowest mark (the first byte in memory, on a little-endian machine) is
// the first byte that does.
inline uint64_t escape_marks(uint64_t w) {
  auto zero_bytes = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  return ((w - kOnes * 0x20) & ~w & kHighs) | zero_bytes(w ^ (kOnes * '"')) |
         zero_bytes(w ^ (kOnes * '\\'));
}

// Sixteen bytes as one vector (GCC's and Clang's vector extension: one compare per kind of byte
// on any target with vector registers).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

inline Bytes16 load16(const char* p) {
  Bytes16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// All ones in each byte of v that needs an escape, zeros elsewhere.
inline auto escape_bytes(Bytes16 v) { return (v < 0x20) | (v == '"') | (v == '\\'); }

// The sixteen byte flags of a compare as two words, the first eight bytes in the first.
template <class Flags>
inline void flag_words(const Flags& flags, uint64_t (&halves)[2]) {
  static_assert(sizeof(Flags) == sizeof halves);
  std::memcpy(halves, &flags, sizeof halves);
}

}  // namespace qz::json::detail
