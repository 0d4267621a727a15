#include "lib/excerpt.h"

namespace qz {

std::string message_excerpt(std::string_view text) {
  // A character begins at every byte that is not a continuation byte (10xxxxxx), so the cut
  // before the first byte of character kExcerptChars + 1 keeps every sequence whole.
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == kExcerptChars) return std::string(text.substr(0, i)) + "\u2026";
    ++chars;
  }
  return std::string(text);
}

}  // namespace qz
