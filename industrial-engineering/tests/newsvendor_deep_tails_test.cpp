// Property: the normal newsvendor holds 12 significant digits of z and Q at every tail its prices
// can give, (c - v) / (p - v) or (p - c) / (p - v) from 1e-1 down to 1e-632 (the smallest quotient
// of differences of doubles), far below the smallest double; and the normal quantile taken from the
// logarithm of a tail holds them from 1e-1 to 1e-4000. References by python3 in 60-digit decimals:
// ln of the exact tail, and z by Newton's method on ln Q(z) with Q from Laplace's continued
// fraction of Mills' ratio (from the Maclaurin series of erf for z below 3).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/common/normal_tail_quantile.h"
#include "procedures/inventory/inventory.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace newsvendor_deep_tails_test {

using namespace ie;
using namespace ie::testing;

namespace {

const char* kLogTailPython = R"PY(
getcontext().prec = 60
getcontext().Emin = -999999
getcontext().Emax = 999999
LN_ROOT_2PI = (2 * PI).sqrt().ln()

def lnQ_and_slope(z):
    # ln Q(z) and its derivative -phi(z) / Q(z).
    if z < 3:
        Q = 1 - Phi(z)
        return Q.ln(), -phi(z) / Q
    K = Decimal(0)
    for k in range(200 + int(20000 / (z * z)), 0, -1):
        K = k / (z + K)
    r = z + K
    return -(z * z) / 2 - LN_ROOT_2PI - r.ln(), -r

def upper_quantile_of_log(L):
    y = -2 * L
    z = (y - (2 * PI * y).ln()).sqrt() if y > 4 else Decimal(1)
    for _ in range(100):
        lnq, slope = lnQ_and_slope(z)
        step = (lnq - L) / slope
        z -= step
        if abs(step) < Decimal(10) ** -50:
            break
    return z

for line in sys.stdin:
    kind, *xs = line.split()
    if kind == 'log':
        # "log m k": the double nearest ln(m 10^-k), and z for that double's exact value.
        m, k = D(float(xs[0])), int(xs[1])
        L = float(m.ln() - k * Decimal(10).ln())
        print(repr(L), repr(float(upper_quantile_of_log(D(L)))))
        continue
    p, c, v, mu, sd = (Fraction(float(x)) for x in xs)
    lower = (p - c) / (p - v) <= Fraction(1, 2)
    top = (p - c) if lower else (c - v)
    L = D(top.numerator).ln() - D(top.denominator).ln() - (D((p - v).numerator).ln() - D((p - v).denominator).ln())
    z = upper_quantile_of_log(L)
    if lower:
        z = -z
    Q = D(mu) + z * D(sd)
    print(repr(float(z)), repr(float(Q)))
)PY";

struct Case {
  double p, c, v, mu, sd;
};

std::string line_of(const Case& k) {
  return "newsvendor " + exact_text(k.p) + " " + exact_text(k.c) + " " + exact_text(k.v) + " " + exact_text(k.mu) +
         " " + exact_text(k.sd);
}

double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

}  // namespace

TEST(NewsvendorDeepTails, TheQuantileOfALogTailHoldsItsDigitsDownTo1eMinus4000) {
  std::mt19937_64 rng(4000);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::vector<std::pair<double, int>> tails;
  for (int k : {1, 2, 3, 5, 10, 17, 30, 50, 100, 200, 300, 307, 308, 310, 320, 400, 500, 632, 700, 1000, 1500, 2000,
                3000, 3999})
    tails.push_back({mantissa(rng), k});
  std::uniform_int_distribution<int> exponent(1, 3999);
  for (int n = 0; n < 40; ++n) tails.push_back({mantissa(rng), exponent(rng)});
  std::string input;
  for (auto [m, k] : tails) input += "log " + exact_text(m) + " " + std::to_string(k) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kLogTailPython, input);
  ASSERT_TRUE(lines && lines->size() == tails.size());
  int wrong = 0;
  for (size_t i = 0; i < tails.size(); ++i) {
    std::istringstream in((*lines)[i]);
    double log_tail = 0, want = 0;
    in >> log_tail >> want;
    const std::optional<double> z = normal_upper_quantile_of_log(log_tail);
    if (!z || !holds_12_digits(*z, want)) {
      ++wrong;
      ADD_FAILURE() << "tail " << tails[i].first << "e-" << tails[i].second << ": z "
                    << (z ? exact_text(*z) : std::string("none")) << ", reference " << exact_text(want);
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << tails.size() << " tails";
}

TEST(NewsvendorDeepTails, ZAndOrderQuantityHoldTheirDigitsAtEveryTailThePricesCanGive) {
  std::mt19937_64 rng(632);
  std::uniform_real_distribution<double> unit(1.0, 10.0), fraction(0.1, 1.0);
  std::vector<Case> cases = {{1e300, 1e-10, 0, 1000, 100}, {1.7e308, 5e-324, 0, 1000, 100}};
  for (int e = 1; e <= 630; e += 3) {
    const double mu = 1000 * unit(rng), sd = 10 * unit(rng);
    // Upper tails: a price far above the cost.
    const double p = e <= 300 ? std::pow(10.0, e) * unit(rng) : 1.7e308 * fraction(rng);
    const double c = p * std::pow(10.0, -e) * unit(rng) / 10;
    if (c > 0 && c < p) cases.push_back({p, c, 0.0, mu, sd});
    // A salvage a few units in the last place below the cost, the price far above it.
    if (e >= 280) {
      const double cost = unit(rng);
      const double salvage = std::nextafter(std::nextafter(cost, 0.0), 0.0);
      cases.push_back({e <= 307 ? std::pow(10.0, e) * fraction(rng) : 1.7e308 * fraction(rng), cost, salvage, mu, sd});
    }
    // Lower tails: a price just above the cost, a salvage far below it, Q above zero.
    const double cost = std::pow(10.0, -(e % 300)) * unit(rng);
    const double price = cost * (1 + std::pow(10.0, -(e % 15) - 1) * unit(rng));
    const double salvage = -std::pow(10.0, std::min(e / 2, 307)) * unit(rng);
    if (price > cost && std::isfinite(salvage)) cases.push_back({price, cost, salvage, 100 * sd, sd});
  }
  std::string input;
  for (const Case& k : cases) input += line_of(k) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kLogTailPython, input);
  ASSERT_TRUE(lines && lines->size() == cases.size());
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& k = cases[i];
    std::istringstream in((*lines)[i]);
    double z = 0, q = 0;
    in >> z >> q;
    const qz::PyResult r = ie_newsvendor_normal(F(k.p), F(k.c), F(k.mu), F(k.sd), F(k.v));
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << line_of(k) << ": " << show(r);
      continue;
    }
    bool ok = true;
    for (auto [key, want] : {std::pair<const char*, double>{"z", z}, {"Q", q}}) {
      const double got = output(r.value(), key);
      if (!holds_12_digits(got, want)) {
        ok = false;
        ADD_FAILURE() << line_of(k) << ": " << key << " " << exact_text(got) << ", reference " << exact_text(want);
      }
    }
    wrong += !ok;
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " newsvendors at deep tails";
}

// Q beyond the largest double is refused with a message that names the inputs it comes from.
TEST(NewsvendorDeepTails, AnOrderQuantityBeyondTheDoublesIsRefusedNamingItsInputs) {
  const qz::PyResult r = ie_newsvendor_normal(F(1e300), F(1e-10), F(1e308), F(1e307), F(0.0));
  ASSERT_FALSE(r.is_ok());
  EXPECT_NE(show(r).find("mean_demand + z sd_demand"), std::string::npos) << show(r);
}

}  // namespace newsvendor_deep_tails_test
