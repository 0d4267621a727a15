#pragma once

#include <algorithm>
#include <string_view>

namespace qz {

// Whether the text is one or more ASCII digits and nothing else.
inline bool all_digits(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace qz
