#pragma once
// Code-point views of UTF-8 text. Python counts str positions and lengths in code points; the
// runtime stores UTF-8, so subscripts, slices and the str methods translate between the two.
// Texts are valid UTF-8 (they come from JSON, from literals, or from other strs); a stray byte is
// still handled without reading past the end: each lead byte starts one code point.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/unicode.h"

namespace qz {

inline bool utf8_is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Number of code points: the bytes that are not continuation bytes.
inline size_t utf8_count(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += !utf8_is_continuation(c);
  return n;
}

// Byte length of the code point starting at s[i].
inline size_t utf8_char_len(std::string_view s, size_t i) {
  size_t j = i + 1;
  while (j < s.size() && utf8_is_continuation(static_cast<unsigned char>(s[j]))) ++j;
  return j - i;
}

// Byte offset of code point k (s.size() when k is at or past the end).
inline size_t utf8_offset(std::string_view s, size_t k) {
  size_t i = 0;
  while (k > 0 && i < s.size()) {
    i += utf8_char_len(s, i);
    --k;
  }
  return i;
}

// The code point starting at byte i; i moves past it.
inline char32_t utf8_next(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = utf8_char_len(s, i);
  char32_t cp;
  if (c < 0x80 || len == 1) cp = c;
  else if (c < 0xE0) cp = c & 0x1F;
  else if (c < 0xF0) cp = c & 0x0F;
  else cp = c & 0x07;
  for (size_t j = 1; j < len; ++j) cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
  i += len;
  return cp;
}

// The byte offsets at which each code point starts, plus s.size() at the end (count + 1 entries).
inline std::vector<size_t> utf8_boundaries(std::string_view s) {
  std::vector<size_t> b;
  b.reserve(s.size() + 1);
  for (size_t i = 0; i < s.size(); ++i)
    if (!utf8_is_continuation(static_cast<unsigned char>(s[i]))) b.push_back(i);
  b.push_back(s.size());
  return b;
}

// The Unicode White_Space property: what str.strip() and str.split() without arguments remove,
// and what int() trims. U+001C..U+001F (Python's isspace() accepts them) are not white space.
inline bool unicode_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

}  // namespace qz
