#pragma once
// Texts written one after another with a separator between each two (Python's sep.join(parts)).
#include <string>
#include <string_view>
#include <vector>

namespace qz {

inline std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

}  // namespace qz
