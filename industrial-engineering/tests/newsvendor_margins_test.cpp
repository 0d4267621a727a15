// Property: every newsvendor's expected profit, sales and leftover hold 12 significant digits
// for every margin, from a price one part in 10^12 above the cost to twice the cost, against
// references computed by python3 in exact fractions (uniform, discrete), 80-digit decimals (normal,
// Poisson). A thin margin is where p S + v L - c Q cancels; (p - c) S - (c - v) L does not.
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

namespace newsvendor_margins_test {

using namespace ie;
using namespace ie::testing;

namespace {

// The python3 reference: one request per line, "model price cost salvage a b" (uniform: low and
// high; normal: mean and sd; poisson: mean), or "discrete price cost salvage d1,d2,.. w1,w2,..";
// it prints "Q sales leftover profit" (Q as the model defines it, the best order quantity), or
// "tie" where a cumulative probability lies within 1e-12 of the critical ratio on the smaller of
// the two sides (F against CR, or 1 - F against 1 - CR).
const char* kNewsvendorReference = R"PY(
def newsvendor(line):
    model, *rest = line.split()
    p, c, v = (Fraction(float(x)) for x in rest[:3])
    CR = (p - c) / (p - v)
    def tie(cum):
        side = min(CR, 1 - CR)
        return abs(cum - CR) <= Fraction(1, 10**12) * side
    if model == 'uniform':
        a, b = Fraction(float(rest[3])), Fraction(float(rest[4]))
        Q = a + CR * (b - a)
        L = (Q - a) ** 2 / (2 * (b - a))
        S = Q - L
        return Q, S, L, p * S + v * L - c * Q
    if model == 'normal':
        mu, sigma = D(float(rest[3])), D(float(rest[4]))
        z = Phi_inv(CR)
        cr = Decimal(CR.numerator) / Decimal(CR.denominator)
        L = sigma * (phi(z) + z * cr)
        S = mu - sigma * (phi(z) - z * (1 - cr))
        Q = mu + z * sigma
        return Q, S, L, D(p) * S + D(v) * L - D(c) * Q
    if model == 'poisson':
        mu = D(float(rest[3]))
        pk, k, cum, pmf = (-mu).exp(), 0, Decimal(0), []
        crd = Decimal(CR.numerator) / Decimal(CR.denominator)
        while True:
            pmf.append(pk)
            cum += pk
            if tie(Fraction(cum)):
                return None
            if cum > crd:
                break
            k += 1
            pk = pk * mu / k
        Q = k
        L = sum((Q - j) * pmf[j] for j in range(Q))
        S = Q - L
        return Decimal(Q), S, L, D(p) * S + D(v) * L - D(c) * Q
    demands = [Fraction(float(x)) for x in rest[3].split(',')]
    weights = [Fraction(float(x)) for x in rest[4].split(',')]
    cum = Fraction(0)
    for i, (d, w) in enumerate(zip(demands, weights)):
        cum += w
        if tie(cum) and i + 1 < len(demands):
            return None
        if cum > CR or i + 1 == len(demands):
            Q = d
            break
    S = sum(w * min(d, Q) for d, w in zip(demands, weights))
    return Q, S, Q - S, p * S + v * (Q - S) - c * Q

for line in sys.stdin:
    r = newsvendor(line)
    print('tie' if r is None else ' '.join(repr(float(x)) for x in r))
)PY";

const char* kTie = "two order quantities are equally good (the cumulative probability equals the critical ratio)";

struct Case {
  std::string model;
  double price, cost, salvage;
  std::vector<double> a, b;  // the demand's parameters (a list each for the discrete table)
};

std::string join(const std::vector<double>& xs) {
  std::string s;
  for (double x : xs) s += (s.empty() ? "" : ",") + exact_text(x);
  return s;
}

std::string request_line(const Case& c) {
  std::string line = c.model + " " + exact_text(c.price) + " " + exact_text(c.cost) + " " + exact_text(c.salvage);
  if (c.model == "discrete") return line + " " + join(c.a) + " " + join(c.b);
  line += " " + exact_text(c.a[0]);
  if (c.model != "poisson") line += " " + exact_text(c.b[0]);
  return line;
}

qz::PyResult solve(const Case& c) {
  if (c.model == "uniform") return ie_newsvendor_uniform(F(c.price), F(c.cost), F(c.a[0]), F(c.b[0]), F(c.salvage));
  if (c.model == "normal") return ie_newsvendor_normal(F(c.price), F(c.cost), F(c.a[0]), F(c.b[0]), F(c.salvage));
  if (c.model == "poisson") return ie_newsvendor_poisson(F(c.price), F(c.cost), F(c.a[0]), F(c.salvage));
  return ie_newsvendor_discrete(F(c.price), F(c.cost), FL(c.a), FL(c.b), F(c.salvage));
}

// Prices from cost (1 + 1e-12) to 2 cost, at every half decade of the margin, for each demand model.
std::vector<Case> thin_margin_cases() {
  struct Demand {
    std::string model;
    std::vector<double> a, b;
  };
  const std::vector<Demand> demands = {
      {"uniform", {100}, {300}},     {"uniform", {0}, {1000}},         {"normal", {1000}, {100}},
      {"normal", {500}, {20}},       {"poisson", {499.5}, {}},         {"poisson", {12}, {}},
      {"poisson", {3.7}, {}},        {"poisson", {0.05}, {}},
      {"discrete", {20, 30, 40, 50}, {0.2, 0.3, 0.3, 0.2}},
      {"discrete", {0, 100, 200, 300}, {0.1, 0.25, 0.5, 0.15}},
  };
  const double costs[] = {1.0, 9.99999, 0.37, 123.4};
  std::vector<Case> cases;
  for (const Demand& d : demands)
    for (double cost : costs)
      for (double salvage : {0.0, 0.5 * cost, -0.25 * cost})
        for (int e = -24; e <= 0; ++e) {
          const double price = cost * (1.0 + std::pow(10.0, e / 2.0));
          if (!(price > cost)) continue;
          cases.push_back({d.model, price, cost, salvage, d.a, d.b});
        }
  return cases;
}

// Prices 1e3 to 1e15 times the cost: critical ratios from 1 - 1e-3 to 1 - 1e-15, where the
// order is decided on the upper tail against 1 - CR.
std::vector<Case> high_ratio_cases() {
  std::vector<Case> cases;
  for (double mean : {0.05, 3.7, 12.0, 36.0, 120.0, 499.5})
    for (double cost : {1.0, 0.37})
      for (int e = 12; e <= 60; ++e) cases.push_back({"poisson", cost * std::pow(10.0, e / 4.0), cost, 0.0, {mean}, {}});
  cases.push_back({"poisson", 224938155299.94385, 1.0, 0.0, {12.0}, {}});
  return cases;
}

double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

// The failures of the cases against the python3 reference, each reported.
int failures(const std::vector<Case>& cases) {
  std::string input;
  for (const Case& c : cases) input += request_line(c) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kNewsvendorReference, input);
  if (!lines || lines->size() != cases.size()) {
    ADD_FAILURE() << "no reference for every case";
    return static_cast<int>(cases.size());
  }
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    qz::PyResult r = solve(c);
    if ((*lines)[i] == "tie") {
      if (show(r) != "!Value(\"" + std::string(kTie) + "\")") {
        ++wrong;
        ADD_FAILURE() << request_line(c) << ": a tie, answered " << show(r);
      }
      continue;
    }
    std::istringstream ref((*lines)[i]);
    double q, sales, leftover, profit;
    ref >> q >> sales >> leftover >> profit;
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << request_line(c) << ": " << show(r);
      continue;
    }
    struct Check {
      const char* key;
      double want;
    };
    std::vector<Check> checks = {{"expected_profit", profit}, {"expected_sales", sales}};
    if (c.model != "discrete") checks.push_back({"expected_leftover", leftover});
    bool ok = true;
    for (const Check& k : checks) {
      const double got = output(r.value(), k.key);
      if (!holds_12_digits(got, k.want)) {
        ok = false;
        ADD_FAILURE() << request_line(c) << ": " << k.key << " " << exact_text(got) << ", reference "
                      << exact_text(k.want);
      }
    }
    const double got_q = output(r.value(), "Q");
    if (!holds_12_digits(got_q, q)) {
      ok = false;
      ADD_FAILURE() << request_line(c) << ": Q " << exact_text(got_q) << ", reference " << exact_text(q);
    }
    wrong += !ok;
  }
  return wrong;
}

}  // namespace

TEST(NewsvendorMargins, ProfitSalesAndLeftoverHoldTwelveDigitsAtEveryMargin) {
  const std::vector<Case> cases = thin_margin_cases();
  EXPECT_EQ(failures(cases), 0) << "of " << cases.size() << " thin-margin cases";
}

TEST(NewsvendorMargins, PoissonOrderIsDecidedOnTheUpperTailNearARatioOfOne) {
  const std::vector<Case> cases = high_ratio_cases();
  EXPECT_EQ(failures(cases), 0) << "of " << cases.size() << " critical ratios near 1";
}

}  // namespace newsvendor_margins_test
