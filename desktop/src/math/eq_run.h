#pragma once
// A capability's formula written as styled text runs, read left to right without spaces between
// runs: a superscript or subscript run marks the run before it ("Q" then "BE" as a subscript).
#include <cstdint>
#include <string>

namespace vornik {

struct EqRun {
  std::string text;
  uint8_t style = 0;  // 0 plain, 1 superscript, 2 subscript; any other is drawn plain
};

}  // namespace vornik
