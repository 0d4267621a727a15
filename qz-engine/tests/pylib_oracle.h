#pragma once
// The python3 reference of the library-module tests: a script's output lines, or a recorded
// failure when it does not run.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "python_reference.h"

namespace qz::testing {

inline std::optional<std::vector<std::string>> run_python_lines(const std::string& script) {
  return run_python(script);
}

// A double as C99 hex text, exact both ways (Python reads it with float.fromhex).
inline std::string hex_double(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

}  // namespace qz::testing
