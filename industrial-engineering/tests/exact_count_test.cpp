// Property: a whole count that is a ceiling of a value of the inputs is the ceiling of that value
// for the inputs as written, exact at every size, past 2^53 too (1e20 kanbans with a safety factor
// of 1e-19 are 100000000000000000010, where floats give 1e20). One row per count: generated
// requests of few significant digits (each written as its shortest text) against python3's exact
// fractions, and mpmath at 600 bits where the value holds the normal quantile z of a confidence
// (sample sizes); a count within the rounding tolerance above a whole number counts as that
// number, as everywhere, except that a positive need is never met by none (1e-10 of a container's
// load needs one container). QZ_EXACT_COUNT_SEED overrides the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "ie_test_util.h"
#include "lcg.h"
#include "python_reference.h"
#include "tally.h"
#include "test_seed.h"

using namespace ie::testing;

namespace {

// Each line: a count's name and its inputs; prints the tolerant ceiling of the exact rational.
const char* kExactCounts = R"PY(
import sys
from fractions import Fraction
from math import ceil
import mpmath
mpmath.mp.prec = 600
# A positive need is never met by none: at least one.
def tolerant_ceil(x):
    n = round(x)
    tolerance = min(Fraction(1, 10**9) * max(abs(x), 1), Fraction(1, 10**6))
    return max(1, n if abs(x - n) <= tolerance else ceil(x))
def real(q):
    return mpmath.mpf(q.numerator) / q.denominator
def tolerant_ceil_real(x):
    n = mpmath.nint(x)
    tolerance = min(mpmath.mpf(10)**-9 * max(abs(x), 1), mpmath.mpf(10)**-6)
    return max(1, int(n if abs(x - n) <= tolerance else mpmath.ceil(x)))
zs = {}
def z(c):
    # The confidence is the double it is read as, the z shown beside the size.
    if c not in zs:
        zs[c] = mpmath.sqrt(2) * mpmath.erfinv(real(Fraction(float(c))))
    return zs[c]
for line in sys.stdin:
    name, *v = line.split()
    v = [Fraction(t) for t in v]
    if name == "kanbans":
        d, l, c, a = v
        print(tolerant_ceil(d * l * (1 + a) / c))
    elif name == "takt_stations":
        available, demand, total = v
        print(tolerant_ceil(total / (available / demand)))
    elif name == "work_sampling":
        p, h, c = v
        print(tolerant_ceil_real(z(c)**2 * real(p * (1 - p) / h**2)))
    elif name == "time_study":
        m, s, h, c = v
        print(tolerant_ceil_real(z(c)**2 * real((s / (m * h))**2)))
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

// A share of 1 to 5 decimal places, above 0 and below 1.
std::string share(qz::testing::Lcg& g) {
  std::string out = "0.";
  const int places = 1 + static_cast<int>(g.next() * 5);
  for (int i = 1; i < places; ++i) out += static_cast<char>('0' + static_cast<int>(g.next() * 10));
  return out + static_cast<char>('1' + static_cast<int>(g.next() * 9));
}

// A confidence of the common ones, of nines up to 15 of them, or a small one: few, so that the
// reference takes each z once.
std::string confidence(qz::testing::Lcg& g) {
  static const std::vector<std::string> kConfidences = {
      "0.5",   "0.68",  "0.75",     "0.8",        "0.9",          "0.95",           "0.975",
      "0.99",  "0.995", "0.999",    "0.9999",     "0.999999",     "0.99999999",     "0.9999999999",
      "0.9999999999999", "0.999999999999999", "0.3", "0.1", "0.01", "1e-6", "1e-12", "1e-15"};
  return kConfidences[static_cast<size_t>(g.next() * static_cast<double>(kConfidences.size()))];
}

// A count of a capability: its key, its output, its inputs' names, and a draw of their values.
struct Count {
  std::string name, key, output;
  std::vector<std::string> inputs;
  std::function<std::vector<std::string>(qz::testing::Lcg&, int)> draw;
};

const std::vector<Count>& counts() {
  static const std::vector<Count> table = {
      // Demands far past 2^53, safety factors down to the last unit of them.
      {"kanbans", "ie_kanban_count", "kanbans", {"demand_rate", "lead_time", "container_size", "safety_factor"},
       [](qz::testing::Lcg& g, int i) {
         return std::vector<std::string>{decimal(g, 0, 24), decimal(g, -3, 3), decimal(g, -2, 4),
                                         i % 3 == 0 ? "0" : decimal(g, -22, -1)};
       }},
      // Demands far past 2^53 over short available times: cycles far below a unit of time.
      {"takt_stations", "ie_takt_time", "minimum_stations", {"available_time", "demand", "total_task_time"},
       [](qz::testing::Lcg& g, int) {
         return std::vector<std::string>{decimal(g, -3, 4), decimal(g, 0, 24), decimal(g, -3, 4)};
       }},
      // Accuracies far below a point: sizes past 2^53, each with a z of its own confidence.
      {"work_sampling", "ie_work_sampling_sample_size", "sample_size", {"proportion", "accuracy", "confidence"},
       [](qz::testing::Lcg& g, int) {
         return std::vector<std::string>{share(g), decimal(g, -40, -7), confidence(g)};
       }},
      {"time_study", "ie_time_study_sample_size", "sample_size", {"mean", "sd", "accuracy", "confidence"},
       [](qz::testing::Lcg& g, int) {
         return std::vector<std::string>{decimal(g, -3, 3), decimal(g, -3, 3), decimal(g, -20, -7), confidence(g)};
       }},
  };
  return table;
}

TEST(ExactCount, CeilingOfTheInputsAsWrittenAtEverySize) {
  const uint64_t seed = qz::testing::test_seed("QZ_EXACT_COUNT_SEED", 20261213);
  qz::testing::Lcg g{seed};
  struct Case {
    const Count* count;
    std::vector<std::string> values;
  };
  std::vector<Case> cases;
  for (const Count& c : counts())
    for (int i = 0; i < 300; ++i) cases.push_back({&c, c.draw(g, i)});
  std::string input;
  for (const Case& c : cases) {
    input += c.count->name;
    for (const std::string& v : c.values) input += " " + v;
    input += "\n";
  }
  std::optional<std::vector<std::string>> want = qz::testing::run_python(kExactCounts, input);
  ASSERT_TRUE(want.has_value());
  ASSERT_EQ(want->size(), cases.size());
  qz::testing::Tally tally(10);
  for (size_t i = 0; i < cases.size(); ++i) {
    if (!qz::walked_here(i, 3)) continue;
    const Case& c = cases[i];
    std::string inputs = "{";
    for (size_t k = 0; k < c.values.size(); ++k)
      inputs += (k ? ", \"" : "\"") + c.count->inputs[k] + "\": " + c.values[k];
    inputs += "}";
    qz::Answer a = solve_with(c.count->key, inputs);
    std::string got = a.outcome + " " + a.message;
    if (a.outcome == "SOLVED")
      for (const std::string& v : value_texts(a))
        if (v.rfind(c.count->output + "=", 0) == 0) got = v;
    const std::string expected = c.count->output + "=" + (*want)[i];
    tally(got == expected, c.count->key + " " + inputs + ": " + got + ", want " + expected + " (seed " +
                               std::to_string(seed) + ")");
  }
  tally.report("exact counts");
}

// A positive need within the rounding tolerance of nothing still needs one of its things: a
// container, a station, an observation, never 0 (each value here is positive and far below 1).
TEST(ExactCount, APositiveNeedCountsAtLeastOne) {
  struct Case {
    std::string key, inputs, output;
  };
  const std::vector<Case> cases = {
      {"ie_kanban_count", R"({"demand_rate": 1e-10, "lead_time": 1, "container_size": 1})", "kanbans"},
      {"ie_kanban_count", R"({"demand_rate": 3, "lead_time": 1e-300, "container_size": 1e300})", "kanbans"},
      {"ie_takt_time", R"({"available_time": 1, "demand": 1, "total_task_time": 1e-10})", "minimum_stations"},
      {"ie_line_efficiency", R"({"task_times": [1e-10, 3e-10], "cycle_time": 1, "stations": 1})", "minimum_stations"},
      {"ie_line_efficiency", R"({"task_times": [3, 1], "cycle_time": 9007199254740995, "stations": 1})",
       "minimum_stations"},
      {"ie_ranked_positional_weight", R"({"task_times": [1e-10, 2e-10], "precedence": [], "cycle_time": 1})",
       "minimum_stations"},
      {"ie_largest_candidate_rule", R"({"task_times": [1e-10, 2e-10], "precedence": [[1, 2]], "cycle_time": 1})",
       "minimum_stations"},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.5, "accuracy": 0.9, "confidence": 1e-6})", "sample_size"},
      {"ie_time_study_sample_size", R"({"mean": 10, "sd": 1e-5, "accuracy": 0.5, "confidence": 0.95})",
       "sample_size"},
  };
  qz::testing::Tally tally;
  for (const Case& c : cases) {
    qz::Answer a = solve_with(c.key, c.inputs);
    std::string got = a.outcome + " " + a.message;
    for (const std::string& v : value_texts(a))
      if (v.rfind(c.output + "=", 0) == 0) got = v;
    tally(got == c.output + "=1", c.key + " " + c.inputs + ": " + got);
  }
  tally.report("positive needs of less than one");
}

}  // namespace
