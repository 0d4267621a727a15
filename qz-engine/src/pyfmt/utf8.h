#pragma once
// Character (code point) counting on UTF-8 texts, for widths and one-character fields.
#include <cstdint>
#include <string_view>

namespace qz {

// The bytes of the character that starts at byte i (empty at or past the end). A malformed lead
// byte counts as a character of one byte.
inline std::string_view utf8_char_at(std::string_view s, size_t i) {
  if (i >= s.size()) return {};
  const auto c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  size_t end = i + 1;
  while (end < s.size() && end < i + len && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return s.substr(i, end - i);
}

// The number of characters in s.
inline uint64_t utf8_length(std::string_view s) {
  uint64_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace qz
