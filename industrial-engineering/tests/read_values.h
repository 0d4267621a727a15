#pragma once
// Whether a value the reader placed is the value a question meant: numbers by value (an integer
// input reads 5 where 5.0 is meant), lists item by item, and choices in any letter case when
// `any_case` is asked for.
#include <cmath>

#include "ask/words.h"
#include "json/json.h"

namespace ie::testing {

inline bool same_value(const qz::json::Value& got, const qz::json::Value& meant, bool any_case = false) {
  if (got.is_number() && meant.is_number()) {
    const double a = *got.as_double(), b = *meant.as_double();
    return std::fabs(a - b) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
  }
  if (got.is_array() && meant.is_array()) {
    if (got.items().size() != meant.items().size()) return false;
    for (size_t i = 0; i < got.items().size(); ++i)
      if (!same_value(got.items()[i], meant.items()[i], any_case)) return false;
    return true;
  }
  if (any_case && got.is_string() && meant.is_string())
    return qz::ask::lower_text(got.text()) == qz::ask::lower_text(meant.text());
  return got == meant;
}

}  // namespace ie::testing
