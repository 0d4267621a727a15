// Property: the queues near saturation, at utilizations from 1 - 1e-3 to 1 - 1e-15, answer
// their measures to 12 significant digits, are refused only where the capacity does not
// exceed the arrival rate, and the Erlang C staffing picks the fewest
// servers meeting targets from 1e-9 to 1 - 1e-9. References by python3 in exact fractions of the
// doubles given (exp in 60-digit decimals).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/queueing/queueing.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace queue_saturation_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "mmc lam mu c", "mg1 lam es sd", "md1 lam mu" print "Lq Wq L" or "refused" (a capacity not
// above the arrival rate, compared exactly); "staff lam mu t target" prints "servers level", the
// level 1 - C(c, a) e^-(c mu - lam) t, or "near" where a level lies within 1e-8 of the target on
// the smaller side (the level, or 1 minus it; a decision within rounding, left out).
const char* kQueueReference = R"PY(
import math
def erlang_c(a, c):
    # Exact below 200 servers; above, the Erlang B recursion in 80-digit decimals (the sum's
    # fractions grow to tens of thousands of digits), C = B / ((1 - rho) + rho B).
    rho = a / c
    if c <= 200:
        total = sum(a**k / math.factorial(k) for k in range(c))
        last = a**c / math.factorial(c) / (1 - rho)
        return last / (total + last)
    ad, k, B = erlang_b.get(a, (D(a), 0, Decimal(1)))
    if k > c:
        k, B = 0, Decimal(1)
    for k in range(k + 1, c + 1):
        B = ad * B / (k + ad * B)
    erlang_b[a] = (ad, c, B)
    return B / (D(1 - rho) + D(rho) * B)

erlang_b = {}  # a -> (a, k, B(k, a)), the recursion carried on from the last count

def queue(line):
    kind, *xs = line.split()
    if kind == 'mmc':
        lam, mu, c = Fraction(float(xs[0])), Fraction(float(xs[1])), int(xs[2])
        if c * mu - lam <= 0:
            return 'refused'
        a, rho = lam / mu, lam / (c * mu)
        Lq = erlang_c(a, c) * rho / (1 - rho)
        return Lq, Lq / lam, Lq + a
    if kind in ('mg1', 'md1'):
        lam = Fraction(float(xs[0]))
        if kind == 'mg1':
            es, var = Fraction(float(xs[1])), Fraction(float(xs[2])) ** 2
            if 1 - lam * es <= 0:
                return 'refused'
        else:
            mu = Fraction(float(xs[1]))
            es, var = 1 / mu, 0
            if mu - lam <= 0:
                return 'refused'
        rho = lam * es
        Lq = lam * lam * (var + es * es) / (2 * (1 - rho))
        return Lq, Lq / lam, Lq + rho
    lam, mu, t, target = (Fraction(float(x)) for x in xs)
    a = lam / mu
    c = int(a) + 1
    while True:
        if c * mu - lam > 0:
            late = D(erlang_c(a, c)) * (-D(c * mu - lam) * D(t)).exp()
            # A decision within rounding is near either way: on the smaller side, within 1e-8.
            side, bound = (1 - late, D(target)) if target < Fraction(1, 2) else (late, 1 - D(target))
            if abs(side - bound) <= Decimal('1e-8') * bound:
                return 'near'
            if 1 - late >= D(target):
                return Decimal(c), 1 - late
        c += 1

def D(x):
    return Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fraction) else Decimal(x)

for line in sys.stdin:
    r = queue(line)
    print(r if isinstance(r, str) else ' '.join(repr(float(x)) for x in r))
)PY";

double output(const qz::PyValue& dict, const char* key) {
  return qz::py_float(qz::py_getitem(dict, S(key)).value()).value();
}

// Utilizations 1 - 10^(-e/2) for e = 6..30: from 1 - 1e-3 to 1 - 1e-15.
std::vector<double> utilizations() {
  std::vector<double> u;
  for (int e = 6; e <= 30; ++e) u.push_back(1.0 - std::pow(10.0, -e / 2.0));
  return u;
}

struct Request {
  std::string line;
  qz::PyResult (*solve)(const std::vector<double>&);
  std::vector<double> x;
  std::vector<const char*> keys;
};

// The failures among the requests against the reference, each reported; refusals must come with
// the stability text.
int failures(const std::vector<Request>& requests) {
  std::string input;
  for (const Request& r : requests) input += r.line + "\n";
  auto lines = qz::testing::run_python(std::string(kDecimalNormalPython) + kQueueReference, input);
  if (!lines || lines->size() != requests.size()) {
    ADD_FAILURE() << "no reference for every request";
    return static_cast<int>(requests.size());
  }
  int wrong = 0;
  for (size_t i = 0; i < requests.size(); ++i) {
    const Request& q = requests[i];
    const std::string& ref = (*lines)[i];
    if (ref == "near") continue;
    qz::PyResult r = q.solve(q.x);
    if (ref == "refused") {
      if (r.is_ok() || show(r).find("stable only if") == std::string::npos) {
        ++wrong;
        ADD_FAILURE() << q.line << ": unstable, answered " << show(r);
      }
      continue;
    }
    if (!r.is_ok()) {
      ++wrong;
      ADD_FAILURE() << q.line << ": " << show(r);
      continue;
    }
    std::istringstream in(ref);
    bool ok = true;
    for (const char* key : q.keys) {
      double want;
      in >> want;
      const double got = output(r.value(), key);
      if (!holds_12_digits(got, want)) {
        ok = false;
        ADD_FAILURE() << q.line << ": " << key << " " << exact_text(got) << ", reference " << exact_text(want);
      }
    }
    wrong += !ok;
  }
  return wrong;
}

}  // namespace

TEST(QueueSaturation, MeasuresHoldTwelveDigitsUpToTheCapacity) {
  std::vector<Request> requests;
  for (double u : utilizations()) {
    for (int c : {1, 2, 5, 50, 200})
      for (double mu : {1.0, 0.1, 7.3}) {
        const double lam = u * c * mu;
        requests.push_back({"mmc " + exact_text(lam) + " " + exact_text(mu) + " " + std::to_string(c),
                            [](const std::vector<double>& x) {
                              return ie_mmc_queue(F(x[0]), F(x[1]), I(static_cast<int64_t>(x[2])));
                            },
                            {lam, mu, double(c)},
                            {"Lq", "Wq", "L"}});
      }
    for (double es : {1.0, 0.37, 2.5})
      for (double sd : {0.0, 0.3 * es}) {
        const double lam = u / es;
        requests.push_back({"mg1 " + exact_text(lam) + " " + exact_text(es) + " " + exact_text(sd),
                            [](const std::vector<double>& x) { return ie_mg1_queue(F(x[0]), F(x[1]), F(x[2])); },
                            {lam, es, sd},
                            {"Lq", "Wq", "L"}});
      }
    for (double mu : {1.0, 0.1, 7.3}) {
      const double lam = u * mu;
      requests.push_back({"md1 " + exact_text(lam) + " " + exact_text(mu),
                          [](const std::vector<double>& x) { return ie_md1_queue(F(x[0]), F(x[1])); },
                          {lam, mu},
                          {"Lq", "Wq", "L"}});
    }
  }
  requests.push_back({"mmc 49.99999999999995 1 50",
                      [](const std::vector<double>& x) { return ie_mmc_queue(F(x[0]), F(x[1]), I(50)); },
                      {49.99999999999995, 1.0},
                      {"Lq", "Wq", "L"}});
  EXPECT_EQ(failures(requests), 0) << "of " << requests.size() << " queues near saturation";
}

TEST(QueueSaturation, StaffingMeetsEveryTargetWithTheFewestServers) {
  std::vector<Request> requests;
  for (double u : utilizations())
    for (int c : {1, 3, 20, 1000})
      for (double mu : {0.1, 1.0}) {
        const double lam = u * c * mu;
        // Target times at which the waiting-time exponent (c mu - lambda) t is near 1, and 0.
        for (double t : {0.0, 1.0 / ((1 - u) * c * mu)})
          for (double target : {1e-9, 0.05, 0.632122, 0.9, 1 - 1e-9}) {
            requests.push_back(
                {"staff " + exact_text(lam) + " " + exact_text(mu) + " " + exact_text(t) + " " + exact_text(target),
                 [](const std::vector<double>& x) {
                   return ie_erlang_c_staffing(F(x[0]), F(x[1]), F(x[2]), F(x[3]));
                 },
                 {lam, mu, t, target},
                 {"servers", "service_level"}});
          }
      }
  requests.push_back({"staff 0.29999999999 0.1 1e11 0.632122",
                      [](const std::vector<double>& x) { return ie_erlang_c_staffing(F(x[0]), F(x[1]), F(x[2]), F(x[3])); },
                      {0.29999999999, 0.1, 1e11, 0.632122},
                      {"servers", "service_level"}});
  EXPECT_EQ(failures(requests), 0) << "of " << requests.size() << " staffing requests";
}

}  // namespace queue_saturation_test
