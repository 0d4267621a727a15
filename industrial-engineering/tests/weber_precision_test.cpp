// The Weber location's answer against the optimum computed in MPFR (weber_reference.h), over whole
// classes of generated data: one set at every scale of coordinates and loads from 1e-150 to 1e150,
// magnitudes mixed within one set, far and flat data (a small cluster far from the origin), and
// two heavy loads near and far beside unit loads, from 10 to 10000 points. The property: the
// total shown is the optimum's to 12 digits, and the point lies within what the data determine
// (its 12 digits, or the gradient's rounding over the smallest curvature where that is more); a
// demand point is answered only when its own load is at least the others' pull.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "location_test_util.h"
#include "procedures/location/location.h"
#include "procedures/location/weiszfeld.h"
#include "py/subscript.h"
#include "weber_reference.h"

namespace weber_precision_test {

using namespace ie;
using namespace ie::testing;

namespace {

struct Points {
  std::string name;
  std::vector<double> x, y, w;
};

// One unit of the 12th significant digit of v.
double digit_unit(double v) { return v == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 11); }

// The value rounded to 12 significant digits, as the answer shows it.
double shown(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.11e", v);
  return std::strtod(buf, nullptr);
}

// What is wrong with the answer for these points, or "" when it is right.
std::string fault_of(const Points& p) {
  const qz::PyResult r = ie_weber_location(FL(p.x), FL(p.y), FL(p.w));
  if (r.is_err()) return "refused: " + show(r);
  const auto get = [&](const char* key) { return qz::py_getitem(r.value(), S(key)).value().as_float(); };
  const double x = get("x"), y = get("y"), total = get("total_weighted_distance");
  const size_t n = p.x.size();
  double load = 0;
  for (double v : p.w) load += v;
  char buf[300];

  // An answered demand point (as its 12 digits show it) is right when it passes the vertex test,
  // summed at high precision; far out, other points share those 12 digits, so a point that fails
  // it is judged by the optimum below.
  for (size_t k = 0; k < n; ++k) {
    if (shown(p.x[k]) != x || shown(p.y[k]) != y) continue;
    Big gx, gy;
    for (size_t j = 0; j < n; ++j) {
      if (j == k) continue;
      const Big ex = Big(p.x[k]) - Big(p.x[j]), ey = Big(p.y[k]) - Big(p.y[j]);
      const Big d = sqrt(ex * ex + ey * ey);
      gx += Big(p.w[j]) * ex / d, gy += Big(p.w[j]) * ey / d;
    }
    if (!(Big(p.w[k]) < sqrt(gx * gx + gy * gy))) return "";
  }
  // The reference starts from the search's point before its rounding to 12 digits, which far out
  // can lie across a cluster from the optimum.
  double sx = 0, sy = 0, scale = 1;
  for (size_t i = 0; i < n; ++i) {
    sx += p.w[i] * p.x[i], sy += p.w[i] * p.y[i];
    scale = std::max({scale, std::fabs(p.x[i]), std::fabs(p.y[i])});
  }
  const auto start = weber_optimum(WeberPoints{p.x, p.y, p.w}, sx / load, sy / load, 1e-15 * scale);
  const bool raw = start.is_ok() && shown(start.value().first) == x && shown(start.value().second) == y;
  const std::optional<WeberReference> ref =
      weber_reference(p.x, p.y, p.w, raw ? start.value().first : x, raw ? start.value().second : y);
  if (!ref) return "answered a demand point that fails the vertex test (or the reference reached one)";
  if (!ref->settled) {
    std::snprintf(buf, sizeof buf, "the reference did not settle from (%.17g, %.17g): at (%.17g, %.17g), gradient %.3g", x, y, ref->x, ref->y, ref->gradient);
    return buf;
  }
  // The total: to half a unit of its 12th digit, with the reference's own rounding to double.
  const double total_off = std::fabs(total - ref->total);
  // The point: its 12 digits, a few ulps of the search's doubles, and the gradient's rounding in
  // the search's extended precision over the smallest curvature.
  const double eps_wide = std::numeric_limits<long double>::epsilon();
  const double magnitude = std::max(std::fabs(ref->x), std::fabs(ref->y));
  const double point_tolerance = digit_unit(magnitude) + 8 * std::numeric_limits<double>::epsilon() * magnitude +
                                 8 * n * eps_wide * load / ref->curvature;
  const double point_off = std::hypot(x - ref->x, y - ref->y);
  if (total_off <= 0.51 * digit_unit(ref->total) && point_off <= point_tolerance) return "";
  std::snprintf(buf, sizeof buf, "answered (%.15g, %.15g) total %.15g; optimum (%.15g, %.15g) total %.15g; point off %.3g (tolerance %.3g), total off %.3g units of the 12th digit",
                x, y, total, ref->x, ref->y, ref->total, point_off, point_tolerance, total_off / digit_unit(ref->total));
  return buf;
}

// Every case of a class, with the count of faults and the first few.
void expect_all_right(const char* cls, const std::vector<Points>& cases) {
  int faults = 0;
  std::string shown;
  for (const Points& p : cases) {
    const std::string fault = fault_of(p);
    if (fault.empty()) continue;
    if (++faults <= 5) shown += "\n  " + p.name + ": " + fault;
  }
  EXPECT_EQ(faults, 0) << cls << ": " << faults << " of " << cases.size() << " cases off" << shown;
}

double uniform(Lcg& g, double lo, double hi) { return lo + (hi - lo) * g.next(); }

Points cloud(Lcg& g, int n, const std::string& name) {
  Points p{name, {}, {}, {}};
  for (int i = 0; i < n; ++i) {
    p.x.push_back(uniform(g, -1000, 1000));
    p.y.push_back(uniform(g, -1000, 1000));
    p.w.push_back(uniform(g, 1, 100));
  }
  return p;
}

}  // namespace

// One set of points scaled (coordinates, loads, both) by every power of ten 1e-150, 1e-140, ...,
// 1e150: the optimum scales with the data, and the answer with it.
TEST(WeberPrecision, EveryScale) {
  std::vector<Points> cases;
  Lcg g{101};
  for (int n : {5, 12, 40}) {
    const Points base = cloud(g, n, "");
    for (int e = -150; e <= 150; e += 10) {
      const double s = std::pow(10.0, e);
      for (int what = 0; what < 3; ++what) {
        Points p = base;
        p.name = std::to_string(n) + " points, " + (what == 0 ? "coordinates" : what == 1 ? "loads" : "both") + " x 1e" + std::to_string(e);
        if (what != 1)
          for (size_t i = 0; i < p.x.size(); ++i) p.x[i] *= s, p.y[i] *= s;
        if (what != 0)
          for (double& v : p.w) v *= s;
        cases.push_back(p);
      }
    }
  }
  expect_all_right("every scale", cases);
}

// Coordinates and loads of magnitudes from 1e-5 to 1e3 mixed within one set of six points.
TEST(WeberPrecision, MixedScalesInOneSet) {
  std::vector<Points> cases;
  Lcg g{202};
  for (int k = 0; k < 400; ++k) {
    Points p{"mixed " + std::to_string(k), {}, {}, {}};
    for (int i = 0; i < 6; ++i) {
      const double m = std::pow(10.0, uniform(g, -5, 3));
      p.x.push_back(m * uniform(g, -1, 1));
      p.y.push_back(m * uniform(g, -1, 1));
      p.w.push_back(std::pow(10.0, uniform(g, -3, 3)));
    }
    cases.push_back(p);
  }
  // The set the fault was found on.
  cases.push_back({"found", {39.6698, 355.988, 0.000348966, 180.545, -963.053, 6.55936e-05},
                   {68.2129, -146.483, 0.000872062, 253.47, -550.006, -0.000223197},
                   {444.6, 626.4, 278.1, 0.004635, 5.83, 513.9}});
  expect_all_right("mixed scales", cases);
}

// Small clusters far from the origin: 11 points spread over 1e-3 near (1e6, 1e5), and the same
// shape near (1e9, -1e8) and (1e-3, 1e-4) x 1e-6 spread.
TEST(WeberPrecision, FarAndFlatData) {
  std::vector<Points> cases;
  Lcg g{303};
  const struct {
    double cx, cy, spread;
  } places[] = {{1e6, 1e5, 1e-3}, {1e9, -1e8, 1e-2}, {-3e5, 7e5, 1e-4}, {1e-3, 1e-4, 1e-9}};
  for (const auto& at : places) {
    for (int k = 0; k < 60; ++k) {
      Points p{"far " + std::to_string(at.cx) + " #" + std::to_string(k), {}, {}, {}};
      const int n = 5 + static_cast<int>(g.next() * 10);
      for (int i = 0; i < n; ++i) {
        p.x.push_back(at.cx + at.spread * uniform(g, -1, 1));
        p.y.push_back(at.cy + at.spread * uniform(g, -1, 1));
        p.w.push_back(uniform(g, 1, 40));
      }
      cases.push_back(p);
    }
  }
  expect_all_right("far and flat", cases);
}

// Two heavy loads L at (-D, 0) and (D, 0), near (D = 1000) and far (D = L), beside n - 2 unit loads
// in [-1, 1]^2: the unit pulls must count beside the heavy ones, whatever L and n.
TEST(WeberPrecision, HeavyLoadsNearAndFar) {
  std::vector<Points> cases;
  for (int n : {10, 100, 1000, 10000}) {
    for (double heavy : {1e6, 1e10, 1e13, 1e16, 1e150}) {
      for (bool far : {false, true}) {
        if (!far && heavy > 1e20) continue;  // the units' pull is below the heavy loads' rounding
        Lcg g{static_cast<uint64_t>(n) * 7 + 1};
        const double D = far ? heavy : 1000.0;
        Points p{std::to_string(n) + " points, loads " + std::to_string(heavy) + (far ? " far" : " near"), {-D, D}, {0.0, 0.0}, {heavy, heavy}};
        for (int i = 2; i < n; ++i) {
          p.x.push_back(uniform(g, -1, 1));
          p.y.push_back(uniform(g, -1, 1));
          p.w.push_back(1.0);
        }
        cases.push_back(p);
      }
    }
  }
  expect_all_right("heavy loads", cases);
}

}  // namespace weber_precision_test
