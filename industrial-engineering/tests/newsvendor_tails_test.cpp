// Property: the normal and uniform newsvendors hold 12 significant digits of z and Q at critical
// ratios whose tail, CR or 1 - CR, lies anywhere from 1e-1 to 1e-17, and answer wherever the order
// quantity exists: z from the exact tail (c - v) / (p - v) on the upper side, never from 1 minus a
// ratio that has rounded to 1. References by python3 in exact fractions and 80-digit decimals.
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

namespace newsvendor_tails_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "normal p c v mu sigma" prints "z Q" (or "negative" where Q < 0); "uniform p c v a b" prints "Q".
const char* kTailReference = R"PY(
for line in sys.stdin:
    kind, *xs = line.split()
    p, c, v, a, b = (Fraction(float(x)) for x in xs)
    CR = (p - c) / (p - v)
    if kind == 'uniform':
        print(repr(float(a + CR * (b - a))))
        continue
    z = -Phi_inv(1 - CR) if CR > Fraction(1, 2) else Phi_inv(CR)
    Q = D(a) + z * D(b)
    print('negative' if Q < 0 else repr(float(z)) + ' ' + repr(float(Q)))
)PY";

struct Case {
  std::string kind;
  double p, c, v, a, b;
};

std::string line_of(const Case& k) {
  return k.kind + " " + exact_text(k.p) + " " + exact_text(k.c) + " " + exact_text(k.v) + " " + exact_text(k.a) + " " +
         exact_text(k.b);
}

double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

}  // namespace

TEST(NewsvendorTails, ZAndOrderQuantityHoldTheirDigitsAtEveryTail) {
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::vector<Case> cases;
  // The far tails: a price 1e13 times the cost, a salvage 1e-10 below the cost.
  cases.push_back({"normal", 1e13, 10, 0, 1000, 100});
  cases.push_back({"normal", 1e7, 1, 0.9999999999, 1000, 200});
  for (int e = 1; e <= 17; ++e) {
    for (int k = 0; k < 4; ++k) {
      const double tail = unit(rng) * std::pow(10.0, -e - 1);
      const double cost = unit(rng);
      const double mean = 1000 * unit(rng), sd = 10 * unit(rng);
      // Upper tails: a price far above the cost, or a salvage just below it.
      const double high_price = cost / tail;
      const double near_salvage = cost - tail * 50 * cost;
      // Lower tails: a price just above the cost.
      const double thin_price = cost * (1 + tail);
      for (const char* kind : {"normal", "uniform"}) {
        const double a = std::string(kind) == "normal" ? mean : 10 * cost;
        const double b = std::string(kind) == "normal" ? sd : a + mean;
        cases.push_back({kind, high_price, cost, 0.0, a, b});
        if (near_salvage < cost) cases.push_back({kind, 50 * cost, cost, near_salvage, a, b});
        if (thin_price > cost) cases.push_back({kind, thin_price, cost, -cost, a, b});
      }
    }
  }
  std::string input;
  for (const Case& k : cases) input += line_of(k) + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kTailReference, input);
  ASSERT_TRUE(lines && lines->size() == cases.size());
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& k = cases[i];
    const std::string& ref = (*lines)[i];
    const qz::PyResult r = k.kind == "normal" ? ie_newsvendor_normal(F(k.p), F(k.c), F(k.a), F(k.b), F(k.v))
                                              : ie_newsvendor_uniform(F(k.p), F(k.c), F(k.a), F(k.b), F(k.v));
    if (ref == "negative") {
      if (r.is_ok() || show(r).find("too low") == std::string::npos) {
        ++wrong;
        ADD_FAILURE() << line_of(k) << ": Q below zero, answered " << show(r);
      }
      continue;
    }
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << line_of(k) << ": " << show(r);
      continue;
    }
    std::istringstream in(ref);
    std::vector<std::pair<const char*, double>> checks;
    double z, q;
    if (k.kind == "normal") {
      in >> z >> q;
      checks = {{"z", z}, {"Q", q}};
    } else {
      in >> q;
      checks = {{"Q", q}};
    }
    bool ok = true;
    for (auto [key, want] : checks) {
      const double got = output(r.value(), key);
      if (!holds_12_digits(got, want)) {
        ok = false;
        ADD_FAILURE() << line_of(k) << ": " << key << " " << exact_text(got) << ", reference " << exact_text(want);
      }
    }
    wrong += !ok;
  }
  EXPECT_EQ(wrong, 0) << "of " << cases.size() << " newsvendors at thin tails";
}

// Finite prices whose difference overflows still have a critical ratio (here 0.5) and an order.
TEST(NewsvendorTails, PricesTooFarApartForTheirDifferenceAreAnswered) {
  // Demand small enough for the expected profit, about the price times the sales, to fit.
  const char* requests[][2] = {
      {"ie_newsvendor_uniform", R"({"price": 1.7e308, "cost": 1, "low": 0, "high": 0.002, "salvage": -1.7e308})"},
      {"ie_newsvendor_normal", R"({"price": 1.7e308, "cost": 1, "mean_demand": 0.002, "sd_demand": 0.0001, "salvage": -1.7e308})"},
      {"ie_newsvendor_poisson", R"({"price": 1.7e308, "cost": 1, "mean_demand": 0.001, "salvage": -1.7e308})"},
      {"ie_newsvendor_discrete",
       R"({"price": 1.7e308, "cost": 1, "demands": [0.001, 0.002], "probabilities": [0.3, 0.7], "salvage": -1.7e308})"},
  };
  for (auto& [key, inputs] : requests) {
    qz::Answer a = solve_with(key, inputs);
    ASSERT_EQ(a.outcome, "SOLVED") << key << " " << a.message;
    bool has_ratio = false;
    for (const std::string& v : value_texts(a)) has_ratio = has_ratio || v == "critical_ratio=0.5";
    EXPECT_TRUE(has_ratio) << key;
  }
}

}  // namespace newsvendor_tails_test
