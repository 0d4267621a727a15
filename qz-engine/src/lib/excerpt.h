#pragma once
// The part of a user's text that a message quotes: a refusal names what it could not read, but
// a text of 50,000 characters must not come back whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace qz {

inline constexpr size_t kExcerptChars = 100;

// The text when it has at most kExcerptChars characters (code points); else its first
// kExcerptChars characters and "…". A UTF-8 sequence is never cut.
std::string message_excerpt(std::string_view text);

}  // namespace qz
