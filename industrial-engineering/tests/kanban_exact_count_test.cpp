// Property: the number of kanbans is the ceiling of d L (1 + alpha) / C for the inputs as written,
// exact at every size, past 2^53 too (1e20 with a safety factor of 1e-19 needs
// 100000000000000000010, where floats give 1e20). Generated requests of few significant digits
// (each written as its shortest text) against python3's exact fractions; a count within the
// rounding tolerance above a whole number counts as that number, as everywhere.
// QZ_KANBAN_SEED overrides the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "ie_test_util.h"
#include "lcg.h"
#include "python_reference.h"
#include "tally.h"

using namespace ie::testing;

namespace {

const char* kExactKanbans = R"PY(
import sys
from fractions import Fraction
from math import ceil, floor
for line in sys.stdin:
    d, l, c, a = (Fraction(t) for t in line.split())
    x = d * l * (1 + a) / c
    n = round(x)
    tolerance = min(Fraction(1, 10**9) * max(abs(x), 1), Fraction(1, 10**6))
    print(n if abs(x - n) <= tolerance else ceil(x))
)PY";

// A decimal of 1 to 6 significant digits at a power of ten from lo to hi: its shortest text is
// the number as written.
std::string decimal(qz::testing::Lcg& g, int lo, int hi) {
  const int digits = 1 + static_cast<int>(g.next() * 6);
  long long m = 1 + static_cast<long long>(g.next() * 9);
  for (int i = 1; i < digits; ++i) m = m * 10 + static_cast<long long>(g.next() * 10);
  const int e = lo + static_cast<int>(g.next() * (hi - lo + 1));
  return std::to_string(m) + "e" + std::to_string(e);
}

TEST(KanbanExactCount, CeilingOfTheInputsAsWrittenAtEverySize) {
  const char* env = std::getenv("QZ_KANBAN_SEED");
  const uint64_t seed = env ? std::strtoull(env, nullptr, 10) : 20261213;
  qz::testing::Lcg g{seed};
  std::vector<std::vector<std::string>> cases;
  for (int i = 0; i < 300; ++i) {
    // Demands far past 2^53, safety factors down to the last unit of them.
    cases.push_back({decimal(g, 0, 24), decimal(g, -3, 3), decimal(g, -2, 4), i % 3 == 0 ? "0" : decimal(g, -22, -1)});
  }
  std::string input;
  for (const auto& c : cases) input += c[0] + " " + c[1] + " " + c[2] + " " + c[3] + "\n";
  std::optional<std::vector<std::string>> want = qz::testing::run_python(kExactKanbans, input);
  ASSERT_TRUE(want.has_value());
  ASSERT_EQ(want->size(), cases.size());
  qz::testing::Tally tally(10);
  for (size_t i = 0; i < cases.size(); ++i) {
    if (!qz::walked_here(i, 3)) continue;
    const auto& c = cases[i];
    const std::string inputs = R"({"demand_rate": )" + c[0] + R"(, "lead_time": )" + c[1] + R"(, "container_size": )" +
                               c[2] + R"(, "safety_factor": )" + c[3] + "}";
    qz::Answer a = solve_with("ie_kanban_count", inputs);
    const std::string got = a.outcome == "SOLVED" ? value_texts(a)[0] : a.outcome + " " + a.message;
    tally(got == "kanbans=" + (*want)[i], inputs + ": " + got + ", want " + (*want)[i] + " (seed " + std::to_string(seed) + ")");
  }
  tally.report("kanban counts");
}

}  // namespace
