#include "lib/narrow_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lib/unicode.h"
#include "lib/written_number.h"

namespace qz {

namespace {

// The byte a character beyond ASCII is narrowed to: its place in kNarrowedChars from 0x80 on, the
// byte of U+FFFD for a character not there.
char narrowed_byte(char32_t c) {
  const auto* at = std::find(kNarrowedChars.begin() + 1, kNarrowedChars.end(), c);
  const auto place = at == kNarrowedChars.end() ? 0 : at - kNarrowedChars.begin();
  return static_cast<char>(0x80 + place);
}

}  // namespace

size_t ascii_run_end(std::string_view text, size_t from) {
  // Eight bytes at a time: a word with no byte from 0x80 on is eight ASCII characters. A text
  // beyond ASCII throughout ("é" after "é") has runs of none, told at its first byte.
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  size_t i = from;
  if (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) return i;
  for (uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

std::string narrow_text(std::string_view utf8) {
  // A long text is mostly ASCII: its runs are copied whole, a byte a character.
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const size_t run = ascii_run_end(utf8, i);
    if (run > i) out.append(utf8.substr(i, run - i));
    if (run == utf8.size()) break;
    i = run;
    const char32_t c = utf8_decode_at(utf8, i);
    if (!shows_nothing(c)) out.push_back(narrowed_byte(c));
  }
  return out;
}

NarrowText trim_unicode_space(NarrowText text) { return trim_indexed_unicode_space(text); }

}  // namespace qz
