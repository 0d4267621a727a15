#pragma once
// Differential checks against Debian's python3: each case is a Python expression and the same
// computation on runtime values. A case agrees when both succeed with the same repr, or both fail
// (the runtime's messages are its own, so only the failure itself is compared).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pylib_oracle.h"
#include "rt_builders.h"

namespace qz::rtb {

struct OracleCase {
  std::string python;              // a Python expression
  std::function<PyResult()> ours;  // the same on runtime values
};

// Runs every case through python3 (skips the test when python3 is missing) and reports each case
// whose outcome differs.
inline void expect_agrees_with_python(const std::vector<OracleCase>& cases,
                                      const std::string& prelude = "") {
  std::string script = "from fractions import Fraction\n" + prelude + "\n";
  for (const OracleCase& c : cases)
    script += "try:\n    print('=' + repr(" + c.python + "))\nexcept Exception as e:\n    print('!')\n";
  auto lines = qz::testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    PyResult r = cases[i].ours();
    std::string ours = r.is_ok() ? "=" + py_repr(r.value()) : "!";
    EXPECT_EQ(ours, (*lines)[i]) << cases[i].python << "  (ours: " << show(r) << ")";
  }
}

}  // namespace qz::rtb
