#include "lib/excerpt.h"

namespace qz {

std::string cut_characters(std::string_view text, size_t max_chars, std::string_view mark) {
  // A character begins at every byte that is not a continuation byte (10xxxxxx), so the cut
  // before the first byte of character max_chars + 1 keeps every sequence whole.
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == max_chars) return std::string(text.substr(0, i)).append(mark);
    ++chars;
  }
  return std::string(text);
}

std::string message_excerpt(std::string_view text) { return cut_characters(text, kExcerptChars, "\u2026"); }

}  // namespace qz
