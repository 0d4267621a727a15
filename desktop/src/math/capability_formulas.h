#pragma once
// The formula trees of a capability document ("math" of each capability, and the non-null
// entries of its "cond_math"), read straight from the document's JSON. For checks over every
// tree (tests, benchmarks); the interface reads the document through the data layer.
#include <string>
#include <vector>

#include "common/result.h"
#include "json/json.h"

namespace vornik {

struct CapabilityFormula {
  std::string key;        // capability key
  int condition = -1;     // index into "cond_math", or -1 for the capability's "math"
  const qz::json::Value* tree = nullptr;  // into the parsed document
};

struct CapabilityFormulas {
  qz::json::Value document;
  std::vector<CapabilityFormula> formulas;  // in document order
  size_t null_conditions = 0;               // "cond_math" entries that are null
};

// Reads the formula trees of a capability document text; an error when the text is not JSON or
// has no "caps" object. Records given as arrays take "math" and "cond_math" from positions 5 and 7.
qz::Result<CapabilityFormulas, std::string> read_capability_formulas(std::string_view text);

}  // namespace vornik
