#pragma once

// The ASCII digits and letters, as the formats, patterns and numbers of this engine read them: a
// character outside ASCII (or a byte of a UTF-8 sequence) is neither.

namespace qz {

inline constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
inline constexpr bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline constexpr bool is_ascii_name_char(char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; }

// The character in lower case when it is an ASCII capital, else as it is (of the type given).
template <class Char>
constexpr Char ascii_lower(Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c; }

}  // namespace qz
