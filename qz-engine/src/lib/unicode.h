#pragma once
// The few Unicode services the engine frame's readers need: UTF-8 decoding and encoding, and the
// White_Space, Alphabetic and Numeric properties.
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// The code points of a UTF-8 text; a byte that does not begin a valid sequence decodes as U+FFFD.
std::u32string utf8_decode(std::string_view text);
// The code point at text[i], i advanced past it; a byte that does not begin a valid sequence is
// U+FFFD, and i advances by that byte.
char32_t utf8_decode_at(std::string_view text, size_t& i);
// Appends the UTF-8 bytes of one code point.
inline void utf8_append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}
std::string utf8_encode(std::u32string_view text);

// White_Space. ASCII (U+0009..U+000D and U+0020, Unicode PropList.txt) is answered in place:
// the readers of long texts ask this of every character.
bool is_unicode_space_beyond_ascii(char32_t c);
inline bool is_unicode_space(char32_t c) {
  if (c < 0x80) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  return is_unicode_space_beyond_ascii(c);
}
bool is_unicode_alphabetic(char32_t c);  // Alphabetic
bool is_unicode_numeric(char32_t c);     // Numeric_Type not None

// The text without White_Space characters at either end.
std::string_view trim_unicode_space(std::string_view text);
std::u32string_view trim_unicode_space(std::u32string_view text);

// The same for any text whose characters are indexed one each (a UTF-32 view, a narrowed text).
template <class Text>
Text trim_indexed_unicode_space(Text text) {
  size_t a = 0, b = text.size();
  while (a < b && is_unicode_space(text[a])) ++a;
  while (b > a && is_unicode_space(text[b - 1])) --b;
  return text.substr(a, b - a);
}

// The number of code points of a UTF-8 text.
size_t utf8_length(std::string_view text);

}  // namespace qz

namespace qz {
// The full Unicode lower-case mapping of a UTF-8 text (Python's str.lower()).
std::string unicode_lower(std::string_view text);
}  // namespace qz
