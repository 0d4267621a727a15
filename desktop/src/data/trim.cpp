/*
 * Trims by decoding one code point at a time from either end and returns a view into the caller's
 * text, which must outlive it.
 */
#include "data/trim.h"

#include "py/codepoints.h"

namespace vornik {

namespace {

// The code point that starts at s[i] and its length in bytes (a stray byte is one of its own).
char32_t decode_at(std::string_view s, size_t i, size_t& len) {
  const auto b = static_cast<unsigned char>(s[i]);
  len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  // A sequence cut off by the end of the text counts as a single byte, so decoding does not read
  // past it.
  if (i + len > s.size()) len = 1;
  if (len == 1) return b;
  // Keeps the lead byte's payload bits: C2 A0 gives 2, then 2 * 64 + 0x20 = 0xA0, the no-break
  // space.
  char32_t c = b & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

}  // namespace

std::string_view trim_unicode_start(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t len;
    if (!qz::unicode_white_space(decode_at(s, i, len))) break;
    i += len;
  }
  return s.substr(i);
}

std::string_view trim_unicode_end(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    // Steps back over at most three continuation bytes to reach the lead byte.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    size_t len;
    const char32_t c = decode_at(s, start, len);
    // The decoded length must end exactly at the current end; otherwise the last bytes are not one
    // whole character, and trimming stops there.
    if (start + len != end || !qz::unicode_white_space(c)) break;
    end = start;
  }
  return s.substr(0, end);
}

std::string_view trim_unicode(std::string_view s) { return trim_unicode_end(trim_unicode_start(s)); }

}  // namespace vornik
