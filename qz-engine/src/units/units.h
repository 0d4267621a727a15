#pragma once
// Unit texts: "kg*m/s^2", "km/h", "°C", "kWh", "1/min" read into a factor to SI units, an offset
// and a dimension.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "units/dimension.h"

namespace qz {

// A value v written in the unit is v * factor + offset in SI units.
struct ParsedUnit {
  DimensionVector dim;
  double factor = 1.0;
  double offset = 0.0;  // 273.15 for degrees Celsius, else 0
};

// One row of the unit table.
struct UnitEntry {
  std::array<int8_t, kDimensionCount> dim{};
  double factor = 1.0;
  bool prefixable = false;
};

// The table row of a name, matched byte for byte.
std::optional<UnitEntry> unit_by_name(std::string_view name);

// Reads a unit text (UTF-8, at most 60 characters after normalising and trimming). The errors:
// "empty or oversized unit", "not a unit: {}", "unknown unit: {}", "unbalanced parenthesis",
// "an offset unit cannot be combined with another unit", "an offset unit cannot be raised to a
// power".
Result<ParsedUnit, std::string> parse_quantity(std::string_view text);

}  // namespace qz
