#pragma once
// Whether the inputs a response read are the inputs meant: the same names, each the same value
// (numbers to a millionth of their size, lists item by item; a list the documented record writes
// as text is read as the list it writes).
#include <algorithm>
#include <cmath>

#include "json/json.h"

namespace ie::testing {

inline bool same_input_value(const qz::json::Value& got, const qz::json::Value& meant) {
  if (meant.is_string() && !meant.text().empty() && meant.text()[0] == '[') {
    auto parsed = qz::json::parse(meant.text());
    return parsed.is_ok() && same_input_value(got, parsed.value());
  }
  if (meant.is_array()) {
    if (!got.is_array() || got.size() != meant.size()) return false;
    for (size_t i = 0; i < meant.size(); ++i)
      if (!same_input_value(got.items()[i], meant.items()[i])) return false;
    return true;
  }
  if (meant.is_number()) {
    if (!got.is_number()) return false;
    const double g = *got.as_double(), m = *meant.as_double();
    return std::fabs(g - m) <= 1e-6 * std::fmax(1.0, std::fabs(m));
  }
  return got == meant;
}

inline bool same_inputs(const qz::json::Value* got, const qz::json::Value& meant) {
  if (!got || !got->is_object() || got->size() != meant.size()) return false;
  return std::all_of(meant.members().begin(), meant.members().end(), [&](const qz::json::Member& m) {
    const qz::json::Value* g = got->find(m.key);
    return g && same_input_value(*g, m.value);
  });
}

}  // namespace ie::testing
