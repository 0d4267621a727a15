// Property: capabilities given inputs anywhere in the float range answer wherever their true
// results fit in a double, to 12 significant digits, against python3 in exact fractions: the
// centre of gravity, the weighted moving average, the linear trend and Taguchi's Cpm with one
// input near 1.797e308 or 1e155 and the rest ordinary, or every input drawn from 1e-300 to 1e300.
// Sums of products and squares that overflow (or vanish) on the way are scaled, not given up on.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/forecasting/forecasting.h"
#include "procedures/location/location.h"
#include "procedures/quality/quality.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace float_range_answers_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "cog x.. y.. w..", "wma a.. w..", "trend y..", "cpm usl lsl mean sd target": each prints its
// outputs (cog: x y; wma: forecast; trend: slope intercept forecast; cpm: cpm cp tau), "nan" for
// one that does not fit in a double.
const std::string kRangeReference = std::string(kExactFractionPython) + R"PY(
def fl(q):
    try:
        return repr(float(q))
    except OverflowError:
        return 'nan'
def nums(t):
    return [Fraction(float(v)) for v in t.split(',')]
for text in sys.stdin:
    kind, *rest = text.split()
    if kind == 'cog':
        x, y, w = (nums(t) for t in rest)
        W = sum(w)
        print(fl(sum(a * b for a, b in zip(x, w)) / W), fl(sum(a * b for a, b in zip(y, w)) / W))
    elif kind == 'wma':
        a, w = nums(rest[0]), nums(rest[1])
        a = a[len(a) - len(w):]
        print(fl(sum(p * q for p, q in zip(a, w)) / sum(w)))
    elif kind == 'trend':
        y = nums(rest[0])
        n = len(y)
        tb, yb = Fraction(n + 1, 2), sum(y) / n
        b = sum((t - tb) * (v - yb) for t, v in zip(range(1, n + 1), y)) / sum((t - tb) ** 2 for t in range(1, n + 1))
        a = yb - b * tb
        print(fl(b), fl(a), fl(a + b * (n + 1)))
    else:
        usl, lsl, mean, sd, target = (Fraction(float(v)) for v in rest)
        tau = D(sd * sd + (mean - target) ** 2).sqrt()
        print(fl(D(usl - lsl) / (6 * tau)), fl((usl - lsl) / (6 * sd)), fl(tau))
)PY";

struct Case {
  std::string kind;
  std::vector<std::vector<double>> lists;
};

std::string line_of(const Case& c) {
  std::string s = c.kind;
  for (const auto& l : c.lists) s += " " + exact_list(l);
  return s;
}

qz::PyResult solve(const Case& c) {
  const auto& l = c.lists;
  if (c.kind == "cog") return ie_center_of_gravity(FL(l[0]), FL(l[1]), FL(l[2]));
  if (c.kind == "wma") return ie_weighted_moving_average(FL(l[0]), FL(l[1]));
  if (c.kind == "trend") return ie_linear_trend_forecast(FL(l[0]), I(1));
  return ie_cpm_taguchi(F(l[0][0]), F(l[1][0]), F(l[2][0]), F(l[3][0]), F(l[4][0]));
}

std::vector<const char*> keys_of(const std::string& kind) {
  if (kind == "cog") return {"x", "y"};
  if (kind == "wma") return {"forecast"};
  if (kind == "trend") return {"slope", "intercept", "forecast"};
  return {"cpm", "cp", "tau"};
}

}  // namespace

TEST(FloatRangeAnswers, EveryAnswerThatFitsIsGiven) {
  std::mt19937_64 rng(308);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 299);
  std::uniform_int_distribution<int> small(-3, 3);
  auto wide = [&] { return unit(rng) * std::pow(10.0, exponent(rng)); };
  auto ordinary = [&] { return unit(rng) * std::pow(10.0, small(rng)); };
  std::vector<Case> cases = {
      {"cog", {{1.797e308, 0, 0}, {1, 2, 3}, {1, 1, 1}}},
      {"wma", {{1.797e308, 0, 0}, {1, 1, 1}}},
      {"wma", {{0, 1.797e308, 0}, {1, 2, 3}}},
      {"trend", {{1.797e308, 0, 0}}},
      {"cpm", {{10.6}, {9.4}, {1e155}, {0.1}, {10}}},
  };
  for (int k = 0; k < 40; ++k) {
    const int n = 3 + k % 5;
    std::vector<double> x, y, w, big;
    for (int i = 0; i < n; ++i) {
      x.push_back(ordinary() * (k % 2 ? 1 : -1));
      y.push_back(ordinary());
      w.push_back(ordinary());
    }
    // One extreme value among ordinary ones, then every value wide.
    std::vector<double> x1 = x, y1 = y;
    x1[k % n] = (k % 3 == 0 ? 1.797e308 : 1e307 * unit(rng)) * (k % 2 ? 1 : -1);
    cases.push_back({"cog", {x1, y, w}});
    cases.push_back({"wma", {x1, w}});
    cases.push_back({"trend", {x1}});
    std::vector<double> xw, yw, ww;
    for (int i = 0; i < n; ++i) xw.push_back(wide()), yw.push_back(wide()), ww.push_back(wide());
    cases.push_back({"cog", {xw, yw, ww}});
    cases.push_back({"wma", {xw, ww}});
    cases.push_back({"trend", {xw}});
    const double lsl = ordinary(), usl = lsl + ordinary();
    cases.push_back({"cpm", {{usl}, {lsl}, {wide()}, {wide()}, {(lsl + usl) / 2}}});
    cases.push_back({"cpm", {{1e308}, {-1e308}, {wide()}, {ordinary()}, {0}}});
  }
  std::string input;
  for (const Case& c : cases) input += line_of(c) + "\n";
  auto lines = qz::testing::run_python(kRangeReference, input);
  ASSERT_TRUE(lines && lines->size() == cases.size());
  int wrong = 0, answered = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::istringstream in((*lines)[i]);
    std::vector<double> want;
    bool fits = true;
    for (size_t k = 0; k < keys_of(c.kind).size(); ++k) {
      std::string t;
      in >> t;
      want.push_back(std::stod(t));
      // A result below the normal range keeps fewer digits than 12: such cases are left out.
      fits = fits && std::isfinite(want.back()) && (want.back() == 0 || std::fabs(want.back()) >= 0x1p-1022);
    }
    if (!fits) continue;
    ++answered;
    const qz::PyResult r = solve(c);
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << line_of(c) << ": " << show(r);
      continue;
    }
    bool ok = true;
    for (size_t k = 0; k < want.size(); ++k) {
      const double got = qz::py_float(qz::py_getitem(r.value(), S(keys_of(c.kind)[k])).value()).value();
      if (!holds_12_digits(got, want[k])) {
        ok = false;
        ADD_FAILURE() << line_of(c) << ": " << keys_of(c.kind)[k] << " " << exact_text(got) << ", reference "
                      << exact_text(want[k]);
      }
    }
    wrong += !ok;
  }
  EXPECT_EQ(wrong, 0) << "of " << answered << " requests whose answers fit";
}

}  // namespace float_range_answers_test
