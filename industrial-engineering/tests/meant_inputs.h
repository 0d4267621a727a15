#pragma once
// What a reading placed against what a question meant: the inputs filled with a value the question
// does not give them, and whether every meant input holds its value.
#include <string>

#include "json/json.h"
#include "read_values.h"

namespace ie::testing {

// The inputs of `got` filled otherwise than `meant` says, each written "name = value (meant ...);";
// empty when there is none.
inline std::string filled_otherwise(const qz::json::Value& got, const qz::json::Value& meant) {
  std::string wrong;
  for (const auto& [symbol, value] : got.members()) {
    const qz::json::Value* m = meant.find(symbol);
    if (!m) wrong += " " + symbol + " = " + qz::json::write(value) + " (no value meant);";
    else if (!same_value(value, *m, true))
      wrong += " " + symbol + " = " + qz::json::write(value) + " (meant " + qz::json::write(*m) + ");";
  }
  return wrong;
}

// Whether every input `meant` names holds its value in `got` (none read counts as not placed).
inline bool every_meant_placed(const qz::json::Value* got, const qz::json::Value& meant) {
  if (!got) return false;
  for (const auto& [symbol, value] : meant.members()) {
    const qz::json::Value* placed = got->find(symbol);
    if (!placed || !same_value(*placed, value, true)) return false;
  }
  return true;
}

}  // namespace ie::testing
