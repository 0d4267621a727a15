// Property: EOQ with planned backorders holds 12 significant digits of Q, the largest backorder,
// the largest inventory and the total cost at backorder-to-holding cost ratios from 1e-12 to 1e12,
// and at costs and demands anywhere in the float range where the answers fit. The largest
// inventory is Q B / (H + B), never Q minus the largest backorder, which cancels where B << H.
// References by python3 in 60-digit decimals of the exact fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/inventory/inventory.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace eoq_backorder_ratios_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "d s h b" prints "Q max_backorder max_inventory total_cost".
const std::string kBackorderReference = std::string(kExactFractionPython) + R"PY(
for line in sys.stdin:
    d, s, h, b = (Fraction(float(x)) for x in line.split())
    Q = D(2 * d * s / h * (h + b) / b).sqrt()
    print(*(repr(float(x)) for x in (Q, Q * D(h / (h + b)), Q * D(b / (h + b)), D(2 * d * s * h * b / (h + b)).sqrt())))
)PY";

struct Case {
  double d, s, h, b;
};

std::string line_of(const Case& c) {
  return exact_text(c.d) + " " + exact_text(c.s) + " " + exact_text(c.h) + " " + exact_text(c.b);
}

}  // namespace

TEST(EoqBackorderRatios, EveryOutputHoldsItsDigitsAtEveryCostRatioAndScale) {
  std::mt19937_64 rng(44);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::vector<Case> cases = {{1000, 50, 100, 0.0001}};
  for (int e = -24; e <= 24; ++e) {
    const double h = unit(rng);
    cases.push_back({1000 * unit(rng), 50 * unit(rng), h, h * unit(rng) * std::pow(10.0, e / 2.0)});
  }
  // Float-range inputs whose answers fit: each magnitude drawn from 1e-150 to 1e150.
  std::uniform_int_distribution<int> exponent(-150, 150);
  for (int k = 0; k < 120; ++k) {
    Case c{unit(rng) * std::pow(10.0, exponent(rng)), unit(rng) * std::pow(10.0, exponent(rng)),
           unit(rng) * std::pow(10.0, exponent(rng)), unit(rng) * std::pow(10.0, exponent(rng))};
    cases.push_back(c);
  }
  cases.push_back({1e300, 1e300, 1e300, 1e300});
  cases.push_back({1e-300, 1e-300, 1e300, 1e-300});
  cases.push_back({1.7e308, 1.7e308, 1.7e308, 1e-300});
  std::string input;
  for (const Case& c : cases) input += line_of(c) + "\n";
  auto lines = qz::testing::run_python(kBackorderReference, input);
  ASSERT_TRUE(lines && lines->size() == cases.size());
  const char* keys[] = {"Q", "max_backorder", "max_inventory", "total_cost"};
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::istringstream in((*lines)[i]);
    double want[4];
    for (double& w : want) in >> w;
    bool fits = true;
    for (double w : want) fits = fits && std::isfinite(w) && std::fabs(w) >= 0x1p-1022;
    if (!fits) continue;
    const qz::PyResult r = ie_eoq_backorders(F(c.d), F(c.s), F(c.h), F(c.b));
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << line_of(c) << ": " << show(r);
      continue;
    }
    bool ok = true;
    for (int k = 0; k < 4; ++k) {
      const double got = qz::py_float(qz::py_getitem(r.value(), S(keys[k])).value()).value();
      if (!holds_12_digits(got, want[k])) {
        ok = false;
        ADD_FAILURE() << line_of(c) << ": " << keys[k] << " " << exact_text(got) << ", reference " << exact_text(want[k]);
      }
    }
    wrong += !ok;
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " EOQs with backorders";
}

}  // namespace eoq_backorder_ratios_test
