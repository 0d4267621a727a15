// The Weber location at every magnitude of coordinates and loads: the vertex screen decides alike
// at every scale (never screening out a point that the exact test passes, and settling most points
// of a large cloud, so that the exact test runs for few), and the answers at 10000 points whose
// values reach far outside ordinary magnitudes: one tiny load or coordinate, one huge coordinate,
// two heavy loads that balance beside the rest (near, and as far as they are heavy),
// the whole data scaled by 1e-150 or 1e150 (or 1e-160, coordinates and loads, where the exact
// test's products underflow), half the points 1e200 times smaller than the rest.
// The work is measured in the runtime's counted operations, which the exact test spends n times
// per tested point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "location_test_util.h"
#include "procedures/location/location.h"
#include "procedures/location/weber_screens.h"
#include "procedures/location/weiszfeld.h"
#include "py/subscript.h"
#include "py/work_limit.h"

using namespace ie;
using namespace ie::testing;

namespace {

struct Cloud {
  std::vector<double> x, y, w;
};

Cloud cloud(int n, uint64_t seed) {
  Lcg g{seed};
  Cloud c;
  for (int i = 0; i < n; ++i) {
    c.x.push_back(1000 * g.next());
    c.y.push_back(1000 * g.next());
    c.w.push_back(1 + 99 * g.next());
  }
  return c;
}

// The shapes: each changes a cloud in place.
struct Shape {
  const char* name;
  std::function<void(Cloud&)> apply;
};

void scale_points(Cloud& c, double s, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) c.x[i] *= s, c.y[i] *= s;
}

// The first two points made loads L at distance D either side of the cloud's centre (500, 500).
void two_heavy(Cloud& c, double load, double distance) {
  c.x[0] = 500 - distance, c.x[1] = 500 + distance, c.y[0] = c.y[1] = 500;
  c.w[0] = c.w[1] = load;
}

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> all = {
      {"as drawn", [](Cloud&) {}},
      {"one load of 1e-101", [](Cloud& c) { c.w[c.w.size() / 2] = 1e-101; }},
      {"one coordinate of 1e-101", [](Cloud& c) { c.x[c.x.size() / 3] = 1e-101; }},
      {"one coordinate of 1e110", [](Cloud& c) { c.x[c.x.size() / 3] = 1e110; }},
      {"one coordinate of -1e300", [](Cloud& c) { c.y[c.y.size() / 5] = -1e300; }},
      {"coordinates x 1e-150", [](Cloud& c) { scale_points(c, 1e-150, 0, c.x.size()); }},
      {"coordinates x 1e150", [](Cloud& c) { scale_points(c, 1e150, 0, c.x.size()); }},
      {"loads x 1e-150", [](Cloud& c) { for (double& v : c.w) v *= 1e-150; }},
      {"loads x 1e150", [](Cloud& c) { for (double& v : c.w) v *= 1e150; }},
      {"coordinates and loads x 1e-150",
       [](Cloud& c) {
         scale_points(c, 1e-150, 0, c.x.size());
         for (double& v : c.w) v *= 1e-150;
       }},
      // The exact test's products of load and coordinate difference fall below 2^-1022.
      {"coordinates and loads x 1e-160",
       [](Cloud& c) {
         scale_points(c, 1e-160, 0, c.x.size());
         for (double& v : c.w) v *= 1e-160;
       }},
      {"half x 1e-100, half x 1e100",
       [](Cloud& c) {
         scale_points(c, 1e-100, 0, c.x.size() / 2);
         scale_points(c, 1e100, c.x.size() / 2, c.x.size());
       }},
      // Spanning 590 orders of magnitude: the small half lose every digit in a common scaling.
      {"half x 1e-300, half x 1e290",
       [](Cloud& c) {
         scale_points(c, 1e-300, 0, c.x.size() / 2);
         scale_points(c, 1e290, c.x.size() / 2, c.x.size());
       }},
      // Two heavy loads that balance, near and far, beside the cloud: every light point's pull is
      // far below the total load, and its own rounding beside the heavy terms.
      {"two loads of 1e16 at 1000 either side", [](Cloud& c) { two_heavy(c, 1e16, 1000); }},
      {"two loads of 1e16 at 1e16 either side", [](Cloud& c) { two_heavy(c, 1e16, 1e16); }},
      {"two loads of 1e13 at 1e13 either side", [](Cloud& c) { two_heavy(c, 1e13, 1e13); }},
      {"two loads of 1e150 at 1e150 either side", [](Cloud& c) { two_heavy(c, 1e150, 1e150); }},
      {"one load of 1e-200 among loads of 1e200",
       [](Cloud& c) {
         for (double& v : c.w) v *= 1e200;
         c.w[1] = 1e-200;
       }},
  };
  return all;
}

// The pull |g_i| of point i, as the exact test sums it.
double pull(const Cloud& c, size_t i) {
  double gx = 0, gy = 0;
  for (size_t j = 0; j < c.x.size(); ++j) {
    if (j == i) continue;
    const double d = std::hypot(c.x[i] - c.x[j], c.y[i] - c.y[j]);
    gx += c.w[j] * (c.x[i] - c.x[j]) / d;
    gy += c.w[j] * (c.y[i] - c.y[j]) / d;
  }
  return std::hypot(gx, gy);
}

}  // namespace

// Every point the screen rejects fails the exact test, at every scale, and for points whose load
// is set to their pull (the exact test's boundary) and a hair either side; data spanning 600
// orders of magnitude (points at 1e-300 beside points at 1e300) included.
TEST(WeberScales, VertexScreenOnlyRejectsFailingPoints) {
  std::vector<Shape> cases = shapes();
  cases.push_back({"half x 1e-300, half x 1e300", [](Cloud& c) {
                     scale_points(c, 1e-300, 0, c.x.size() / 2);
                     scale_points(c, 1e300, c.x.size() / 2, c.x.size());
                   }});
  cases.push_back({"coordinates x 1e-300, loads x 1e-20", [](Cloud& c) {
                     scale_points(c, 1e-300, 0, c.x.size());
                     for (double& v : c.w) v *= 1e-20;
                   }});
  for (const Shape& shape : cases) {
    for (uint64_t seed : {3u, 4u}) {
      Cloud base = cloud(120, seed);
      shape.apply(base);
      ASSERT_FALSE(has_repeated_point(base.x, base.y)) << shape.name;
      std::vector<Cloud> variants = {base};
      for (size_t i : {size_t{7}, size_t{60}, size_t{119}}) {
        const double p = pull(base, i);
        for (double f : {1.0, 1.0 - 1e-13, 1.0 + 1e-13}) {
          variants.push_back(base);
          variants.back().w[i] = p * f;
        }
      }
      for (const Cloud& c : variants) {
        VertexScreen screen(c.x, c.y, c.w);
        const PyValue X = FL(c.x), Y = FL(c.y), W = FL(c.w);
        for (size_t i = 0; i < c.x.size(); ++i) {
          if (screen.certainly_fails(i)) {
            EXPECT_FALSE(weber_point_optimal(X, Y, W, static_cast<int64_t>(i)).value()) << shape.name << ", point " << i;
          }
        }
      }
    }
  }
}

// At 10000 points of every shape the screen leaves fewer than 1% of the points to the exact test,
// and the whole procedure spends less than a twentieth of the counted operations that testing
// every point exactly would (10000 x 10000 pairs of about 10 operations each).
TEST(WeberScales, TenThousandPointsTakeTheFastPath) {
  for (const Shape& shape : shapes()) {
    Cloud c = cloud(10000, 9);
    shape.apply(c);
    VertexScreen screen(c.x, c.y, c.w);
    int left = 0;
    for (size_t i = 0; i < c.x.size(); ++i) left += !screen.certainly_fails(i);
    EXPECT_LT(left, 100) << shape.name;
    const uint64_t before = qz::work_count;
    const qz::PyResult r = ie_weber_location(FL(c.x), FL(c.y), FL(c.w));
    EXPECT_TRUE(r.is_ok()) << shape.name << ": " << show(r);
    EXPECT_LT(qz::work_count - before, 50'000'000u) << shape.name;
  }
}

// The point found where the total's own rounding hides the descent: beside a coordinate of 1e110
// (the total is 1e112, the descent from where Weiszfeld's tolerance stops of order 1e95), and with
// half the points 1e200 times smaller than the rest, where the optimum lies among the small ones.
// There the gradient, which keeps its digits, is zero to its rounding, and the point lies within
// the cluster it belongs to.
TEST(WeberScales, FindsTheOptimumWhereTheTotalCannotShowIt) {
  for (const char* name : {"one coordinate of 1e110", "half x 1e-100, half x 1e100"}) {
    const Shape* shape = nullptr;
    for (const Shape& s : shapes())
      if (std::string(s.name) == name) shape = &s;
    ASSERT_NE(shape, nullptr);
    Cloud c = cloud(2000, 13);
    shape->apply(c);
    double load = 0, sx = 0, sy = 0, scale = 1;
    for (size_t i = 0; i < c.x.size(); ++i) {
      load += c.w[i], sx += c.w[i] * c.x[i], sy += c.w[i] * c.y[i];
      scale = std::max({scale, std::fabs(c.x[i]), std::fabs(c.y[i])});
    }
    const auto found = weber_optimum(WeberPoints{c.x, c.y, c.w}, sx / load, sy / load, 1e-15 * scale);
    ASSERT_TRUE(found.is_ok()) << name;
    const auto [px, py] = found.value();
    long double gx = 0, gy = 0;
    for (size_t i = 0; i < c.x.size(); ++i) {
      const long double ex = px - static_cast<long double>(c.x[i]), ey = py - static_cast<long double>(c.y[i]);
      const long double d = std::sqrt(ex * ex + ey * ey);
      gx += c.w[i] * ex / d, gy += c.w[i] * ey / d;
    }
    EXPECT_LT(std::sqrt(gx * gx + gy * gy), 1e-12 * load) << name << ": " << px << ", " << py;
    // Beside the cluster that holds the optimum: the ordinary points (within 1000 of the origin),
    // or the small ones (within 1e-97; the far points' pull can draw the optimum a little past
    // the cluster's edge).
    const double reach = std::string(name) == "one coordinate of 1e110" ? 1000 : 2e-97;
    EXPECT_LT(std::fabs(px), reach) << name;
    EXPECT_LT(std::fabs(py), reach) << name;
  }
}

// Data scaled by 1e-150 and 1e150 (coordinates, loads, both) answer as the unscaled data do, to
// the 12 digits shown: a cloud, and an arc beside a demand point whose load falls 1e-9 short of
// its pull (the Newton finish's hard case).
TEST(WeberScales, ScaledDataAnswerAlike) {
  auto answer = [](const Cloud& c) {
    const qz::PyResult r = ie_weber_location(FL(c.x), FL(c.y), FL(c.w));
    EXPECT_TRUE(r.is_ok()) << show(r);
    std::vector<double> out;
    for (const char* key : {"x", "y", "total_weighted_distance"})
      out.push_back(r.is_ok() ? qz::py_getitem(r.value(), S(key)).value().as_float() : NAN);
    return out;
  };
  Cloud arc;
  const int m = 299;
  double gx = 0, gy = 0;
  for (int i = 0; i < m; ++i) {
    arc.x.push_back(500 + 100 * std::cos(2.5 * i / (m - 1)));
    arc.y.push_back(500 + 100 * std::sin(2.5 * i / (m - 1)));
    arc.w.push_back(1.0);
    const double d = std::hypot(500 - arc.x[i], 500 - arc.y[i]);
    gx += (500 - arc.x[i]) / d, gy += (500 - arc.y[i]) / d;
  }
  arc.x.push_back(500), arc.y.push_back(500), arc.w.push_back(std::hypot(gx, gy) * (1 - 1e-9));
  for (const Cloud& base : {cloud(300, 21), arc}) {
    const std::vector<double> expected = answer(base);
    for (double s : {1e-150, 1e150}) {
      for (int what = 0; what < 3; ++what) {
        Cloud c = base;
        if (what != 1) scale_points(c, s, 0, c.x.size());
        if (what != 0)
          for (double& v : c.w) v *= s;
        const std::vector<double> got = answer(c);
        const double point_scale = what != 1 ? s : 1.0, total_scale = what == 2 ? s * s : s;
        EXPECT_NEAR(got[0] / point_scale, expected[0], 1e-11 * std::fabs(expected[0])) << s << " " << what;
        EXPECT_NEAR(got[1] / point_scale, expected[1], 1e-11 * std::fabs(expected[1])) << s << " " << what;
        EXPECT_NEAR(got[2] / total_scale, expected[2], 1e-11 * std::fabs(expected[2])) << s << " " << what;
      }
    }
  }
}
