#pragma once
// Demand points for the location tests: written as a solve request's inputs, and drawn from a
// fixed pseudo-random sequence so that every run tests the same configurations.
#include <cstdint>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "lcg.h"

namespace ie::testing {

inline std::string list_of(const std::vector<double>& xs) {
  std::string s = "[";
  for (size_t i = 0; i < xs.size(); ++i) s += (i ? ", " : "") + qz::py_repr(F(xs[i]));
  return s + "]";
}

inline std::string xyw_inputs(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<double>& w) {
  return R"({"x": )" + list_of(x) + R"(, "y": )" + list_of(y) + R"(, "weights": )" + list_of(w) + "}";
}

using qz::testing::Lcg;

}  // namespace ie::testing
