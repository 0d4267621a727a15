#pragma once
// Explanation templates: texts with placeholders {in:x}, {out:x}, {val:x} and {unit:x} filled
// from an ExplainContext {"inputs": {...}, "outputs": {...}} whose entries are {value, unit}.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.h"

namespace qz {

// The filled text, or nothing when any placeholder cannot be filled.
std::optional<std::string> fill_explanation(std::string_view templ, const json::Value& context);

// The display text of a value, or nothing when it has none (null, or a list or object holding
// such a value).
std::optional<std::string> format_value(const json::Value& v);

struct Placeholder {
  std::string prefix;  // "in", "out", "val" or "unit"
  std::string name;
  size_t length = 0;  // bytes after the "{", up to and including the "}"
};

// The placeholder at the start of the text that follows a "{", or nothing.
std::optional<Placeholder> parse_placeholder(std::string_view rest);

}  // namespace qz
