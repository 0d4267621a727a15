#pragma once

// The ASCII digits and letters, as the formats, patterns and numbers of this engine read them: a
// character outside ASCII (or a byte of a UTF-8 sequence) is neither.

namespace qz {

inline constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
inline constexpr bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace qz
