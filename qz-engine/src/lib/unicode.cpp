#include "lib/unicode.h"

#include <unicode/uchar.h>

namespace qz {

namespace {

// Decodes one code point at text[i], advancing i; U+FFFD for a malformed sequence.
char32_t decode_one(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > text.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are malformed.
  if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return c;
}

}  // namespace

char32_t utf8_decode_at(std::string_view text, size_t& i) { return decode_one(text, i); }

std::u32string utf8_decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(decode_one(text, i));
  return out;
}

std::string utf8_encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) utf8_append(out, c);
  return out;
}

bool is_unicode_space_beyond_ascii(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool is_unicode_alphabetic(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_unicode_numeric(char32_t c) {
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

std::string_view trim_unicode_space(std::string_view text) {
  // The first code point that is not white space, from the front.
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    if (!is_unicode_space(decode_one(text, i))) break;
    start = i;
  }
  // Then code points from the back while they are white space. A character's first byte is never
  // a continuation byte (10xxxxxx), so no sequence before it takes it in: the last character
  // begins at the first byte that is not one, at most three bytes back, when it decodes from there
  // to the end. Any other ending is no white space.
  size_t end = text.size();
  while (end > start) {
    size_t lead = end - 1;
    while (lead > start && end - lead < 4 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    size_t i = lead;
    const char32_t c = decode_one(text, i);
    if (i != end || !is_unicode_space(c)) break;
    end = lead;
  }
  return text.substr(start, end - start);
}
std::u32string_view trim_unicode_space(std::u32string_view text) { return trim_indexed_unicode_space(text); }

size_t utf8_length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++n) {
    // Most words are ASCII: a byte below 0x80 is one character, nothing to decode.
    if (static_cast<unsigned char>(text[i]) < 0x80) ++i;
    else decode_one(text, i);
  }
  return n;
}

}  // namespace qz

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace qz {

std::string unicode_lower(std::string_view text) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  s.toLower(icu::Locale::getRoot());
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace qz
