#pragma once

#include <cmath>
#include <optional>

#include "json/json.h"

namespace qz {

// The JSON number as a finite double; nothing for any other value, or a number out of range.
inline std::optional<double> finite_number(const json::Value& v) {
  if (!v.is_number()) return std::nullopt;
  std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

}  // namespace qz
