// Property: every queue decides its stability by the exact comparison of the arrival rate with the
// capacity (lambda < c mu, or lambda E[S] < 1), so M/M/1, M/M/c, M/D/1 and M/G/1 agree with each
// other and with exact fractions at 0 to 4 units in the last place below and above the capacity;
// where stable, their Lq holds 12 significant digits against python3 in exact fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/queueing/queueing.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

using namespace ie;
using namespace ie::testing;

namespace {

// "kind lam x c" with x the service rate (mmc, md1) or the mean service time (mg1, sd 0): prints
// "unstable" or Lq in exact fractions.
const char* kStabilityReference = R"PY(
import sys, math
from fractions import Fraction
def erlang_c(a, c):
    rho = a / c
    total = sum(a**k / math.factorial(k) for k in range(c))
    last = a**c / math.factorial(c) / (1 - rho)
    return last / (total + last)
for line in sys.stdin:
    kind, lam, x, c = line.split()
    written = lambda v: Fraction(repr(float(v)))
    lam_w, x_w = written(lam), written(x)
    lam, x, c = Fraction(float(lam)), Fraction(float(x)), int(c)
    # Stable only where the doubles and the decimals they write both say so.
    if kind == 'mg1':
        es = x
        stable = lam * es < 1 and lam_w * x_w < 1
    else:
        es = 1 / x
        stable = lam < c * x and lam_w < c * x_w
    if not stable:
        print('unstable')
        continue
    rho = lam * es / c
    if kind == 'mmc':
        Lq = erlang_c(lam * es, c) * rho / (1 - rho)
    else:
        Lq = lam * lam * es * es / (2 * (1 - rho))
    print(repr(float(Lq)))
)PY";

struct Queue {
  std::string kind;
  double lam, x;
  int c;
};

qz::PyResult solve(const Queue& q) {
  if (q.kind == "mm1") return ie_mm1_queue(F(q.lam), F(q.x));
  if (q.kind == "mmc") return ie_mmc_queue(F(q.lam), F(q.x), I(q.c));
  if (q.kind == "md1") return ie_md1_queue(F(q.lam), F(q.x));
  return ie_mg1_queue(F(q.lam), F(q.x), F(0.0));
}

std::string line_of(const Queue& q) {
  const std::string kind = q.kind == "mm1" ? "mmc" : q.kind;
  return kind + " " + exact_text(q.lam) + " " + exact_text(q.x) + " " + std::to_string(q.c);
}

double step(double v, int k) {
  for (; k > 0; --k) v = std::nextafter(v, INFINITY);
  for (; k < 0; ++k) v = std::nextafter(v, 0.0);
  return v;
}

}  // namespace

TEST(QueueStability, EveryQueueDecidesByTheExactComparisonAtTheLastBits) {
  std::mt19937_64 rng(50);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<Queue> queues;
  // Capacities at whole, tenth and hundredth rates on one to fifty servers, then generated ones.
  // 0.1 on 3 servers and 0.04 on 29: capacities whose doubles exceed the arrival rate the user
  // wrote equal to them (0.3, 1.16).
  std::vector<std::pair<double, int>> capacities = {{1.0, 1}, {1.0, 3}, {0.1, 1}, {7.3, 2}, {1.0, 50}, {0.1, 3}, {0.04, 29}};
  for (int k = 0; k < 40; ++k) capacities.push_back({std::ldexp(mantissa(rng), exponent(rng)), 1 + k % 7});
  // Arrival rates a user writes equal to the capacity.
  queues.push_back({"mmc", 0.3, 0.1, 3});
  queues.push_back({"mmc", 1.16, 0.04, 29});
  queues.push_back({"mmc", 0.7, 0.1, 7});
  queues.push_back({"mg1", 0.3, 1.0 / 0.3, 1});
  for (auto [mu, c] : capacities) {
    const double capacity = c * mu;
    for (int k = -4; k <= 4; ++k) {
      const double lam = step(capacity, k);
      queues.push_back({"mmc", lam, mu, c});
      if (c == 1) {
        queues.push_back({"mm1", lam, mu, 1});
        queues.push_back({"md1", lam, mu, 1});
        // The mean service time 1/mu as its own double: the comparison is then lambda E[S] < 1.
        queues.push_back({"mg1", lam, 1.0 / mu, 1});
      }
    }
    // M/G/1 at its own capacity: mean service times 0 to 4 units in the last place off 1/lambda.
    if (c == 1)
      for (int k = -4; k <= 4; ++k) queues.push_back({"mg1", mu, step(1.0 / mu, k), 1});
  }
  std::string input;
  for (const Queue& q : queues) input += line_of(q) + "\n";
  auto lines = qz::testing::run_python(kStabilityReference, input);
  ASSERT_TRUE(lines && lines->size() == queues.size());
  int wrong = 0;
  for (size_t i = 0; i < queues.size(); ++i) {
    const Queue& q = queues[i];
    const qz::PyResult r = solve(q);
    const std::string& ref = (*lines)[i];
    if (ref == "unstable") {
      if (r.is_ok() || show(r).find("stable only if") == std::string::npos) {
        ++wrong;
        ADD_FAILURE() << q.kind << " " << line_of(q) << ": unstable, answered " << show(r);
      }
      continue;
    }
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << q.kind << " " << line_of(q) << ": stable, answered " << show(r);
      continue;
    }
    const double got = qz::py_float(qz::py_getitem(r.value(), S("Lq")).value()).value();
    const double want = std::stod(ref);
    if (!holds_12_digits(got, want)) {
      ++wrong;
      ADD_FAILURE() << q.kind << " " << line_of(q) << ": Lq " << exact_text(got) << ", reference " << ref;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << queues.size() << " queues at their capacity";
}
