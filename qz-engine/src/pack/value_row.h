#pragma once
// One output of a solved capability as the Answer lists it. It belongs with the native contract
// because a native procedure's run wrapper makes these rows itself, so its outputs reach the
// Answer without being copied into another form.
#include <string>

#include "json/json.h"

namespace qz {

// Its symbol, its JSON value as the procedure produced it, and its unit text ("" for a plain
// number; the engine fills it from the declared output's kind).
struct ValueRow {
  std::string name;
  json::Value value;
  std::string unit;
  bool operator==(const ValueRow&) const = default;
};

}  // namespace qz
