// Sawtooths whose teeth are narrower than the samples resolve, drawn at the pixel scale: no line
// across teeth, and where the teeth are narrower than a pixel the band they fill, not a row of dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "lcg.h"
#include "sweep_refinement.h"
#include "tally.h"
#include "test_seed.h"
#include "figures/turns.h"

namespace qz::fig {
namespace {

// A sawtooth over a plot of one unit a pixel: count n = floor(x / width + phase); along each tooth
// the value climbs (or falls, dir -1) by `height` pixels in the shape frac^shape, on a trend.
struct Saw {
  double width, phase, shape, height, trend, dir;
  double value(double x, double frac) const {
    return 117 + trend * (x - 204) + dir * height * (std::pow(frac, shape) - 0.5);
  }
  long count(double x) const { return static_cast<long>(std::floor(x / width + phase)); }
  double at(double x) const {
    const double u = x / width + phase;
    return value(x, u - std::floor(u));
  }
  // The curve at each of the xs, and how many times it steps between neighbours.
  std::vector<std::optional<double>> values(const std::vector<double>& xs) const {
    std::vector<std::optional<double>> ys;
    for (double x : xs) ys.push_back(at(x));
    return ys;
  }
  std::vector<double> teeth(const std::vector<double>& xs) const {
    std::vector<double> t;
    for (size_t i = 0; i + 1 < xs.size(); ++i) t.push_back(static_cast<double>(count(xs[i + 1]) - count(xs[i])));
    return t;
  }
  // The lowest and highest value the curve takes over [a, b]: each tooth's ends there.
  std::pair<double, double> range(double a, double b) const {
    double lo = INFINITY, hi = -INFINITY;
    auto take = [&](double y) { lo = std::min(lo, y), hi = std::max(hi, y); };
    take(at(a));
    take(at(b));
    for (long n = count(a); n < count(b); ++n) {
      const double c = (static_cast<double>(n) + 1 - phase) * width;
      take(value(c, 1.0));
      take(value(c, 0.0));
    }
    return {lo, hi};
  }
};

// Generated sawtooths with teeth 0.1 to 5 pixels wide (their phase, shape, height, trend and way),
// sampled at the 41 steps of a sweep and refined as a sweep refines them, eight probes a round,
// until nothing is open or a budget of 8 to 360 solves is spent (the 41 steps alone alias teeth
// whose width divides evenly into them onto a smooth curve, which nothing tells from a smooth
// curve's own); then drawn as the sweep draws a
// series (drawn_gaps, drawn_points). Once the samples show the curve jumping where its count
// steps (two less than a pixel apart across a change), every line between two drawn points more
// than a pixel apart joins points on one tooth (before that, samples that alias the teeth onto a
// smooth curve read as a curve that only reports a count, as a sample size's unrounded value does); every point drawn lies within a pixel of a value the curve takes
// within a pixel of the pixel column it is drawn in; and where the teeth are narrower than a pixel
// every pixel column that holds a sample is drawn (a band through it, not a dot), unless every
// sample lies on a smooth curve (the teeth aliased all the way: nothing tells them from a curve).
// QZ_FIGURE_TEETH_BAND_SEED replaces the seed to explore others.
TEST(FigureTeeth, TeethNarrowerThanAPixelAreDrawnAsTheirBandAndNoLineCrossesATooth) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;
  // The seed's 300 cases; the cases of seeds 1 to 24 at budgets below 48, where a few rounds of
  // probes leave the teeth aliased onto a smooth line but for a slip of their phase (cheap: few
  // samples each); and cases that once failed: of seed 7, whose samples alias teeth 0.32 px wide
  // onto a gentle line but for one tooth's drop, sampled inside it, and of seeds 2, 3 and 12,
  // whose phase slips across an interval as wide as its neighbours (once 53 of 56 sampled columns
  // undrawn, a line across 36 teeth).
  // Teeth far narrower than a pixel (8 to 20 a pixel, as a redundancy sweep's component count steps
  // a dozen times a pixel) fill each column from their foot to their top: drawn one sample a
  // column, such a band was a row of dots.
  struct Drawn {
    uint64_t seed;
    int only = -1;        // the one case drawn, or all
    int below = 1 << 30;  // only the cases of a budget below this
    bool fine = false;    // teeth 0.05 to 0.125 px wide, not 0.1 to 5
  };
  std::vector<Drawn> table{{testing::test_seed("QZ_FIGURE_TEETH_BAND_SEED", 20261214)}, {7, 106}, {2, 181}, {3, 100}, {12, 199}};
  for (uint64_t seed = 1; seed <= 24; ++seed) table.push_back({seed, -1, 48});
  for (uint64_t seed = 31; seed <= 32; ++seed) table.push_back({seed, -1, 1 << 30, true});
  testing::Tally across(5), ink(5), covered(5), filled(5);
  for (const auto& [seed, only, below, fine] : table) {
    testing::Lcg rng{seed};
    for (int k = 0; k < 300; ++k) {
      const double width = fine ? 0.05 * std::pow(2.5, rng.next()) : 0.1 * std::pow(50.0, rng.next());
      Saw saw{width, rng.next(), std::array{0.5, 1.0, 2.0}[k % 3], 10 + 110 * rng.next(),
              (rng.next() - 0.5) * 0.3, rng.next() < 0.5 ? 1.0 : -1.0};
      const int budget = 8 + static_cast<int>(353 * rng.next());
      if (only >= 0 ? k != only : budget >= below || !qz::walked_here(static_cast<unsigned long>(k), 10)) continue;
      auto values = [&](const std::vector<double>& at) { return saw.values(at); };
      auto teeth_of = [&](const std::vector<double>& at) { return saw.teeth(at); };
      const std::vector<double> xs = testing::refined_as_a_sweep(0, 408, frame, budget, values, [&](const std::vector<double>& at) {
        std::vector<bool> changed;
        for (double t : teeth_of(at)) changed.push_back(t != 0);
        return changed;
      });
      const std::vector<std::optional<double>> ys = values(xs);
      const std::vector<double> teeth = teeth_of(xs);
      const std::vector<PlotPoint> points = drawn_points(xs, ys, frame, drawn_gaps(xs, ys, frame, teeth), teeth);
      // Whether the samples have shown the curve jumping where its count steps: two samples less than
      // a pixel apart across a change stand a pixel or more apart.
      bool jump_seen = false;
      for (size_t i = 0; i + 1 < xs.size(); ++i)
        jump_seen |= xs[i + 1] - xs[i] < 1 && saw.count(xs[i]) != saw.count(xs[i + 1]) && std::fabs(*ys[i + 1] - *ys[i]) >= 1;
      std::string line_across, ink_off;
      std::vector<std::pair<double, double>> spans;  // the x extent of each drawn segment
      for (size_t j = 0; j + 1 < points.size(); ++j) {
        const PlotPoint &p = points[j], &q = points[j + 1];
        if (!p.present || !q.present) continue;
        const double a = std::min(p.x, q.x), b = std::max(p.x, q.x);
        spans.emplace_back(a, b);
        char what[300];
        if (jump_seen && b - a > 1.01 && saw.count(a) != saw.count(b) && line_across.empty()) {
          std::snprintf(what, sizeof what, "a line from (%.4f, %.4f) to (%.4f, %.4f) across %ld teeth", p.x, p.y, q.x, q.y,
                        saw.count(b) - saw.count(a));
          line_across = what;
        }
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
          const double x = p.x + (q.x - p.x) * t, y = p.y + (q.y - p.y) * t;
          const double column = std::floor(x);
          const auto [lo, hi] = saw.range(std::max(0.0, column - 1), std::min(408.0, column + 2));
          if ((y < lo - 1.1 || y > hi + 1.1) && ink_off.empty()) {
            std::snprintf(what, sizeof what,
                          "drawn at (%.4f, %.4f) from (%.4f, %.4f) to (%.4f, %.4f), the curve within a pixel of its column from %.4f to %.4f",
                          x, y, p.x, p.y, q.x, q.y, lo, hi);
            ink_off = what;
          }
        }
      }
      std::sort(spans.begin(), spans.end());
      // The longest riser drawn in each pixel column (a vertical stretch of the path).
      std::vector<double> riser(408, -1.0);
      for (size_t j = 0; j + 1 < points.size(); ++j) {
        const PlotPoint &p = points[j], &q = points[j + 1];
        if (!p.present || !q.present || p.x != q.x || p.x < 0 || p.x >= 408) continue;
        double& r = riser[static_cast<size_t>(p.x)];
        r = std::max(r, std::fabs(q.y - p.y));
      }
      // Every pixel column a sample lies in (the band's riser through it, or a line).
      size_t undrawn = 0, sampled = 0;
      for (int c = 0; c < 408; ++c) {
        if (std::none_of(xs.begin(), xs.end(), [&](double x) { return x >= c && x < c + 1; })) continue;
        ++sampled;
        const double mid = c + 0.5;
        undrawn += std::none_of(spans.begin(), spans.end(),
                                [&](const auto& s) { return s.first - 0.5 <= mid && mid <= s.second + 0.5; });
      }
      char what[400];
      std::snprintf(what, sizeof what,
                    "seed %llu, case %d: teeth %.4g px wide, phase %.4g, shape %.3g, height %.4g, trend %.4g, way %+.0f, "
                    "budget %d, %zu samples: ",
                    static_cast<unsigned long long>(seed), k, saw.width, saw.phase, saw.shape, saw.height, saw.trend,
                    saw.dir, budget, xs.size());
      across(line_across.empty(), what + line_across);
      ink(ink_off.empty(), what + ink_off);
      // Samples that all fall at one place of their teeth lie on a smooth curve (each within a pixel
      // of the chord of its neighbours): nothing tells them from a curve that only reports a count.
      bool aliased = true;
      for (size_t i = 1; i + 1 < xs.size() && aliased; ++i)
        aliased = std::fabs(*ys[i] - (*ys[i - 1] + (*ys[i + 1] - *ys[i - 1]) * (xs[i] - xs[i - 1]) / (xs[i + 1] - xs[i - 1]))) < 1;
      if (saw.width < 1 && !aliased) covered(undrawn == 0, what + std::to_string(undrawn) + " of " + std::to_string(sampled) + " pixel columns with samples undrawn");
      // Eight teeth a pixel or more, sampled at least every three pixels: every column spans nearly
      // the teeth's whole height, and the band drawn there reads as one: at most a fifth of its
      // drawn columns a dot (a riser under a pixel).
      double widest = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) widest = std::max(widest, xs[i + 1] - xs[i]);
      if (saw.width <= 0.125 && !aliased && widest <= 3) {
        size_t dots = 0, columns = 0;
        for (double r : riser)
          if (r >= 0) dots += r < 1.0, ++columns;
        char band[80];
        std::snprintf(band, sizeof band, "%zu of %zu drawn columns a dot", dots, columns);
        filled(5 * dots <= columns, std::string(what) + band);
      }
    }
  }
  across.report("sawtooths with no line across a tooth");
  ink.report("sawtooths drawn within a pixel of the curve");
  covered.report("sawtooths with teeth narrower than a pixel drawn at every column sampled");
  filled.report("sawtooths with eight teeth a pixel or more, sampled every three pixels, drawn as a band, not a row of dots");
}

// Generated sawtooths with teeth 0.1 to 5 pixels wide, refined as a sweep refines them (a band of
// teeth is not sampled inside once its samples are close enough to read it) within a budget of 40
// to 400 samples, and drawn as the sweep draws a series: every pixel column a band of teeth spans
// is drawn (the band's riser through what was sampled in it), unless the budget was spent with
// places still to sample, and each drawn column lies within a pixel of what the curve takes
// within a pixel of it. What the teeth reach in a column nothing was sampled in is not known: it
// is sampled, or left undrawn where the solves ran out. QZ_FIGURE_TEETH_COLUMN_SEED draws others.
TEST(FigureTeeth, EveryColumnOfABandOfTeethIsDrawnUnlessTheSolvesRanOut) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;
  testing::Lcg rng{testing::test_seed("QZ_FIGURE_TEETH_COLUMN_SEED", 20261215)};
  testing::Tally every(5), ink(5);
  size_t banded = 0, ran_out = 0;
  for (int k = 0; k < 120; ++k) {
    const double width = 0.1 * std::pow(50.0, rng.next());
    Saw saw{width, rng.next(), std::array{0.5, 1.0, 2.0}[k % 3], 10 + 110 * rng.next(),
            (rng.next() - 0.5) * 0.3, rng.next() < 0.5 ? 1.0 : -1.0};
    const int budget = 40 + static_cast<int>(361 * rng.next());
    auto values = [&](const std::vector<double>& at) { return saw.values(at); };
    auto teeth_of = [&](const std::vector<double>& at) { return saw.teeth(at); };
    const testing::ToothedSweep sweep = testing::refined_with_teeth(0, 408, frame, budget, values, teeth_of);
    const std::vector<double>& xs = sweep.xs;
    const std::vector<std::optional<double>> ys = values(xs);
    const std::vector<double> teeth = teeth_of(xs);
    const std::vector<ToothBand> bands = tooth_bands(xs, ys, frame, teeth);
    if (bands.empty()) continue;
    ++banded;
    ran_out += sweep.ran_out;
    const std::vector<PlotPoint> points = drawn_points(xs, ys, frame, drawn_gaps(xs, ys, frame, teeth), teeth);
    // The risers drawn: each vertical stretch of the path, by its pixel column.
    std::vector<std::pair<double, double>> riser(408, {INFINITY, -INFINITY});
    for (size_t j = 0; j + 1 < points.size(); ++j) {
      const PlotPoint &p = points[j], &q = points[j + 1];
      if (!p.present || !q.present || p.x != q.x || p.x < 0 || p.x >= 408) continue;
      auto& r = riser[static_cast<size_t>(p.x)];
      r = {std::min({r.first, p.y, q.y}), std::max({r.second, p.y, q.y})};
    }
    char what[300];
    std::snprintf(what, sizeof what,
                  "case %d: teeth %.4g px wide, phase %.4g, shape %.3g, height %.4g, trend %.4g, way %+.0f, budget %d, "
                  "%zu samples%s: ",
                  k, saw.width, saw.phase, saw.shape, saw.height, saw.trend, saw.dir, budget, xs.size(),
                  sweep.ran_out ? " (ran out)" : "");
    size_t blank = 0, columns = 0;
    std::string off;
    for (const ToothBand& b : bands)
      for (double c = std::ceil(xs[b.first]); c + 1 <= xs[b.last]; c += 1.0) {
        ++columns;
        const auto [lo, hi] = riser[static_cast<size_t>(c)];
        if (!(lo <= hi)) {
          ++blank;
          continue;
        }
        const auto [tl, th] = saw.range(std::max(0.0, c - 1), std::min(408.0, c + 2));
        if ((lo < tl - 1.1 || hi > th + 1.1) && off.empty()) {
          char at[160];
          std::snprintf(at, sizeof at, "column %.0f drawn from %.4f to %.4f, the curve from %.4f to %.4f", c, lo, hi, tl, th);
          off = at;
        }
      }
    if (!sweep.ran_out) every(blank == 0, what + std::to_string(blank) + " of " + std::to_string(columns) + " columns of its bands undrawn");
    ink(off.empty(), what + off);
  }
  std::printf("%zu sawtooths drawn with a band of teeth, %zu of them where the budget ran out\n", banded, ran_out);
  EXPECT_GE(banded, 20u);
  every.report("sawtooths whose bands of teeth are drawn at every column, the budget not spent");
  ink.report("sawtooths whose bands are drawn within a pixel of the curve");
}

// A tooth's climb into its jump sampled evenly a fraction of a pixel apart (frac^p along a tooth
// 8 to 40 pixels wide, 40 to 190 pixels high, both ways, and an exponential's rise): the curve
// bends harder at every sample towards the jump, so no two neighbours' bends agree, yet the line
// between two samples may stand well within a pixel of it. Of the intervals inside the stretch
// whose line stands within half a pixel of the curve, at least four in five are drawn, and every
// line drawn lies within a pixel of the curve upright.
TEST(FigureTeeth, AClimbThatSteepensOneWayIsDrawnBetweenCloseSamples) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;
  struct Climb {
    const char* what;
    std::function<double(double)> at;  // over [0, width)
    double width, spacing;
  };
  auto tooth = [](double width, double shape, double height, double way) {
    return [=](double x) { return 117 + way * height * (std::pow(x / width, shape) - 0.5); };
  };
  const std::vector<Climb> climbs{
      {"frac^8, 13.7 px, 168 px up", tooth(13.66, 8, 168.4, 1), 13.66, 0.6375},
      {"frac^8, 13.7 px, 168 px down", tooth(13.66, 8, 168.4, -1), 13.66, 0.6375},
      {"frac^4, 9 px, 181 px up", tooth(8.976, 4, 181.4, 1), 8.976, 0.3},
      {"frac^8, 22 px, 172 px down", tooth(21.93, 8, 171.8, -1), 21.93, 0.6375},
      {"frac^4, 13 px, 48 px up", tooth(13.16, 4, 47.72, 1), 13.16, 0.6375},
      {"frac^12, 40 px, 120 px up", tooth(40, 12, 120, 1), 40, 0.6375},
      {"exp, 30 px, 150 px up", [](double x) { return 20 + 150 * std::exp((x - 30) / 4); }, 30, 0.6375},
  };
  size_t failed = 0;
  for (const Climb& c : climbs) {
    std::vector<double> xs;
    for (double x = c.width / 2; x < c.width - 1; x += c.spacing) xs.push_back(x);
    std::vector<std::optional<double>> ys;
    for (double x : xs) ys.push_back(c.at(x));
    const std::vector<bool> gap = undrawn_intervals(xs, ys, frame);
    size_t inner = 0, drawn = 0;
    std::string off;
    for (size_t i = 2; i + 3 < xs.size(); ++i) {
      double most = 0;  // how far the line stands off the curve, upright
      for (double t = 0.05; t < 1; t += 0.05) {
        const double x = xs[i] + (xs[i + 1] - xs[i]) * t, line = *ys[i] + (*ys[i + 1] - *ys[i]) * t;
        most = std::max(most, std::fabs(line - c.at(x)));
      }
      if (gap[i]) {
        inner += most <= 0.5;
        continue;
      }
      inner += most <= 0.5;
      drawn += most <= 0.5;
      if (most > 1 && off.empty()) off = "a line from x " + std::to_string(xs[i]) + " stands " + std::to_string(most) + " px off";
    }
    const bool ok = 5 * drawn >= 4 * inner && off.empty();
    failed += !ok;
    EXPECT_TRUE(ok) << c.what << ": " << drawn << " of " << inner << " inner intervals drawn; " << off;
  }
  std::printf("%zu of %zu steepening climbs left undrawn between close samples or drawn off\n", failed, climbs.size());
}

// Teeth that end in a steep climb or fall into their jump (frac^8 along each tooth: a service level
// that falls a hundred pixels over a tooth's last pixel or two before a server is added), refined
// as a sweep refines them and drawn as the sweep draws a series: teeth 0.1 to 5 pixels wide at
// budgets of 40 to 400, and 8 to 40 pixels wide at a budget of 400. Each case is held to `covers`
// and, of the wide teeth, to `whole` (either may be left out). QZ_FIGURE_STEEP_TEETH_SEED draws
// others.
void hold_steep_teeth(testing::Tally* covers, testing::Tally* whole) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;
  struct Kind {
    double narrowest, widest;
    int least_budget, most_budget;
    bool whole;  // drawn along all but a tenth of the width
  };
  testing::Lcg rng{testing::test_seed("QZ_FIGURE_STEEP_TEETH_SEED", 20261216)};
  for (const Kind& kind : {Kind{0.1, 5, 40, 400, false}, Kind{8, 40, 400, 400, true}})
    for (int k = 0; k < 60; ++k) {
      const double width = kind.narrowest * std::pow(kind.widest / kind.narrowest, rng.next());
      Saw saw{width, rng.next(), std::array{8.0, 4.0, 1.0}[k % 3], 40 + 150 * rng.next(), (rng.next() - 0.5) * 0.1,
              rng.next() < 0.5 ? 1.0 : -1.0};
      const int budget = kind.least_budget + static_cast<int>((kind.most_budget - kind.least_budget) * rng.next());
      auto values = [&](const std::vector<double>& at) { return saw.values(at); };
      auto teeth_of = [&](const std::vector<double>& at) { return saw.teeth(at); };
      const testing::ToothedSweep sweep = testing::refined_with_teeth(0, 408, frame, budget, values, teeth_of);
      const std::vector<double>& xs = sweep.xs;
      const std::vector<std::optional<double>> ys = values(xs);
      const std::vector<double> teeth = teeth_of(xs);
      const std::vector<PlotPoint> points = drawn_points(xs, ys, frame, drawn_gaps(xs, ys, frame, teeth), teeth);
      // The ink in each pixel column: every segment (and lone point) clipped to it.
      std::vector<std::pair<double, double>> ink(408, {INFINITY, -INFINITY});
      auto take = [&](double x0, double y0, double x1, double y1) {
        if (x1 < x0) std::swap(x0, x1), std::swap(y0, y1);
        for (int c = std::max(0, static_cast<int>(std::floor(x0))); c < 408 && c <= x1; ++c) {
          const double a = std::max(x0, static_cast<double>(c)), b = std::min(x1, c + 1.0);
          if (a > b) continue;
          auto y = [&](double x) { return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y0; };
          auto& e = ink[static_cast<size_t>(c)];
          e = {std::min({e.first, y(a), y(b), x1 > x0 ? INFINITY : std::min(y0, y1)}),
               std::max({e.second, y(a), y(b), x1 > x0 ? -INFINITY : std::max(y0, y1)})};
        }
      };
      double drawn = 0;
      for (size_t j = 0; j + 1 < points.size(); ++j) {
        const PlotPoint &p = points[j], &q = points[j + 1];
        if (!p.present || !q.present) continue;
        take(p.x, p.y, q.x, q.y);
      }
      std::vector<bool> covered(408, false);
      for (size_t j = 0; j + 1 < points.size(); ++j) {
        const PlotPoint &p = points[j], &q = points[j + 1];
        if (!p.present || !q.present) continue;
        // A riser covers its column; a line the columns it runs across.
        const double a = std::min(p.x, q.x), b = std::max(p.x, q.x);
        for (int c = std::max(0, static_cast<int>(std::floor(a == b ? a - 0.5 : a))); c < 408 && c < (a == b ? a + 0.5 : b); ++c)
          covered[static_cast<size_t>(c)] = true;
      }
      // The drawn segments, to measure how far across the curve's point at a column's middle lies
      // from the ink.
      std::vector<std::array<double, 4>> segments;
      for (size_t j = 0; j + 1 < points.size(); ++j)
        if (points[j].present && points[j + 1].present)
          segments.push_back({points[j].x, points[j].y, points[j + 1].x, points[j + 1].y});
      auto distance = [&](double x, double y) {
        double best = INFINITY;
        for (const auto& [x0, y0, x1, y1] : segments) {
          const double dx = x1 - x0, dy = y1 - y0, len = dx * dx + dy * dy;
          const double t = len > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len, 0.0, 1.0) : 0.0;
          best = std::min(best, std::hypot(x - x0 - t * dx, y - y0 - t * dy));
        }
        return best;
      };
      // Where the ink runs in each column (a riser stands for its whole column: the band the teeth
      // fill there).
      std::vector<std::pair<double, double>> extent(408, {INFINITY, -INFINITY});
      for (const auto& [x0, y0, x1, y1] : segments) {
        const double a = std::min(x0, x1), b = std::max(x0, x1);
        for (int c = std::max(0, static_cast<int>(std::floor(a))); c < 408 && c <= b; ++c) {
          auto& e = extent[static_cast<size_t>(c)];
          const bool riser = a == b;
          e = {std::min(e.first, riser ? c : std::max(a, static_cast<double>(c))),
               std::max(e.second, riser ? c + 1.0 : std::min(b, c + 1.0))};
        }
      }
      std::string missed;
      for (int c = 0; c < 408; ++c) {
        drawn += covered[static_cast<size_t>(c)];
        const auto [lo, hi] = ink[static_cast<size_t>(c)];
        const auto [from, to] = extent[static_cast<size_t>(c)];
        if (!(lo <= hi) || !(from <= to) || sweep.ran_out) continue;
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
          const double x = std::min(from + (to - from) * t, 408.0 - 1e-9), y = saw.at(x), off = distance(x, y);
          if (off > 1 && missed.empty()) {
            char at[200];
            std::snprintf(at, sizeof at, "column %d drawn from %.4f to %.4f, the curve at %.4f %.4f, %.3g px from the ink",
                          c, lo, hi, x, y, off);
            missed = at;
          }
        }
      }
      char what[300];
      std::snprintf(what, sizeof what,
                    "case %d: teeth %.4g px wide, phase %.4g, shape %.3g, height %.4g, trend %.4g, way %+.0f, budget %d, "
                    "%zu samples%s: ",
                    k, saw.width, saw.phase, saw.shape, saw.height, saw.trend, saw.dir, budget, xs.size(),
                    sweep.ran_out ? " (ran out)" : "");
      if (covers) (*covers)(missed.empty(), what + missed);
      if (kind.whole && whole) {
        // Where the solves ran out, a column left undrawn must lie in an interval still to be
        // sampled then (the caption says the solves ran out): what is left is where the work ran out.
        size_t unexplained = 0;
        if (drawn < 0.9 * 408 && sweep.ran_out) {
          const std::vector<OpenInterval> open = sampled_next(xs, ys, frame, teeth);
          for (int c = 0; c < 408; ++c)
            unexplained += !covered[static_cast<size_t>(c)] &&
                           std::none_of(open.begin(), open.end(), [&](const OpenInterval& o) {
                             // The open interval, or one beside it, whose line is not known then.
                             return xs[o.i > 0 ? o.i - 1 : 0] < c + 1.0 && xs[std::min(o.i + 2, xs.size() - 1)] > c;
                           });
        }
        const bool ok = drawn >= 0.9 * 408 || (sweep.ran_out && unexplained == 0);
        (*whole)(ok, what + std::to_string(static_cast<int>(408 - drawn)) + " of 408 columns undrawn, " +
                         std::to_string(unexplained) + " of them outside every interval still open");
      }
    }
}

// Where the solves did not run out, in every pixel column with ink in it, the curve at each point
// of the ink's width there (the whole column for a band's riser, which stands for it) lies within a
// pixel of the ink, measured across: a line across a tooth misses it, and a band of teeth narrower
// than a pixel reaches from the teeth's foot to their top in every column (a riser through the
// values sampled in a column, which alias the teeth, falls short of both). Case 39, a band of teeth
// 0.52 px wide (two a pixel) whose columns each hold one sample, was drawn as a row of dots while
// only bands four teeth a pixel or more had their foot and top read.
TEST(FigureTeeth, NoColumnOfSteepTeethMissesTheCurve) {
  testing::Tally covers(5);
  hold_steep_teeth(&covers, nullptr);
  covers.report("steep sawtooths whose every inked column reaches the curve");
}

// Teeth 8 to 40 pixels wide at a budget of 400: the curve is drawn along all but a tenth of the
// width, or the solves ran out with places still to sample and every column left undrawn lies in
// an interval still open then (the caption says the solves ran out: the rule leaves undrawn only
// where counted work ran out). Drawing all of it within 400 solves is not asked: 11 of 60 (teeth 9
// to 13 px wide climbing as frac^4 or frac^8) take more than the 400 solves to draw their steep
// ends within a pixel upright, and a line on such an end standing less than a pixel across the
// curve but pixels off it upright is not drawn (the desktop suites hold every line to the answer
// upright: FigureCurvesAtBudgets found redundancy sweeps 2.2 to 2.4 px off between vertices when it
// was). Each of those 11 runs out with its undrawn columns inside intervals still open.
TEST(FigureTeeth, SteepTeethAreDrawnWholeOrLeftOnlyWhereTheSolvesRanOut) {
  testing::Tally whole(5);
  hold_steep_teeth(nullptr, &whole);
  whole.report("steep sawtooths with teeth 8 to 40 px wide drawn along nine tenths of the width, or left only where the solves ran out");
}

}  // namespace
}  // namespace qz::fig
