#pragma once
// Typed text as the interface reads it: white space (space, tab, line breaks, vertical tab, form
// feed) around a question or a value carries no meaning.
#include <string_view>

namespace vornik {

inline constexpr std::string_view kTypedSpace = " \t\r\n\v\f";

inline bool is_blank(std::string_view s) { return s.find_first_not_of(kTypedSpace) == std::string_view::npos; }

inline std::string_view trim(std::string_view s) {
  const size_t b = s.find_first_not_of(kTypedSpace);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kTypedSpace) - b + 1);
}

}  // namespace vornik
