#include "lib/narrow_text.h"

#include <algorithm>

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

std::string narrow_text(std::string_view utf8) {
  // A long text is mostly ASCII: its runs are copied whole, a byte a character.
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    size_t run = i;
    while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) ++run;
    out.append(utf8.substr(i, run - i));
    if (run == utf8.size()) break;
    i = run;
    const char32_t c = utf8_decode_at(utf8, i);
    if (!shows_nothing(c)) out.push_back(narrowed_byte(c));
  }
  return out;
}

NarrowText trim_unicode_space(NarrowText text) { return trim_indexed_unicode_space(text); }

}  // namespace qz
