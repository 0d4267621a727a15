// Property: the economic production quantity with a production rate from 1 + 1e-12 to 2 times the
// demand, and the EWMA limits with a smoothing constant from 1e-12 to 0.1 at samples 1 to 1000,
// hold 12 significant digits against python3 references (exact fractions, 80-digit decimals):
// 1 - D/P and 1 - (1 - lambda)^(2i) cancel where they are small; (P - D)/P and
// -expm1(2i log1p(-lambda)) do not.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/inventory/inventory.h"
#include "procedures/quality/quality.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

using namespace ie;
using namespace ie::testing;

namespace {

// "epq d p s h" prints "Q max_inventory total_cost"; "ewma target sigma lambda L i" prints
// "ucl sd_ewma".
const char* kRateReference = R"PY(
for line in sys.stdin:
    kind, *xs = line.split()
    if kind == 'epq':
        d, p, s, h = (Fraction(float(x)) for x in xs)
        f = 1 - d / p
        Q = D(2 * d * s / (h * f)).sqrt()
        print(repr(float(Q)), repr(float(Q * D(f))), repr(float(D(2 * d * s * h * f).sqrt())))
    else:
        mu0, sigma, lam, L = (D(float(x)) for x in xs[:4])
        i = int(xs[4])
        f = 1 - (1 - lam) ** (2 * i)
        sd = sigma * (lam / (2 - lam) * f).sqrt()
        print(repr(float(mu0 + L * sd)), repr(float(sd)))
)PY";

double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

struct Request {
  std::string line;
  std::vector<double> x;
};

}  // namespace

TEST(RateMargins, ProductionQuantityAndEwmaLimitsHoldTwelveDigits) {
  std::vector<Request> requests;
  for (double demand : {1200.0, 0.37, 5e6})
    for (int e = -24; e <= 0; ++e) {
      const double p = demand * (1.0 + std::pow(10.0, e / 2.0));
      if (p > demand) requests.push_back({"epq " + exact_text(demand) + " " + exact_text(p) + " 100 6", {demand, p}});
    }
  for (int e = -24; e <= -2; ++e)
    for (int i : {1, 2, 10, 1000}) {
      const double lambda = std::pow(10.0, e / 2.0);
      requests.push_back({"ewma 0 1.3 " + exact_text(lambda) + " 3 " + std::to_string(i), {lambda, double(i)}});
    }
  std::string input;
  for (const Request& r : requests) input += r.line + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kRateReference, input);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), requests.size());
  int wrong = 0;
  for (size_t k = 0; k < requests.size(); ++k) {
    const Request& q = requests[k];
    const bool epq = q.line.rfind("epq", 0) == 0;
    qz::PyResult r = epq ? ie_epq(F(q.x[0]), F(q.x[1]), F(100), F(6))
                         : ie_ewma_limits(F(0), F(1.3), F(q.x[0]), F(3), I(static_cast<int64_t>(q.x[1])));
    std::vector<const char*> keys = epq ? std::vector<const char*>{"Q", "max_inventory", "total_cost"}
                                        : std::vector<const char*>{"ucl", "sd_ewma"};
    std::istringstream in((*lines)[k]);
    bool ok = r.is_ok();
    for (const char* key : keys) {
      double want;
      in >> want;
      const double got = r.is_ok() ? output(r.value(), key) : NAN;
      if (!holds_12_digits(got, want)) {
        ok = false;
        ADD_FAILURE() << q.line << ": " << key << " " << exact_text(got) << ", reference " << exact_text(want) << " "
                      << show(r);
      }
    }
    wrong += !ok;
  }
  EXPECT_EQ(wrong, 0) << "of " << requests.size() << " production rates and smoothing constants";
}
