#pragma once
// The value a SOLVED response's answer gives for one of its results, by the result's name.
#include <optional>
#include <string>

#include "json/json.h"

namespace ie::testing {

inline std::optional<double> answer_output(const qz::json::Value& r, const std::string& name) {
  const qz::json::Value* answer = r.find("answer");
  const qz::json::Value* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return std::nullopt;
  for (const qz::json::Value& row : values->items())
    if (row.is_array() && row.size() >= 2 && row.items()[0].is_string() && row.items()[0].text() == name &&
        row.items()[1].is_number())
      return row.items()[1].as_double();
  return std::nullopt;
}

}  // namespace ie::testing
