// Property: the screens of the Weber vertex test (the heaviest loads' pull and the tree) rule a
// demand point out only where the exact comparison |g_i| <= w_i rules it out too, g_i the pull of
// the other loads at the point; and the procedure answers with the point exactly when that
// comparison passes. The loads at the tested point lie 0 to 4 units in the last place on either
// side of |g_i|, for 3 to 10000 points, coordinates and loads at scales 1e-150 to 1e150 (one scale
// per instance, and spread over the whole range within one), with heavy loads that balance beside
// the point (1e6 to 1e24 times the others), whose pulls cancel exactly but not in doubles.
//
// Two kinds of instance:
//  - rational pulls, where |g_i| is known exactly: the other points lie in directions whose unit
//    vectors are rational (Pythagorean triples (a, b, c), loads multiples of c), the balancing
//    pairs on one line through the point, and one last point along an axis makes |g_i| a whole
//    number times a power of two (G_x^2 + G_y^2 a square); so a load of exactly |g_i| (margin 0)
//    is tried;
//  - random points and loads, |g_i| formed in MPFR at 3000 bits from the doubles as given (their
//    differences exact), the loads the doubles around it.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ie_test_util.h"
#include "procedures/common/finish.h"
#include "procedures/location/heavy_load_screen.h"
#include "procedures/location/location.h"
#include "procedures/location/weber_screens.h"
#include "py/convert.h"
#include "py/subscript.h"

using namespace ie;
using namespace ie::testing;

namespace {

struct Instance {
  std::string name;
  std::vector<double> x, y, w;
  size_t i = 0;
  // Exactly |g_i| = G 2^e where that is known (rational pulls), else 0.
  double exact_pull = 0;
};

double step(double v, int k) {
  for (; k > 0; --k) v = std::nextafter(v, INFINITY);
  for (; k < 0; ++k) v = std::nextafter(v, 0.0);
  return v;
}

// The pull at point i in MPFR: the differences exact at 2200 bits (two doubles differ by at most
// 2^1025 and at least 2^-1074), the rest at 3000 bits.
class Pull {
 public:
  explicit Pull(const Instance& s) {
    mpfr_init2(g_, 3000);
    mpfr_t gx, gy, dx, dy, d, t;
    for (mpfr_ptr v : {gx, gy, dx, dy, d, t}) mpfr_init2(v, 3000), mpfr_set_zero(v, 1);
    for (size_t j = 0; j < s.x.size(); ++j) {
      if (j == s.i) continue;
      mpfr_set_d(dx, s.x[s.i], MPFR_RNDN);
      mpfr_sub_d(dx, dx, s.x[j], MPFR_RNDN);
      mpfr_set_d(dy, s.y[s.i], MPFR_RNDN);
      mpfr_sub_d(dy, dy, s.y[j], MPFR_RNDN);
      mpfr_hypot(d, dx, dy, MPFR_RNDN);
      mpfr_mul_d(t, dx, s.w[j], MPFR_RNDN);
      mpfr_div(t, t, d, MPFR_RNDN);
      mpfr_add(gx, gx, t, MPFR_RNDN);
      mpfr_mul_d(t, dy, s.w[j], MPFR_RNDN);
      mpfr_div(t, t, d, MPFR_RNDN);
      mpfr_add(gy, gy, t, MPFR_RNDN);
    }
    mpfr_hypot(g_, gx, gy, MPFR_RNDN);
    for (mpfr_ptr v : {gx, gy, dx, dy, d, t}) mpfr_clear(v);
  }
  ~Pull() { mpfr_clear(g_); }
  Pull(const Pull&) = delete;
  Pull& operator=(const Pull&) = delete;
  double rounded(mpfr_rnd_t mode) const { return mpfr_get_d(g_, mode); }
  // |g| <= w.
  bool within(double w) const { return mpfr_cmp_d(g_, w) <= 0; }

 private:
  mpfr_t g_;
};

struct Triple {
  int64_t a, b, c;
};
constexpr Triple kTriples[] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}, {1, 0, 1}, {0, 1, 1}};

// Rational pulls. The tested point at the origin (with the other points at scales spread by
// `spread` binary orders about 2^scale) or at a whole-numbered point of that scale (spread 0).
Instance rational(std::mt19937_64& rng, size_t n, int scale, int spread, int load_scale, int heavy_pairs,
                  int heavy_exponent) {
  Instance s;
  std::uniform_int_distribution<int> triple(0, 6), sign(0, 1), q(1, 40), m(1, 999), shift(-spread, spread);
  std::uniform_int_distribution<int64_t> origin(-(1 << 20), 1 << 20);
  const bool at_origin = spread > 0;
  const int64_t ox = at_origin ? 0 : origin(rng), oy = at_origin ? 0 : origin(rng);
  std::set<std::pair<double, double>> taken{{std::ldexp(double(ox), scale), std::ldexp(double(oy), scale)}};
  int64_t Gx = 0, Gy = 0;  // the pull in units of 2^load_scale
  const auto place = [&](double dx, double dy, double w) {
    const double x = std::ldexp(double(ox), scale) + dx, y = std::ldexp(double(oy), scale) + dy;
    if (!taken.insert({x, y}).second) return false;
    s.x.push_back(x), s.y.push_back(y), s.w.push_back(w);
    return true;
  };
  // Balanced pairs: on the line through the point in a direction (a, b) of irrational length, at
  // distances t1 and t2 along it on either side, loads equal.
  std::uniform_int_distribution<int> small(1, 9);
  // At least three light points besides the pairs, so that the points are not all on one line.
  heavy_pairs = std::min<int>(heavy_pairs, (static_cast<int>(n) - 5) / 2);
  for (int k = 0; k < heavy_pairs; ++k) {
    const int a = small(rng), b = small(rng) * (sign(rng) ? 1 : -1), t1 = small(rng), t2 = small(rng) + 9;
    const int e = at_origin ? scale + shift(rng) : scale;
    const double heavy = std::ldexp(1.0 + q(rng) / 64.0, load_scale + heavy_exponent);
    if (!place(std::ldexp(double(a * t1), e), std::ldexp(double(b * t1), e), heavy)) continue;
    if (!place(std::ldexp(double(-a * t2), e), std::ldexp(double(-b * t2), e), heavy)) s.x.pop_back(), s.y.pop_back(), s.w.pop_back();
  }
  while (s.x.size() + 2 < n || (Gx == 0 && Gy == 0)) {
    Triple t = kTriples[triple(rng)];
    if (sign(rng)) std::swap(t.a, t.b);
    const int64_t sa = sign(rng) ? 1 : -1, sb = sign(rng) ? 1 : -1, mm = m(rng), qq = q(rng);
    const int e = at_origin ? scale + shift(rng) : scale;
    if (!place(std::ldexp(double(sa * t.a * mm), e), std::ldexp(double(sb * t.b * mm), e),
               std::ldexp(double(qq * t.c), load_scale)))
      continue;
    // The point lies at +(a, b) from p_i: its unit vector towards p_i is -(a, b) / c.
    Gx -= qq * sa * t.a, Gy -= qq * sb * t.b;
  }
  // The last point on the x axis makes G_x^2 + G_y^2 the square C^2: G_y^2 = (C - X)(C + X).
  const int64_t ay = Gy < 0 ? -Gy : Gy;
  int64_t X, C;
  if (ay == 0) X = Gx < 0 ? -Gx : Gx, C = X;
  else if (ay % 2) X = (ay * ay - 1) / 2, C = (ay * ay + 1) / 2;
  else X = (ay / 2) * (ay / 2) - 1, C = (ay / 2) * (ay / 2) + 1;
  // A load L at +(side, 0) adds -side L to G_x.
  const int64_t L = Gx < X ? X - Gx : Gx - X;
  const int side = Gx < X ? -1 : 1;
  if (L > 0) {
    for (int64_t mm = 1;; ++mm)
      if (place(std::ldexp(double(side * mm), scale), 0.0, std::ldexp(double(L), load_scale))) break;
  }
  // The tested point at a random position of the list.
  std::uniform_int_distribution<size_t> at(0, s.x.size());
  s.i = at(rng);
  s.x.insert(s.x.begin() + s.i, std::ldexp(double(ox), scale));
  s.y.insert(s.y.begin() + s.i, std::ldexp(double(oy), scale));
  s.w.insert(s.w.begin() + s.i, 0.0);
  s.exact_pull = std::ldexp(double(C), load_scale);
  std::ostringstream name;
  name << "rational n=" << s.x.size() << " scale 2^" << scale << " spread " << spread << " loads 2^" << load_scale
       << " pairs " << heavy_pairs << " x2^" << heavy_exponent;
  s.name = name.str();
  return s;
}

// Random points and loads: uniform at one scale, or log-uniform over 1e-150 .. 1e150.
Instance random_instance(std::mt19937_64& rng, size_t n, double scale, bool spread_coordinates, bool spread_loads,
                         int heavy_pairs) {
  Instance s;
  std::uniform_real_distribution<double> unit(-1, 1), load(0.5, 2), exponent(-150, 150);
  std::set<std::pair<double, double>> taken;
  const auto coordinate = [&] {
    return spread_coordinates ? unit(rng) * std::pow(10.0, exponent(rng)) : unit(rng) * scale;
  };
  const double px = coordinate(), py = coordinate();
  taken.insert({px, py});
  heavy_pairs = std::min<int>(heavy_pairs, (static_cast<int>(n) - 4) / 2);
  for (int k = 0; k < heavy_pairs; ++k) {
    // Nearly opposite each other about the point, 1e12 times the others' loads.
    const double dx = unit(rng) * scale, dy = unit(rng) * scale, t = 1 + 3 * (unit(rng) + 1);
    const double h = 1e12 * (spread_loads ? 1e100 : scale) * load(rng);
    if (taken.insert({px + dx, py + dy}).second) s.x.push_back(px + dx), s.y.push_back(py + dy), s.w.push_back(h);
    if (taken.insert({px - t * dx, py - t * dy}).second)
      s.x.push_back(px - t * dx), s.y.push_back(py - t * dy), s.w.push_back(h);
  }
  while (s.x.size() + 1 < n) {
    const double x = coordinate(), y = coordinate();
    if (!taken.insert({x, y}).second) continue;
    s.x.push_back(x), s.y.push_back(y);
    s.w.push_back(spread_loads ? load(rng) * std::pow(10.0, exponent(rng)) : load(rng) * scale);
  }
  std::uniform_int_distribution<size_t> at(0, s.x.size());
  s.i = at(rng);
  s.x.insert(s.x.begin() + s.i, px), s.y.insert(s.y.begin() + s.i, py), s.w.insert(s.w.begin() + s.i, 0.0);
  std::ostringstream name;
  name << "random n=" << s.x.size() << " scale " << scale << (spread_coordinates ? " coordinates spread" : "")
       << (spread_loads ? " loads spread" : "") << " pairs " << heavy_pairs;
  s.name = name.str();
  return s;
}

std::vector<Instance> instances() {
  std::mt19937_64 rng(5050);
  std::vector<Instance> out;
  const size_t sizes[] = {3, 4, 6, 9, 17, 40, 120, 600};
  const int scales[] = {-498, -300, -100, -20, 0, 20, 100, 300, 498};
  std::uniform_int_distribution<int> load_scale(-498, 498), heavy(20, 80), pairs(1, 4);
  for (size_t k = 0; k < 72; ++k) {
    const size_t n = sizes[k % 8];
    const int scale = scales[k % 9];
    const int heavy_pairs = k % 3 == 0 ? 0 : pairs(rng);
    out.push_back(rational(rng, n, scale, k % 2 ? 0 : 120, load_scale(rng), heavy_pairs, heavy(rng)));
  }
  // Spread over the whole range of scales, about 2^0.
  for (size_t k = 0; k < 8; ++k) out.push_back(rational(rng, sizes[k], 0, 498, load_scale(rng), 1 + k % 3, heavy(rng)));
  const double random_scales[] = {1e-150, 1e-40, 1, 1e40, 1e150};
  for (size_t k = 0; k < 40; ++k)
    out.push_back(random_instance(rng, sizes[k % 8], random_scales[k % 5], k % 4 == 1, k % 4 == 2, k % 3 == 0 ? 0 : 2));
  // Large ones: 10000 points.
  out.push_back(rational(rng, 10000, 0, 498, 0, 3, 60));
  out.push_back(rational(rng, 10000, -498, 0, 498, 2, 40));
  out.push_back(random_instance(rng, 10000, 1e150, true, true, 2));
  out.push_back(random_instance(rng, 10000, 1, false, false, 3));
  return out;
}

}  // namespace

TEST(WeberScreenMargins, ScreensAndAnswerFollowTheExactComparisonAtTheLastBits) {
  int screened_wrongly = 0, decided_wrongly = 0, answered_wrongly = 0, tried = 0;
  for (Instance& s : instances()) {
    // The loads around |g_i|: from its value where known exactly, else from MPFR's, rounded
    // down for the loads below it and up for those above.
    Pull pull(s);
    const double below = s.exact_pull > 0 ? s.exact_pull : pull.rounded(MPFR_RNDD);
    const double above = s.exact_pull > 0 ? s.exact_pull : pull.rounded(MPFR_RNDU);
    if (s.exact_pull > 0) {
      ASSERT_EQ(pull.rounded(MPFR_RNDN), s.exact_pull) << s.name;
    }
    for (int k = -4; k <= 4; ++k) {
      const double wi = k < 0 ? step(below, k + (s.exact_pull > 0 ? 0 : 1)) : step(above, k);
      s.w[s.i] = wi;
      const bool optimal = s.exact_pull > 0 ? wi >= s.exact_pull : pull.within(wi);
      ++tried;
      const std::string where = s.name + " point " + std::to_string(s.i) + " load " + std::to_string(k) + " ulps";
      if (optimal) {
        // Neither screen may rule the point out.
        const bool heavy = HeavyLoadScreen(s.x, s.y, s.w).certainly_fails(s.i);
        const bool tree = VertexScreen(s.x, s.y, s.w).certainly_fails(s.i);
        if (heavy || tree) {
          ++screened_wrongly;
          ADD_FAILURE() << where << ": optimal, screened out by the " << (heavy ? "heaviest loads" : "tree");
        }
      }
      auto decided = weber_point_optimal(FL(s.x), FL(s.y), FL(s.w), static_cast<int64_t>(s.i));
      ASSERT_TRUE(decided.is_ok()) << where;
      if (decided.value() != optimal) {
        ++decided_wrongly;
        ADD_FAILURE() << where << ": the exact test decided " << decided.value();
      }
      if (optimal) {
        const qz::PyResult r = ie_weber_location(FL(s.x), FL(s.y), FL(s.w));
        const bool at_point = r.is_ok() &&
                              qz::py_float(qz::py_getitem(r.value(), S("x")).value()).value() == round_to_12_digits(s.x[s.i]) &&
                              qz::py_float(qz::py_getitem(r.value(), S("y")).value()).value() == round_to_12_digits(s.y[s.i]);
        if (!at_point) {
          ++answered_wrongly;
          ADD_FAILURE() << where << ": optimal, answered " << show(r);
        }
      }
    }
  }
  EXPECT_EQ(screened_wrongly + decided_wrongly + answered_wrongly, 0)
      << "of " << tried << " loads: " << screened_wrongly << " screened out wrongly, " << decided_wrongly
      << " decided wrongly, " << answered_wrongly << " answered elsewhere";
}
