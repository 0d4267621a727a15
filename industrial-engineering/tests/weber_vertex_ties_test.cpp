// Property: the Weber vertex test decides as the exact comparison |g_i| <= w_i does, g_i the pull
// of the other loads at demand point i, for loads 0 to 4 units in the last place on either side of
// the double nearest |g_i| (python3, 60-digit decimals of the doubles given): a point optimal by
// an exact margin of 0 ulps is the answer, one short of its pull by an ulp is not optimal.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "ie_test_util.h"
#include "procedures/location/location.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "python_reference.h"

namespace weber_vertex_ties_test {

using namespace ie;
using namespace ie::testing;

namespace {

// "x.. y.. w.. i": prints the double nearest |g_i| (with w_i ignored), then for each load w given
// on the next line whether |g_i| <= w exactly.
const char* kPullReference = R"PY(
import sys
from decimal import Decimal, getcontext
from fractions import Fraction
getcontext().prec = 60
def D(v):
    f = Fraction(float(v))
    return Decimal(f.numerator) / Decimal(f.denominator)
for line in sys.stdin:
    xs, ys, ws, i, loads = line.split()
    x, y, w = ([D(v) for v in t.split(',')] for t in (xs, ys, ws))
    i = int(i)
    gx = gy = Decimal(0)
    for j in range(len(x)):
        if j != i:
            d = ((x[i] - x[j]) ** 2 + (y[i] - y[j]) ** 2).sqrt()
            gx += w[j] * (x[i] - x[j]) / d
            gy += w[j] * (y[i] - y[j]) / d
    g = (gx * gx + gy * gy).sqrt()
    print(repr(float(g)), ' '.join('1' if g <= D(v) else '0' for v in loads.split(',')))
)PY";

double step(double v, int k) {
  for (; k > 0; --k) v = std::nextafter(v, INFINITY);
  for (; k < 0; ++k) v = std::nextafter(v, 0.0);
  return v;
}

}  // namespace

TEST(WeberVertexTies, TheVertexTestFollowsTheExactComparisonAtTheLastBits) {
  std::mt19937_64 rng(50);
  std::uniform_real_distribution<double> coordinate(-100, 100), load(0.1, 5);
  struct Problem {
    std::vector<double> x, y, w;
    size_t i;
  };
  std::vector<Problem> problems = {{{33.753, -62.534, 97.337}, {-30.457, -33.834, -34.162}, {3.674231948870601, 0.8, 4.47}, 0}};
  for (int k = 0; k < 60; ++k) {
    const size_t n = 3 + k % 8;
    Problem p;
    for (size_t j = 0; j < n; ++j) {
      p.x.push_back(std::round(coordinate(rng) * 1000) / 1000);
      p.y.push_back(std::round(coordinate(rng) * 1000) / 1000);
      p.w.push_back(std::round(load(rng) * 100) / 100);
    }
    p.i = k % n;
    problems.push_back(p);
  }
  // First the pulls, then the loads around them.
  std::string input;
  for (const Problem& p : problems)
    input += exact_list(p.x) + " " + exact_list(p.y) + " " + exact_list(p.w) + " " + std::to_string(p.i) + " 1\n";
  auto pulls = qz::testing::run_python(kPullReference, input);
  ASSERT_TRUE(pulls && pulls->size() == problems.size());
  std::vector<std::vector<double>> loads(problems.size());
  input.clear();
  for (size_t k = 0; k < problems.size(); ++k) {
    const double g = std::stod((*pulls)[k].substr(0, (*pulls)[k].find(' ')));
    for (int u = -4; u <= 4; ++u) loads[k].push_back(step(g, u));
    const Problem& p = problems[k];
    input += exact_list(p.x) + " " + exact_list(p.y) + " " + exact_list(p.w) + " " + std::to_string(p.i) + " " +
             exact_list(loads[k]) + "\n";
  }
  auto decisions = qz::testing::run_python(kPullReference, input);
  ASSERT_TRUE(decisions && decisions->size() == problems.size());
  int wrong = 0, tried = 0;
  for (size_t k = 0; k < problems.size(); ++k) {
    std::istringstream in((*decisions)[k]);
    std::string g;
    in >> g;
    for (double wi : loads[k]) {
      int optimal = 0;
      in >> optimal;
      Problem p = problems[k];
      p.w[p.i] = wi;
      ++tried;
      auto decided = weber_point_optimal(FL(p.x), FL(p.y), FL(p.w), static_cast<int64_t>(p.i));
      ASSERT_TRUE(decided.is_ok());
      bool ok = decided.value() == (optimal == 1);
      if (ok && optimal) {
        // The whole procedure answers with the point itself.
        const qz::PyResult r = ie_weber_location(FL(p.x), FL(p.y), FL(p.w));
        ok = r.is_ok() && qz::py_float(qz::py_getitem(r.value(), S("x")).value()).value() == p.x[p.i] &&
             qz::py_float(qz::py_getitem(r.value(), S("y")).value()).value() == p.y[p.i];
      }
      if (!ok) {
        ++wrong;
        ADD_FAILURE() << exact_list(p.x) << " " << exact_list(p.y) << " " << exact_list(p.w) << " point " << p.i
                      << ": |g| " << g << (optimal ? " <= " : " > ") << exact_text(wi) << ", decided otherwise";
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << tried << " vertex tests at the last bits";
}

}  // namespace weber_vertex_ties_test
