#pragma once
// Reading a decimal text as a double the way Python's float() reads a string.
#include <optional>
#include <string_view>

namespace qz {

// White space around the text is ignored; then an optional sign; then "inf", "infinity" or "nan"
// in any letter case, or a decimal number (digits, an optional ".", an optional exponent) with
// single underscores allowed between digits. The result is the nearest double (an infinity beyond
// the range), or nothing for any other text. Never fails otherwise.
std::optional<double> parse_float_text(std::string_view text);

}  // namespace qz
