// Property: the linear trend and the regression forecast hold 12 significant digits of their
// slope, intercept, forecast (and r, r^2 and the standard error of the regression) for data at
// offsets from 1 to 1e15 and drivers spread over 1e-150 to 1e150, against python3 in exact
// fractions of the doubles given. At an offset of 1e12 the slope of 1 between consecutive values
// is 1e-12 of the values themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/forecasting/forecasting.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace line_offsets_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "trend h y1,y2,..." prints "slope intercept forecast"; "reg xnew x1,.. y1,.." prints
// "slope intercept forecast r r_squared standard_error".
const std::string kLineReference = std::string(kExactFractionPython) + R"PY(
def fl(q):
    return repr(float(q)) if not isinstance(q, Decimal) else repr(float(q))
def line(xs, ys):
    n = len(xs)
    xb, yb = sum(xs) / n, sum(ys) / n
    sxx = sum((x - xb) ** 2 for x in xs)
    syy = sum((y - yb) ** 2 for y in ys)
    sxy = sum((x - xb) * (y - yb) for x, y in zip(xs, ys))
    b = sxy / sxx
    return b, yb - b * xb, sxx, syy, sxy
for text in sys.stdin:
    kind, first, *lists = text.split()
    if kind == 'trend':
        ys = [Fraction(float(v)) for v in lists[0].split(',')]
        xs = [Fraction(t) for t in range(1, len(ys) + 1)]
        b, a, *_ = line(xs, ys)
        print(fl(b), fl(a), fl(a + b * (len(ys) + int(first))))
    else:
        xs = [Fraction(float(v)) for v in lists[0].split(',')]
        ys = [Fraction(float(v)) for v in lists[1].split(',')]
        b, a, sxx, syy, sxy = line(xs, ys)
        r2 = sxy * sxy / (sxx * syy)
        r = D(r2).sqrt() * (1 if sxy > 0 else -1)
        sse = syy - sxy * sxy / sxx
        se = D(sse / (len(xs) - 2)).sqrt()
        print(fl(b), fl(a), fl(a + b * Fraction(float(first))), fl(r), fl(r2), fl(se))
)PY";

struct Case {
  bool trend;
  double first;  // the horizon of a trend, the new x of a regression
  std::vector<double> x, y;
  bool spread_check;  // whether the standard error is held (not for exact lines of rounded data)
};

std::string line_of(const Case& c) {
  if (c.trend) return "trend " + std::to_string(static_cast<int>(c.first)) + " " + exact_list(c.y);
  return "reg " + exact_text(c.first) + " " + exact_list(c.x) + " " + exact_list(c.y);
}

double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

}  // namespace

TEST(LineOffsets, TrendAndRegressionHoldTheirDigitsAtEveryOffsetAndSpread) {
  std::mt19937_64 rng(12);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> count(2, 40);
  std::vector<Case> cases;
  cases.push_back({true, 1, {}, {1000000000000, 1000000000001, 1000000000002, 1000000000003}, false});
  for (int e = 0; e <= 15; ++e) {
    const double offset = std::pow(10.0, e);
    for (int k = 0; k < 4; ++k) {
      const int n = count(rng);
      const double slope = k == 0 ? 1.0 : (unit(rng) - 0.5) * 20;
      const double noise = k < 2 ? 0.0 : unit(rng) * 5;
      std::vector<double> t, y, x;
      for (int i = 1; i <= n; ++i) {
        y.push_back(std::round(offset + slope * i + noise * (unit(rng) - 0.5)));
        x.push_back(offset + i + std::round(unit(rng) * 100) / 8);
      }
      cases.push_back({true, double(1 + k * 7), {}, y, false});
      if (n >= 3) {
        std::vector<double> yr;
        for (int i = 0; i < n; ++i) yr.push_back(offset * 3 + slope * (x[i] - offset) + noise * (unit(rng) - 0.5));
        cases.push_back({false, offset + n + 5, x, yr, noise > 0});
      }
    }
  }
  // Drivers spread over 1e-150 to 1e150, demand linear in them (rounded).
  for (int k = 0; k < 6; ++k) {
    std::vector<double> x, y;
    for (int i = 0; i < 30; ++i) {
      x.push_back((1 + unit(rng)) * std::pow(10.0, std::floor(unit(rng) * 300) - 150));
      y.push_back(3 * x.back() + 50000);
    }
    cases.push_back({false, 1e10, x, y, false});
  }
  std::string input;
  for (const Case& c : cases) input += line_of(c) + "\n";
  auto lines = qz::testing::run_python(kLineReference, input);
  ASSERT_TRUE(lines && lines->size() == cases.size());
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const qz::PyResult r = c.trend ? ie_linear_trend_forecast(FL(c.y), I(static_cast<int64_t>(c.first)))
                                   : ie_regression_forecast(FL(c.x), FL(c.y), F(c.first));
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << line_of(c).substr(0, 300) << ": " << show(r);
      continue;
    }
    std::vector<const char*> keys = {"slope", "intercept", "forecast"};
    if (!c.trend) keys.insert(keys.end(), {"r", "r_squared", "standard_error"});
    std::istringstream in((*lines)[i]);
    bool ok = true;
    for (const char* key : keys) {
      double want;
      in >> want;
      if (std::string(key) == "standard_error" && !c.spread_check) continue;
      const double got = output(r.value(), key);
      if (!holds_12_digits(got, want)) {
        ok = false;
        ADD_FAILURE() << line_of(c).substr(0, 300) << ": " << key << " " << exact_text(got) << ", reference "
                      << exact_text(want);
      }
    }
    wrong += !ok;
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " lines";
}

}  // namespace line_offsets_test
