// Property: the (R, Q) reorder point for a target fill rate answers wherever sigma L(z) =
// (1 - beta) Q has a root z with a reorder point of at least 0, from z = -1000 to z = 30, to 12
// significant digits against python3 (the loss function in 80-digit decimals, Newton's method on ln L);
// it is refused only for a negative reorder point or a fill rate of 1.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/inventory/inventory.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace fill_rate_reach_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "mu sd q beta" prints "z R".
const char* kFillRateReference = R"PY(
# Beyond 40 the tail terms are below 1e-340 of the rest: left out, which also spares the series
# their thousands of digits.
def upper(z):
    return Decimal(1) if z < -40 else Phi(-z)
def L(z):
    if z < 0:
        return -z + (L(-z) if z > -40 else 0)
    return phi(z) - z * upper(z)
for line in sys.stdin:
    mu, sd, q, beta = (Fraction(float(x)) for x in line.split())
    t = D((1 - beta) * q / sd)
    # Starts: -t on the left (L(z) ~ -z); in the right tail where phi(z) = t, as L(z) < phi(z).
    z = -t if t > 2 else Decimal(0) if t > Decimal('0.3') else (2 * (1 / (t * (2 * PI).sqrt())).ln()).sqrt()
    for _ in range(200):
        # Newton's method on ln L(z) = ln t, whose curve is nearly a parabola in either tail.
        Lz = L(z)
        step = (Lz.ln() - t.ln()) * Lz / upper(z)
        z += step
        if abs(step) < Decimal(10) ** -40 * (1 + abs(z)):
            break
    print(repr(float(z)), repr(float(D(mu) + z * D(sd))))
)PY";

// The standard normal loss function, for the inputs only.
double loss(double z) {
  if (z < 0) return -z + loss(-z);
  return std::exp(-z * z / 2) / std::sqrt(2 * M_PI) - z * 0.5 * std::erfc(z / std::sqrt(2.0));
}

struct Case {
  double mu, sd, q, beta;
};

std::string line_of(const Case& c) {
  return exact_text(c.mu) + " " + exact_text(c.sd) + " " + exact_text(c.q) + " " + exact_text(c.beta);
}

}  // namespace

TEST(FillRateReach, EveryRootWithAReorderPointIsFound) {
  std::vector<Case> cases = {{100, 1, 500, 0.98}};
  for (double z : {-1000.0, -120.0, -30.0, -10.0, -8.5, -8.0, -3.0, 0.0, 2.0, 7.9, 8.3, 12.0, 20.0, 30.0})
    for (double q : {500.0, 37.0, 1e6})
      for (double beta : {0.98, 0.5}) {
        const double sd = (1 - beta) * q / loss(z);
        cases.push_back({q, sd, q, beta});
      }
  std::string input;
  for (const Case& c : cases) input += line_of(c) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kFillRateReference, input);
  ASSERT_TRUE(lines && lines->size() == cases.size());
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::istringstream in((*lines)[i]);
    double z, reorder;
    in >> z >> reorder;
    if (reorder < 0) continue;
    const qz::PyResult r = ie_rq_fill_rate(F(c.mu), F(c.sd), F(c.q), F(c.beta));
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << line_of(c) << ": z " << z << ", answered " << show(r);
      continue;
    }
    const double got_z = qz::py_float(qz::py_getitem(r.value(), S("z")).value()).value();
    const double got_r = qz::py_float(qz::py_getitem(r.value(), S("reorder_point")).value()).value();
    // z is a shift in standard deviations: near 0 its digits are absolute (the rounding of
    // (1 - beta) Q / sigma alone moves it by 1e-16).
    const bool z_holds = holds_12_digits(got_z, z) || std::fabs(got_z - z) <= 1e-13;
    if (!z_holds || !holds_12_digits(got_r, reorder)) {
      ++wrong;
      ADD_FAILURE() << line_of(c) << ": z " << exact_text(got_z) << " R " << exact_text(got_r) << ", reference "
                    << exact_text(z) << " " << exact_text(reorder);
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " fill-rate targets";
}

}  // namespace fill_rate_reach_test
