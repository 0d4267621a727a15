#pragma once
// The part of a user's text that a message quotes: a refusal names what it could not read, but
// a text of 50,000 characters must not come back whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace qz {

inline constexpr size_t kExcerptChars = 100;

// The text when it has at most max_chars characters (code points); else its first max_chars
// characters followed by `mark`. A UTF-8 sequence is never cut.
std::string cut_characters(std::string_view text, size_t max_chars, std::string_view mark);

// cut_characters of the text at kExcerptChars characters, marked with "…".
std::string message_excerpt(std::string_view text);

}  // namespace qz
