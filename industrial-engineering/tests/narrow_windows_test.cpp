// Property: a probability inside specification limits holds 12 significant digits for every
// window, from 1e-17 to 1 standard deviation wide, in the body and the tails, and the yield of a
// DPO just below 1 does too, against python3 references (exact fractions of the doubles given,
// the normal distribution in 80-digit decimals). Two cumulative values of nearly equal limits
// cancel; the window's own probability does not.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/common/numeric.h"
#include "procedures/quality/quality.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace narrow_windows_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "window mean sd lsl usl" prints P(lsl < X < usl); "beta L d" prints Phi(L - d) - Phi(-L - d); "dpo defects units opportunities" prints the
// yield 1 - D / (U O) and the sigma level Phi^-1(yield) + 1.5, or "refused" for a DPO not below 1.
const char* kWindowReference = R"PY(
for line in sys.stdin:
    kind, *xs = line.split()
    if kind == 'beta':
        L, d = (D(float(x)) for x in xs)
        print(repr(float(Phi(L - d) - Phi(-L - d))))
    elif kind == 'window':
        mean, sd, lsl, usl = (D(float(x)) for x in xs)
        print(repr(float(Phi((usl - mean) / sd) - Phi((lsl - mean) / sd))))
    else:
        d, u, o = (Fraction(float(x)) for x in xs)
        y = 1 - d / (u * o)
        if y <= 0:
            print('refused')
        else:
            print(repr(float(y)), repr(float(Phi_inv(y) + Decimal('1.5'))))
)PY";

// Neither the lookup nor the conversion is checked here, so the result must be a successful one
// that holds the key. The callers test is_ok() first and put NAN in place of a refused solve.
double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

// Half-decade widths from 1e-17 to 1 (in standard deviations).
std::vector<double> widths() {
  std::vector<double> w;
  // Dividing by 2.0 gives the half decades: e = -33 is 10^-16.5, about 3.2e-17. An integer
  // division would repeat whole decades instead. The loop yields 35 widths, the last exactly 1.
  for (int e = -34; e <= 0; ++e) w.push_back(std::pow(10.0, e / 2.0));
  return w;
}

}  // namespace

// All windows go to a single python run, one line each, and its answers are matched to the cases
// by position. A miss is reported without stopping the loop, so one run shows each failing window
// and then the total.
TEST(NarrowWindows, YieldInsideLimitsHoldsTwelveDigitsAtEveryWidth) {
  struct Window {
    double mean, sd, lsl, usl;
  };
  std::vector<Window> cases;
  for (double mean : {10.0, -3.2, 1e4})
    for (double sd : {1.0, 0.37, 250.0})
      for (double centre : {-12.0, -6.0, -2.5, -1.0, -0.3, 0.0, 0.7, 1.0, 3.0, 8.0})
        for (double w : widths()) {
          // Centre and width are in standard deviations: mean 10, sd 1, centre 0 and width 1 give
          // the limits 9.5 and 10.5. The reference is computed from these rounded limits, not from
          // the nominal width, so rounding here does not disturb the comparison.
          const double lsl = mean + (centre - w / 2) * sd, usl = mean + (centre + w / 2) * sd;
          // Rounding can make the two limits equal. Near 10 neighbouring doubles lie about 1.8e-15
          // apart, so a width of 1e-17 leaves both limits at 10, and such a window is dropped.
          if (lsl < usl) cases.push_back({mean, sd, lsl, usl});
        }
  cases.push_back({10.0, 1.0, 9.9999999999999, 10.0000000000001});
  std::string input;
  for (const Window& c : cases)
    input += "window " + exact_text(c.mean) + " " + exact_text(c.sd) + " " + exact_text(c.lsl) + " " +
             exact_text(c.usl) + "\n";
  // The reference script uses D, Phi and Phi_inv without defining them, so the normal
  // distribution's code has to come before it.
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kWindowReference, input);
  ASSERT_TRUE(lines.has_value());
  // Fatal, because the loop below indexes the answers by case; a script that stopped early would
  // otherwise be read past its last line.
  ASSERT_EQ(lines->size(), cases.size());
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Window& c = cases[i];
    const double want = std::stod((*lines)[i]);
    qz::PyResult r = ie_fraction_nonconforming(F(c.mean), F(c.sd), F(c.lsl), F(c.usl));
    const double got = r.is_ok() ? output(r.value(), "yield") : NAN;
    if (!holds_12_digits(got, want)) {
      ++wrong;
      ADD_FAILURE() << "mean " << exact_text(c.mean) << " sd " << exact_text(c.sd) << " lsl " << exact_text(c.lsl)
                    << " usl " << exact_text(c.usl) << ": yield " << exact_text(got) << ", reference "
                    << exact_text(want) << " " << show(r);
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " windows";
}

// Counts are built backwards from a wanted yield, so that the DPO comes close to 1 and the yield
// is what remains after cancellation. Where the exact yield is not positive the procedure has to
// refuse, as the reference does; elsewhere both the yield and the sigma level must hold 12 digits.
TEST(NarrowWindows, YieldOfOpportunitiesHoldsTwelveDigitsAsItNearsZero) {
  struct Count {
    double defects, units, opportunities;
  };
  std::vector<Count> cases;
  for (double units : {149.7995106088852, 1000.0, 3.3})
    for (double opportunities : {2.5, 1.0, 7.0})
      for (double y : widths()) {
        // Of the widths this drops only 1, which would mean no defects at all; the next one down
        // is about 0.32.
        if (y >= 0.5) continue;
        // With 1000 units, 2.5 opportunities and y = 0.1 the defects are 2250, a DPO of 0.9. Below
        // about 5.5e-17, 1 - y rounds to 1: 1000 units with 1 opportunity then have 1000 defects,
        // which the reference refuses.
        cases.push_back({units * opportunities * (1 - y), units, opportunities});
      }
  // The product of units and opportunities exceeds these defects by only about 2.2e-10, which
  // leaves a yield near 6e-13.
  cases.push_back({374.4987765219895, 149.7995106088852, 2.5});
  std::string input;
  for (const Count& c : cases)
    input += "dpo " + exact_text(c.defects) + " " + exact_text(c.units) + " " + exact_text(c.opportunities) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kWindowReference, input);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), cases.size());
  int wrong = 0, refused = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Count& c = cases[i];
    qz::PyResult r = ie_dpmo_sigma_level(F(c.defects), F(c.units), F(c.opportunities));
    const std::string case_text = "defects " + exact_text(c.defects) + " units " + exact_text(c.units) +
                                  " opportunities " + exact_text(c.opportunities);
    if ((*lines)[i] == "refused") {
      ++refused;
      if (r.is_ok()) {
        ++wrong;
        ADD_FAILURE() << case_text << ": a DPO of 1 or more answered";
      }
      // A refused line holds no numbers, so it must not reach the parsing below.
      continue;
    }
    std::istringstream ref((*lines)[i]);
    double yield, sigma_level;
    ref >> yield >> sigma_level;
    const double got_yield = r.is_ok() ? output(r.value(), "yield") : NAN;
    const double got_level = r.is_ok() ? output(r.value(), "sigma_level") : NAN;
    if (!holds_12_digits(got_yield, yield) || !holds_12_digits(got_level, sigma_level)) {
      ++wrong;
      ADD_FAILURE() << case_text << ": yield " << exact_text(got_yield) << " sigma level " << exact_text(got_level)
                    << ", reference " << exact_text(yield) << " " << exact_text(sigma_level) << " " << show(r);
    }
  }
  // Keeps the test from passing on refusals alone: of the 307 cases fewer than 76 may be refused.
  EXPECT_LT(refused, static_cast<int>(cases.size()) / 4) << "the generated counts should mostly be admitted";
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " yields";
}

TEST(NarrowWindows, ChartLimitsHoldBetaToTwelveDigitsAtEveryWidth) {
  struct Chart {
    double shift;
    int64_t n;
    double limit;
  };
  std::vector<Chart> cases;
  // The shift of the mean in standard errors is shift times the root of n, so 0.5 with n = 4 gives
  // 1, and 9 with n = 4 gives 18, far out in the tail. Both sizes are perfect squares, so the root
  // is exact and the reference receives the shift without rounding.
  for (double shift : {0.0, 0.5, 2.0, 9.0})
    for (int64_t n : {1, 4})
      for (double L : widths()) cases.push_back({shift, n, L});
  std::string input;
  for (const Chart& c : cases)
    input += "beta " + exact_text(c.limit) + " " + exact_text(c.shift * std::sqrt(double(c.n))) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kWindowReference, input);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), cases.size());
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Chart& c = cases[i];
    const double want = std::stod((*lines)[i]);
    qz::PyResult r = ie_arl_shewhart(F(c.shift), I(c.n), F(c.limit));
    const double got = r.is_ok() ? output(r.value(), "beta") : NAN;
    if (!holds_12_digits(got, want)) {
      ++wrong;
      ADD_FAILURE() << "shift " << exact_text(c.shift) << " n " << c.n << " L " << exact_text(c.limit) << ": beta "
                    << exact_text(got) << ", reference " << exact_text(want) << " " << show(r);
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " chart limits";
}

}  // namespace narrow_windows_test
