/*
 * Decodes UTF-8 through ICU, one scalar at a time. Counting and set search both walk the text with
 * the same cursor, and the letter questions are ICU property lookups.
 */
#include "math/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace vornik {

bool Utf8Chars::next(char32_t& c) {
  if (i_ >= s_.size()) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(s_.data());
  const auto n = static_cast<int32_t>(s_.size());
  auto i = static_cast<int32_t>(i_);
  UChar32 u;
  // Moves i past at least one byte even when the sequence is ill-formed, leaving u negative, so
  // loops over next() come to an end.
  U8_NEXT(p, i, n, u);
  i_ = static_cast<size_t>(i);
  c = u < 0 ? U'\uFFFD' : static_cast<char32_t>(u);
  return true;
}

size_t scalar_count(std::string_view s) {
  Utf8Chars it(s);
  size_t n = 0;
  for (char32_t c; it.next(c);) ++n;
  return n;
}

bool contains_any(std::string_view text, std::u32string_view set) {
  Utf8Chars it(text);
  for (char32_t c; it.next(c);)
    if (set.find(c) != std::u32string_view::npos) return true;
  return false;
}

bool is_uppercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }
bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

}  // namespace vornik
