// Curves and axes that tell the truth: a sweep reaches the peaks and troughs between its fixed
// steps, a value that means none is left out and said, a log axis says so and carries three
// labels or more, a whole-number axis ticks whole numbers, and an axis title is cut once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <array>

#include "common/sanitizers.h"
#include "drawn_figure.h"
#include "lcg.h"
#include "sweep_refinement.h"
#include "test_seed.h"
#include "tally.h"
#include "engine_test_util.h"
#include "figure_test_model.h"
#include "figures/axes.h"
#include "figures/builders.h"
#include "figures/candidates.h"
#include "figures/labels.h"
#include "figures/none_value.h"
#include "figures/plots.h"
#include "figures/text_boxes.h"
#include "figures/turns.h"
#include "lib/unicode.h"
#include "num/float_text.h"

namespace qz::fig {
namespace {

using test::FigureTestModel;
using test::input;
using test::output;
using test::row;
using test::start;

// How far in pixels the drawn curve's highest (or lowest) point stands from the true extreme.
double miss_in_pixels(const FigureParts& parts, double extreme, bool maximum) {
  testing::DrawnFigure drawn = testing::read_drawn_figure(parts.body);
  std::optional<double> truth = drawn.y.pixel_of(extreme);
  if (drawn.curves.empty() || drawn.curves[0].empty() || !truth) return INFINITY;
  double reached = drawn.curves[0][0].second;
  for (auto [px, py] : drawn.curves[0]) reached = maximum ? std::min(reached, py) : std::max(reached, py);
  return std::fabs(reached - *truth);
}

// The standard normal distribution function.
double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

struct Peaked {
  const char* what;
  double base;
  double (*f)(double);
  double extreme_x;  // where the true extreme lies (by symmetry or the corner's construction)
  bool maximum;
};

// Curves whose extreme lies between the steps of a 41-sample sweep over 0.25 to 1.75 times the
// user's value. Each extreme is known exactly from the formula's symmetry: the value there is the
// reference.
const Peaked kPeaked[] = {
    // Cpm = (USL - LSL) / (6 sqrt(sd^2 + (mean - T)^2)): a peak 0.1 wide at the target 10.
    {"narrow peak", 10.1, [](double m) { return 1.2 / (6 * std::sqrt(0.01 + (m - 10) * (m - 10))); }, 10.0, true},
    // Cpk = min(USL - mean, mean - LSL) / (3 sd): a corner at the middle of the limits.
    {"corner", 10.1, [](double m) { return std::min(10.5 - m, m - 9.5) / 0.36; }, 10.0, true},
    // The fraction outside 9.7..10.5 with sd 0.05: a trough over ten decades deep at 10.1, drawn
    // on a log axis.
    {"trough on a log axis", 10.3, [](double m) { return phi((9.7 - m) / 0.05) + phi((m - 10.5) / 0.05); }, 10.1,
     false},
    // A cusp off the grid of samples, falling steeply both sides.
    {"cusp", 5.0, [](double x) { return 1 / (1 + 40 * std::fabs(x - 6.137)); }, 6.137, true},
    // A trough under zero between samples.
    {"dip below zero", 4.0, [](double x) { return std::fabs(x - 2.71) * 3 - 1; }, 2.71, false},
};

TEST(FigureSweepTurns, EveryExtremeBetweenTheStepsIsDrawnWithinAPixel) {
  for (const Peaked& c : kPeaked) {
    SCOPED_TRACE(c.what);
    FigureTestModel m("t_peak", {input("x", "number", "the input")}, {output("y", "the output")}, "y");
    m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      return std::vector<ValueRow>{row("y", json::Value::number(c.f(test::number_of(in, "x"))))};
    };
    auto st = start(m, {{"x", InputValue::of_text(float_repr(c.base))}});
    SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
    cand.series = st->s.context.series;
    int before = m.solves;
    uint64_t left = solves_left(st->s.budget);
    auto parts = sweep_plot(st->s.budget, st->s.context, cand, 41);
    ASSERT_TRUE(parts);
    EXPECT_LE(miss_in_pixels(*parts, c.f(c.extreme_x), c.maximum), 1.0) << parts->caption;
    // Bounded: the sweep's own samples and at most half of what was left after them.
    EXPECT_LE(m.solves - before, static_cast<int>(41 + (left - 41) / 2));
  }
}

// A straight line is drawn true from its fixed steps; a staircase (a whole count, a class) is
// drawn in steps: each riser within half a pixel of where the count steps, not a ramp between
// samples.
TEST(FigureSweepTurns, AStraightLineCostsNoExtraSolveAndAStaircaseIsDrawnInSteps) {
  for (bool stairs : {true, false}) {
    FigureTestModel m("t_stairs", {input("x", "number", "the input")}, {output("y", "the output")}, "y");
    m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      double x = test::number_of(in, "x");
      return std::vector<ValueRow>{row("y", json::Value::number(stairs ? std::floor(x / 3) : 2 * x - 1))};
    };
    auto st = start(m, {{"x", InputValue::of_text("8.0")}});
    SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
    cand.series = st->s.context.series;
    int before = m.solves;
    auto parts = sweep_plot(st->s.budget, st->s.context, cand, 41);
    ASSERT_TRUE(parts);
    if (!stairs) {
      // The user's value is not solved again, and each interval between the 41 samples (10.2
      // pixels) is halved once: no line is drawn across more than about 5 pixels.
      EXPECT_EQ(m.solves - before, 80);
      continue;
    }
    testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
    ASSERT_EQ(drawn.curves.size(), 1u);
    const auto& points = drawn.curves[0];
    size_t risers = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      if (points[i].second == points[i + 1].second) continue;
      ++risers;
      // 0.5 px, and what the path's one-decimal coordinates may round.
      EXPECT_LE(points[i + 1].first - points[i].first, 0.6) << "a ramp from x " << points[i].first;
    }
    // The steps at 3, 6, 9 and 12 within the sweep from 2 to 14.
    EXPECT_EQ(risers, 4u) << parts->caption;
  }
}

TEST(FigureSweepTurns, ManyWigglesStopAtTheCapAndTheBudget) {
  for (uint64_t budget : {400u, 60u}) {
    FigureTestModel m("t_wiggle", {input("x", "number", "the input")}, {output("y", "the output")}, "y");
    m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      return std::vector<ValueRow>{row("y", json::Value::number(std::sin(37 * test::number_of(in, "x"))))};
    };
    auto st = start(m, {{"x", InputValue::of_text("4.0")}}, budget);
    SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
    cand.series = st->s.context.series;
    uint64_t left = solves_left(st->s.budget);
    int before = m.solves;
    ASSERT_TRUE(sweep_plot(st->s.budget, st->s.context, cand, 41));
    int extra = m.solves - before - 40;
    EXPECT_GT(extra, 0);
    // At most half of what was left after the sweep's own samples: figures follow this one.
    EXPECT_LE(extra, static_cast<int>((left - 40) / 2)) << budget;
  }
}

// Sawtooths whose teeth a sweep's fixed steps alias: the answer counts something (components, a
// period) that steps many times over the range, and between the steps climbs a curve of its own.
// Where the count steps, the curve may drop anywhere, even where the samples on either side read
// alike. Each is drawn, as the last figure of a set, within a pixel of the answer at every pixel
// column: generated over the number of teeth (5 to 45 of components, 5 to 30 of a tooth of its
// own), their phase, their shape and a trend. Between the vertices too; where the solves do not
// settle a tooth, it is left undrawn and the caption says so.
TEST(FigureSweepTurns, EverySawtoothOfACountIsDrawnTrueAtEveryColumn) {
  struct Tooth {
    std::string what;
    double base;
    std::function<std::pair<double, long>(double)> f;  // the value and the count
  };
  std::vector<Tooth> teeth;
  testing::Lcg rng{42};
  // Components in parallel for a target reliability, against one component's reliability.
  auto needed = [](double target, double r) { return std::ceil(std::log1p(-target) / std::log1p(-r)); };
  while (teeth.size() < 60) {
    const double target = 1 - std::pow(10.0, -2 - 4 * rng.next()), base = 0.2 + 0.35 * rng.next();
    // At most 45 teeth over the range swept, from a quarter of the value to 1.75 times it.
    if (needed(target, 0.25 * base) - needed(target, 1.75 * base) > 45) continue;
    teeth.push_back({"redundancy, target " + float_repr(target), base, [target](double r) {
                       const long n = static_cast<long>(std::ceil(std::log1p(-target) / std::log1p(-r)));
                       return std::pair{1 - std::pow(1 - r, static_cast<double>(n)), n};
                     }});
  }
  // A count floor(K x + phase) and a tooth of shape p on a trend, over x from 0.25 to 1.75.
  for (int k = 0; k < 120; ++k) {
    const double per_unit = (5 + 25 * rng.next()) / 1.5, phase = rng.next();
    const double shape = std::array{0.5, 1.0, 2.0}[k % 3], trend = std::array{0.0, -0.3, 0.5}[(k / 3) % 3];
    teeth.push_back({"teeth " + float_repr(per_unit * 1.5) + ", phase " + float_repr(phase) + ", shape " +
                         float_repr(shape) + ", trend " + float_repr(trend),
                     1.0, [=](double x) {
                       const double u = per_unit * x + phase;
                       const long n = static_cast<long>(std::floor(u));
                       return std::pair{0.05 + std::pow(u - n, shape) + trend * static_cast<double>(n), n};
                     }});
  }
  size_t failed = 0;
  for (const Tooth& t : teeth) {
    SCOPED_TRACE(t.what);
    FigureTestModel m("t_teeth", {input("x", "number", "the input")}, {output("y", "the output"), output("n", "the count")},
                      "y");
    m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      const double x = test::number_of(in, "x");
      if (!(x > 0) || (t.base < 1 && !(x < 1))) return std::nullopt;
      auto [y, n] = t.f(x);
      return std::vector<ValueRow>{row("y", json::Value::number(y)),
                                   row("n", json::Value::number_text(std::to_string(n)))};
    };
    auto st = start(m, {{"x", InputValue::of_text(float_repr(t.base))}});
    SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
    cand.series = st->s.context.series;
    auto parts = sweep_plot(st->s.budget, st->s.context, cand, 29, SweepShare::kAll);
    ASSERT_TRUE(parts);
    auto answer = [&](double x) -> std::optional<double> { return t.f(x).first; };
    testing::ColumnMisses miss = testing::column_misses(parts->body, answer, 0.25 * t.base, 1.75 * t.base);
    // Between vertices too, and what is left undrawn said.
    testing::SegmentMisses along =
        testing::segment_misses(testing::read_drawn_figure(parts->body), answer, 0.25 * t.base, 1.75 * t.base);
    const bool said = parts->caption.find(" it is left undrawn.") != std::string::npos;
    EXPECT_GT(miss.columns, 300u) << parts->caption;
    failed += miss.off > 0 || along.off > 0 || (miss.undrawn > 0 && !said);
    EXPECT_EQ(miss.off, 0u) << "of " << miss.columns << " columns, the worst at " << miss.worst << "; "
                            << parts->caption;
    EXPECT_EQ(along.off, 0u) << "of " << along.points << " points between vertices, the worst at " << along.worst;
    EXPECT_TRUE(miss.undrawn == 0 || said) << miss.undrawn << " columns undrawn; " << parts->caption;
  }
  std::printf("%zu of %zu sawtooths drawn off the answer\n", failed, teeth.size());
}

// Components in parallel for a target reliability against one component's reliability r: the
// reliability reached, 1 - (1 - r)^m with the fewest m that reach the target, rises smoothly along
// each tooth (one m) and drops where m steps down. Generated targets and users' values (half of
// them at a tooth's foot, where m components reach the target exactly, as r = 0.9 does for
// 0.999): every pixel column whose value runs on smoothly over three pixels is drawn, all but a
// twentieth of them in every sweep, and the marker sits on a drawn piece of its tooth.
// QZ_FIGURE_TEETH_SEED replaces the seed to explore others.
TEST(FigureSweepTurns, EveryToothIsDrawnAsAPieceAndTheMarkerSitsOnOne) {
  const uint64_t seed = testing::test_seed("QZ_FIGURE_TEETH_SEED", 20261214);
  testing::Lcg rng{seed};
  auto needed = [](double target, double r) { return std::ceil(std::log1p(-target) / std::log1p(-r)); };
  testing::Tally drawn_tally(5), marker_tally(5);
  for (int k = 0; k < 24; ++k) {
    const double target = 1 - std::pow(10.0, -2 - 4 * rng.next());
    double base = 0.2 + 0.75 * rng.next();
    if (k % 2 == 0) base = 1 - std::pow(1 - target, 1 / needed(target, base));
    // At most 45 teeth over the range swept (up to 1, where no answer is); a drawn case that has
    // more is replaced by the next.
    if (needed(target, 0.25 * base) > 46) {
      --k;
      continue;
    }
    if (!qz::walked_here(static_cast<unsigned long>(k), 4)) continue;
    auto count = [=](double r) { return static_cast<long>(std::ceil(std::log1p(-target) / std::log1p(-r))); };
    auto reached = [=](double r) { return 1 - std::pow(1 - r, static_cast<double>(count(r))); };
    FigureTestModel m("t_redundancy", {input("r", "number", "one component's reliability")},
                      {output("achieved", "the reliability reached"), output("m", "the components")}, "achieved");
    m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      const double r = test::number_of(in, "r");
      if (!(r > 0 && r < 1)) return std::nullopt;
      return std::vector<ValueRow>{row("achieved", json::Value::number(reached(r))),
                                   row("m", json::Value::number_text(std::to_string(count(r))))};
    };
    auto st = start(m, {{"r", InputValue::of_text(float_repr(base))}});
    SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
    cand.series = st->s.context.series;
    auto parts = sweep_plot(st->s.budget, st->s.context, cand, 41, SweepShare::kAll);
    ASSERT_TRUE(parts);
    const testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
    ASSERT_FALSE(drawn.curve_runs.empty()) << parts->caption;
    const std::vector<std::pair<double, double>> gaps = testing::pen_gaps(drawn.curve_runs[0]);
    size_t smooth = 0, undrawn = 0;
    for (double px = 97; px < 504; ++px) {
      const std::optional<double> lo = drawn.x.value_at(px - 1.5), hi = drawn.x.value_at(px + 1.5);
      if (!lo || !hi || !(*lo > 0) || !(*hi < 1) || count(*lo) != count(*hi)) continue;
      ++smooth;
      undrawn += testing::meets_gap(gaps, px - 0.5, px + 0.5);
    }
    char what[300];
    std::snprintf(what, sizeof what, "seed %llu, case %d: target %.10g, r = %.10g: %zu of %zu smooth columns undrawn",
                  static_cast<unsigned long long>(seed), k, target, base, undrawn, smooth);
    drawn_tally(smooth > 0 && 20 * undrawn <= smooth, what);
    // The marker on a drawn segment (within a pixel and the path's rounding).
    static const std::regex marker(R"re(<circle class="qzp-m" cx="([-0-9.]+)" cy="([-0-9.]+)" r="6"/>)re");
    std::smatch mm;
    ASSERT_TRUE(std::regex_search(parts->body, mm, marker)) << parts->body;
    const double cx = std::stod(mm[1]), cy = std::stod(mm[2]);
    double nearest = INFINITY;
    for (const auto& run : drawn.curve_runs[0])
      for (size_t i = 0; i + 1 < run.size(); ++i) {
        const auto [x0, y0] = run[i];
        const auto [x1, y1] = run[i + 1];
        const double dx = x1 - x0, dy = y1 - y0, len = dx * dx + dy * dy;
        const double t = len > 0 ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / len, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(x0 + t * dx - cx, y0 + t * dy - cy));
      }
    std::snprintf(what, sizeof what,
                  "seed %llu, case %d: target %.10g, r = %.10g: the marker %.3g px from a drawn line",
                  static_cast<unsigned long long>(seed), k, target, base, nearest);
    marker_tally(nearest <= 1.2, what);
  }
  drawn_tally.report("redundancy sawtooths with every smooth column drawn");
  marker_tally.report("redundancy sawtooths with the marker on a drawn piece");
}

TEST(FigureSweepTurns, AWholeInputIsRefinedOnWholeNumbersOnly) {
  FigureTestModel m("t_whole", {input("n", "integer", "the count")}, {output("y", "the output")}, "y");
  std::vector<double> xs;
  m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    double n = test::number_of(in, "n");
    xs.push_back(n);
    return std::vector<ValueRow>{row("y", json::Value::number(-std::fabs(n - 4400)))};
  };
  auto st = start(m, {{"n", InputValue::of_text("4000")}});
  SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  cand.series = st->s.context.series;
  ASSERT_TRUE(cand.integer);
  cand.lower = 0;
  cand.upper = 8000;
  // A range wider than the samples, so that whole steps of 196 skip the peak at 4400 by 88.
  cand.wide = true;
  auto parts = sweep_plot(st->s.budget, st->s.context, cand, 41);
  ASSERT_TRUE(parts);
  for (double x : xs) EXPECT_EQ(x, std::floor(x));
  EXPECT_LE(miss_in_pixels(*parts, 0.0, true), 1.0) << parts->caption;
}

TEST(FigureTurns, OpenIntervalsAndWhereToLookNext) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;  // one unit a pixel
  const std::optional<double> none;
  struct Case {
    const char* what;
    std::vector<double> xs;
    std::vector<std::optional<double>> ys;
    std::vector<double> probes;  // the furthest off first
  };
  const Case cases[] = {
      {"a straight line", {0, 10, 20, 30}, {0, 5, 10, 15}, {}},
      {"within half a pixel of straight", {0, 10, 20, 30}, {0, 5.4, 10, 15}, {}},
      // A lone peak: the midpoints beside it. The sample before it stands half a pixel off its
      // chord: the curve does not bend enough there to halve the first interval.
      {"a peak", {0, 10, 20, 30}, {0, 5, 9, 1}, {25, 15}},
      // A corner into a plateau between samples: the interval it lies in, and the first, whose
      // inner end stands a pixel off; the plateau's intervals are drawn true.
      {"a corner", {0, 10, 20, 30, 40}, {0, 10, 18, 18, 18}, {15, 5}},
      // A step: the riser alone halved, until it is narrower than a pixel (then drawn as a step).
      {"a step", {0, 5, 10, 20, 25, 30}, {0, 0, 0, 9, 9, 9}, {15}},
      {"a located step", {0, 5, 10, 10.4, 15, 20}, {0, 0, 0, 9, 9, 9}, {}},
      {"a step between slopes", {0, 5, 10, 20, 25, 30}, {0, 0.5, 1, 21, 21.5, 22}, {15}},
      // A stretch sampled only at its two ends tells nothing of how it bends: a sample inside.
      {"stretches of two samples beside a step", {0, 10, 20, 30}, {0, 0, 9, 9}, {5, 25, 15}},
      // Where the curve ends: halved until it lies within half a pixel; no answer beyond.
      {"an end", {0, 5, 10, 20, 30}, {0, 0.5, 1, none, none}, {15}},
      {"a located end", {0, 5, 10, 10.3, 30}, {0, 0.5, 1, none, none}, {}},
      // A line across zero steeper than the plot draws (a pole).
      {"a pole", {0, 5, 10, 20, 25, 30}, {150, 150, 150, -150, -150, -150}, {15}},
  };
  // Besides: every interval wider than about 5 pixels is open, below anything drawn off (a
  // hundredth of a pixel a pixel of its width), however straight its samples.
  for (const Case& c : cases) {
    std::vector<double> probes;
    std::vector<bool> wide(c.xs.size(), false);
    for (const OpenInterval& o : open_intervals(c.xs, c.ys, frame)) {
      const double w = c.xs[o.i + 1] - c.xs[o.i];
      if (o.reach == 0.01 * w) wide[o.i] = true;
      else probes.push_back(o.probe);
    }
    EXPECT_EQ(probes, c.probes) << c.what;
    for (size_t i = 0; i + 1 < c.xs.size(); ++i) {
      if (!c.ys[i] || !c.ys[i + 1] || !(c.xs[i + 1] - c.xs[i] > 5.25)) continue;
      EXPECT_TRUE(wide[i] || std::find(probes.begin(), probes.end(), frame.middle(c.xs[i], c.xs[i + 1])) != probes.end())
            << c.what << ": the interval from " << c.xs[i] << " is not open";
    }
  }
  // A turn is closed in on below half a pixel; a jump located within a pixel between sides drawn
  // straight is not halved again, though the sample beside it stands above its gentle side. Where
  // a side bends towards the jump, or is known by two samples only, the jump is closed in on until
  // its riser reaches where that side would take it.
  std::vector<double> at_turn;
  for (const OpenInterval& o : open_intervals({0, 10, 10.2, 10.4, 20}, {0, 50, 60, 50, 0}, frame))
    at_turn.push_back(o.probe);
  EXPECT_NE(std::find(at_turn.begin(), at_turn.end(), 10.1), at_turn.end());
  EXPECT_NE(std::find(at_turn.begin(), at_turn.end(), 10.3), at_turn.end());
  auto probes_inside = [&](const std::vector<double>& xs, const std::vector<std::optional<double>>& ys) {
    size_t n = 0;
    for (const OpenInterval& o : open_intervals(xs, ys, frame)) n += o.probe > 10 && o.probe < 10.6;
    return n;
  };
  EXPECT_EQ(probes_inside({-10, 0, 10, 10.6, 20, 30}, {-10, 0, 10, 90, 80, 70}), 0u);
  EXPECT_EQ(probes_inside({-10, 0, 10, 10.6, 20, 30}, {-40, 0, 10, 90, 80, 70}), 1u);
  EXPECT_EQ(probes_inside({0, 10, 10.6, 20, 30}, {0, 10, 90, 80, 70}), 1u);
  // Whole numbers strictly inside, geometric means on a log axis.
  frame.x_whole = true;
  EXPECT_TRUE(open_intervals({0, 1, 2, 3}, {0, 5, 1, 0}, frame).empty());
  EXPECT_EQ(open_intervals({0, 3, 6, 9}, {0, 50, 10, 0}, frame).at(0).probe, 2);
  frame.x_whole = false;
  frame.x_log = true;
  frame.x_lo = 1;
  frame.x_hi = 1e4;
  std::vector<double> probes;
  for (const OpenInterval& o : open_intervals({1, 100, 10000}, {0, 50, 1}, frame)) probes.push_back(o.probe);
  std::sort(probes.begin(), probes.end());
  EXPECT_EQ(probes, (std::vector<double>{10, 1000}));
}

// What a sweep draws between its samples, wherever a budget cut the refinement: curves drawn at
// random, each sampled at the 41 steps of a sweep and then at the middles of intervals picked at
// random, as any number of rounds of halving leaves it. Two lines meeting at a corner (a steep
// line into a plateau, a V, a peak, a bend that climbs on), and smooth peaks and steps as narrow
// as a few pixels (the bell of a capability index against the process mean, a logistic rise),
// whose bends turn over between samples. Every interval drawn as a line, neither open nor beside
// an open one, lies within a pixel of the curve along its whole length, as the plot clips both.
TEST(FigureTurns, EveryLineDrawnBetweenSamplesIsWithinAPixel) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;  // one unit a pixel
  testing::Lcg rng{20261213};
  for (const char* family : {"corner", "smooth"}) {
    testing::Tally tally(5);
    for (int k = 0; k < 10000; ++k) {
      const double centre = 4 + 400 * rng.next(), level = 10 + 214 * rng.next();
      // Slopes in pixels a pixel, from flat to steeper than a sweep's first steps resolve.
      auto slope = [&] {
        const double s = rng.next() < 0.25 ? 0.0 : std::pow(10.0, -1 + 2.6 * rng.next());
        return rng.next() < 0.5 ? -s : s;
      };
      const double left = slope(), right = slope();
      // A smooth curve's width (pixels) and height (from its foot at level).
      const double width = std::pow(10.0, 0.3 + 1.7 * rng.next()), height = (rng.next() - 0.5) * 400;
      const bool bell = rng.next() < 0.5;
      std::function<double(double)> f;
      if (family == std::string("corner")) {
        f = [=](double x) { return level + (x < centre ? left : right) * (x - centre); };
      } else if (bell) {
        f = [=](double x) { return level + height / (1 + (x - centre) * (x - centre) / (width * width)); };
      } else {
        f = [=](double x) { return level + height / (1 + std::exp(-(x - centre) / width)); };
      }
      std::vector<double> xs;
      for (int i = 0; i <= 40; ++i) xs.push_back(408.0 * i / 40);
      const int halvings = static_cast<int>(300 * rng.next());
      for (int h = 0; h < halvings; ++h) {
        const size_t i = std::min(xs.size() - 2, static_cast<size_t>(rng.next() * static_cast<double>(xs.size() - 1)));
        if (xs[i + 1] - xs[i] > 1e-3) xs.insert(xs.begin() + static_cast<std::ptrdiff_t>(i) + 1, xs[i] + (xs[i + 1] - xs[i]) / 2);
      }
      std::vector<std::optional<double>> ys;
      for (double x : xs) ys.push_back(f(x));
      const std::vector<bool> undrawn = undrawn_intervals(xs, ys, frame);
      double worst = 0, worst_at = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        if (undrawn[i]) continue;
        for (int t = 1; t < 32; ++t) {
          const double x = xs[i] + (xs[i + 1] - xs[i]) * t / 32;
          const double line = *ys[i] + (*ys[i + 1] - *ys[i]) * t / 32;
          const double miss = std::fabs(std::clamp(line, 0.0, 234.0) - std::clamp(f(x), 0.0, 234.0));
          if (miss > worst) worst = miss, worst_at = x;
        }
      }
      char what[240];
      std::snprintf(what, sizeof what,
                    "%s at (%.4f, %.4f), slopes %.4g and %.4g, width %.4g, height %.4g, %s, %zu samples: a line %.3f px "
                    "off at x %.4f",
                    family, centre, level, left, right, width, height, bell ? "bell" : "rise", xs.size(), worst, worst_at);
      tally(worst <= 1.0, what);
    }
    tally.report((std::string(family) + " curves sampled as a cut refinement leaves them").c_str());
  }
}

// Where a curve's own value jumps or has no answer, no line is drawn across: generated steps
// (sides flat or sloped; the jump between samples or on one, with a value of its own there, as a
// tracking signal that reads -4, 0 at one point and +4, sampled evenly about it, lies on one line),
// staircases of plateaus (treads as wide as the sweep's first steps or wider), and poles (a value running off to both infinities, no answer at the
// pole itself; on a log axis, a value running off to 0 on one side and to infinity on the other,
// as a learning rate estimated from two units does where the units meet, with no change of sign
// for the line plot to lift its pen at). Each is sampled at the 41 steps of a sweep and refined as a sweep refines it,
// eight probes a round, until nothing is open or a budget of 0 to 360 solves is spent. A line
// drawn across a jump is allowed only inside one pixel column (a step's riser); across a pole,
// none. QZ_FIGURE_JUMPS_SEED replaces the seed to explore others.
TEST(FigureTurns, NoLineIsDrawnAcrossAJumpOrAPole) {
  CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = -117;
  frame.y_hi = 117;  // one unit a pixel, zero in the middle
  const uint64_t seed = testing::test_seed("QZ_FIGURE_JUMPS_SEED", 20261214);
  testing::Lcg rng{seed};
  struct Jump {
    double at;
    bool pole;
  };
  CurveFrame log_frame = frame;
  log_frame.y_log = true;
  log_frame.y_lo = 1e-3;
  log_frame.y_hi = 1e3;  // six decades
  for (const char* family : {"step", "plateaus", "pole", "pole on a log axis"}) {
    testing::Tally tally(5);
    const CurveFrame& plot = family == std::string("pole on a log axis") ? log_frame : frame;
    for (int k = 0; k < 3000; ++k) {
      const std::string kind = family;
      // A place on a sample of the sweep's first 41 (as a user's value is), or anywhere.
      auto place = [&] {
        return rng.next() < 0.5 ? 408.0 * (1 + static_cast<int>(39 * rng.next())) / 40 : 2 + 404 * rng.next();
      };
      auto sign = [&] { return rng.next() < 0.5 ? -1.0 : 1.0; };
      std::vector<Jump> jumps;
      std::function<std::optional<double>(double)> f;
      if (kind == "step") {
        const double c = place(), level = -60 + 120 * rng.next(), jump = sign() * (3 + 147 * rng.next());
        const double slope = rng.next() < 0.5 ? 0.0 : sign() * std::pow(10.0, -2 + 2 * rng.next());
        jumps.push_back({c, false});
        f = [=](double x) -> std::optional<double> {
          if (x == c) return level;
          return level + slope * (x - c) + (x > c ? jump / 2 : -jump / 2);
        };
      } else if (kind == "plateaus") {
        // Treads at least as wide as the sweep's first steps: a narrower pulse between two samples
        // that read alike no sampling short of every column finds. Places too close are drawn anew.
        std::vector<double> at, up;
        const int steps = 2 + static_cast<int>(5 * rng.next());
        auto too_close = [&] {
          for (size_t j = 0; j + 1 < at.size(); ++j)
            if (at[j + 1] - at[j] < 408.0 / 40) return true;
          return false;
        };
        do {
          at.clear();
          for (int j = 0; j < steps; ++j) at.push_back(place());
          std::sort(at.begin(), at.end());
        } while (too_close());
        for (double c : at) {
          jumps.push_back({c, false});
          up.push_back(sign() * (3 + 57 * rng.next()));
        }
        const double level = -40 + 80 * rng.next();
        f = [=](double x) -> std::optional<double> {
          double y = level;
          for (size_t j = 0; j < at.size(); ++j) y += x >= at[j] ? up[j] : 0.0;
          return y;
        };
      } else if (kind == "pole") {
        const double c = place(), level = -50 + 100 * rng.next(), strength = sign() * std::pow(10.0, 1 + 2.3 * rng.next());
        jumps.push_back({c, true});
        f = [=](double x) -> std::optional<double> {
          if (x == c) return std::nullopt;
          return level + strength / (x - c);
        };
      } else {
        // exp(level + strength / (c - x)): below 1e-300 or above 1e300 no answer, as a result
        // past the float range is refused.
        const double c = place(), level = -3 + 6 * rng.next(), strength = sign() * std::pow(10.0, 2.3 * rng.next());
        jumps.push_back({c, true});
        f = [=](double x) -> std::optional<double> {
          if (x == c) return std::nullopt;
          const double v = std::exp(level + strength / (c - x));
          if (!(v > 1e-300 && v < 1e300)) return std::nullopt;
          return v;
        };
      }
      const int budget = static_cast<int>(361 * rng.next());
      // The sanitizer tree refines every 10th case (the same ones every run).
      if (!qz::walked_here(static_cast<unsigned long>(k), 10)) continue;
      auto values = [&](const std::vector<double>& at) {
        std::vector<std::optional<double>> ys;
        for (double x : at) ys.push_back(f(x));
        return ys;
      };
      const std::vector<double> xs = testing::refined_as_a_sweep(0, 408, plot, budget, values);
      const std::vector<std::optional<double>> ys = values(xs);
      const std::vector<bool> undrawn = undrawn_intervals(xs, ys, plot);
      std::string fault;
      for (size_t i = 0; i + 1 < xs.size() && fault.empty(); ++i) {
        if (undrawn[i] || !ys[i] || !ys[i + 1]) continue;
        // The line plot lifts its pen at a step through zero of more than 0.6 of the plot's height.
        if (*ys[i] * *ys[i + 1] < 0 && std::fabs(*ys[i + 1] - *ys[i]) > 0.6 * 234) continue;
        for (const Jump& j : jumps) {
          // Across: the jump inside, or at an end whose value is not the one the curve takes
          // beside it inside the interval.
          const double a = xs[i], b = xs[i + 1];
          auto apart = [&](double end, double towards) {
            return std::fabs(*f(end) - *f(std::nextafter(end, towards))) > 1e-6;
          };
          const bool inside = (j.at > a && j.at < b) || (j.at == a && apart(a, b)) || (j.at == b && apart(b, a));
          if (!inside || (!j.pole && b - a < 1.0)) continue;
          char what[200];
          std::snprintf(what, sizeof what, "a line from (%.6g, %.6g) to (%.6g, %.6g) across the %s at %.6g", a, *ys[i], b,
                        *ys[i + 1], j.pole ? "pole" : "jump", j.at);
          fault = what;
          break;
        }
      }
      char what[360];
      std::snprintf(what, sizeof what, "seed %llu, %s case %d, budget %d, %zu samples: %s",
                    static_cast<unsigned long long>(seed), family, k, budget, xs.size(), fault.c_str());
      tally(fault.empty(), what);
    }
    tally.report((std::string(family) + " curves refined as a sweep refines them").c_str());
  }
}

// A learning rate estimated from two units, (t2 / t1)^(1 / log2(u2 / u1)), as the first unit runs
// through the second: no answer where they meet, and on either side the rate runs off, to 0 below
// and past any bound above (no answer where it leaves the doubles). The pole is a gap the caption
// names, the value axis holds the rates away from it (all within a few hundredths of 1), and the
// marker's text stands beside the marker.
TEST(FigureSweepTurns, APoleIsAGapTheCaptionNamesAtTheScaleOfTheRest) {
  FigureTestModel m("t_pole", {input("u1", "number", "first unit number")}, {output("learning_rate", "the learning rate")},
                    "learning_rate");
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    const double u1 = test::number_of(in, "u1");
    if (!(u1 > 0) || u1 == 101) return std::nullopt;
    const double rate = std::pow(49.99 / 50, 1 / std::log2(101 / u1));
    if (!std::isfinite(rate) || !(rate > 0)) return std::nullopt;
    return std::vector<ValueRow>{row("learning_rate", json::Value::number(rate))};
  };
  auto st = start(m, {{"u1", InputValue::of_text("100")}});
  SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  cand.series = st->s.context.series;
  auto parts = sweep_plot(st->s.budget, st->s.context, cand, 41);
  ASSERT_TRUE(parts);
  EXPECT_NE(parts->caption.find(" The curve runs off to a pole at u1 = 101, where the inputs admit no answer; no line "
                                "joins its sides."),
            std::string::npos)
      << parts->caption;
  EXPECT_NE(parts->caption.find(" near it are cut."), std::string::npos) << parts->caption;
  testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
  ASSERT_EQ(drawn.curve_runs.size(), 1u);
  std::optional<double> pole = drawn.x.pixel_of(101);
  ASSERT_TRUE(pole);
  for (const auto& run : drawn.curve_runs[0]) {
    double lo = INFINITY, hi = -INFINITY;
    for (auto [px, py] : run) lo = std::min(lo, px), hi = std::max(hi, px);
    EXPECT_FALSE(lo < *pole - 0.05 && hi > *pole + 0.05) << "a line across the pole from x " << lo << " to " << hi;
  }
  for (const testing::DrawnTick* t : drawn.y.labelled()) {
    const double value = std::stod(t->label);
    EXPECT_TRUE(value >= 0.9 && value <= 1.1) << "a tick at " << t->label << ": the axis reaches far from the rates";
  }
  static const std::regex marker(
      R"re(<circle class="qzp-m" cx="([-0-9.]+)" cy="([-0-9.]+)" r="6"/><g class="qzp-h"><text class="qzp-mt" x="([-0-9.]+)" y="([-0-9.]+)")re");
  // The marker's text stands beside the marker where a place there is clear of the curves; where
  // every place crosses one, none is written (the caption says what is marked).
  ASSERT_NE(parts->body.find("<circle class=\"qzp-m\""), std::string::npos) << parts->body;
  EXPECT_NE(parts->caption.find(" Marked: your u1 = 100 gives "), std::string::npos) << parts->caption;
  std::smatch mm;
  if (std::regex_search(parts->body, mm, marker)) {
    const double cx = std::stod(mm[1]), cy = std::stod(mm[2]), tx = std::stod(mm[3]), ty = std::stod(mm[4]);
    EXPECT_TRUE(std::fabs(tx - cx) <= 10.5 && std::fabs(ty - cy) <= 40)
        << "the marker at (" << cx << ", " << cy << "), its text at (" << tx << ", " << ty << ")";
  }
}

// The sweep of y = f(x) (no answer where f has none) around the user's x = base, with all the
// solves a figure set may spend.
std::optional<FigureParts> sweep_of_one_input(const std::function<std::optional<double>(double)>& f, double base) {
  FigureTestModel m("t_one_input", {input("x", "number", "the input")}, {output("y", "the output")}, "y");
  m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    const std::optional<double> y = f(test::number_of(in, "x"));
    if (!y) return std::nullopt;
    return std::vector<ValueRow>{row("y", json::Value::number(*y))};
  };
  auto st = start(m, {{"x", InputValue::of_text(float_repr(base))}});
  SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  cand.series = st->s.context.series;
  return sweep_plot(st->s.budget, st->s.context, cand, 41, SweepShare::kAll);
}

// A pole at either end of the sweep, or within a pixel beyond it, as an economic production
// quantity has where the production rate meets the demand, or a break-even point where a price
// meets its variable cost: generated hyperbolas and inverse square roots, running off to either
// infinity, with no answer past the pole. The values running off towards it do not set the value
// axis (the labelled ticks span no more than eight times what the curve takes a fiftieth of the
// plot's width away from the pole, or on a logarithmic axis a decade more), the caption names the
// pole and says what is cut, every column of the rest is drawn but for a twentieth, and no column
// of dots is left at the end (two dots at most in the plot area). QZ_FIGURE_EDGE_POLE_SEED replaces
// the seed to explore others.
TEST(FigureSweepTurns, APoleAtTheSweepsEndIsCutAsOneInside) {
  const uint64_t seed = testing::test_seed("QZ_FIGURE_EDGE_POLE_SEED", 20261214);
  testing::Lcg rng{seed};
  testing::Tally tally(5);
  for (int k = 0; k < 40; ++k) {
    const bool right = k % 2 == 0, root = (k / 2) % 2 == 1;
    const double base = std::pow(10.0, -2 + 5 * rng.next());
    // One pixel of the swept axis, which runs from a quarter of the user's value to 1.75 times it.
    const double pixel = 1.5 * base / 408;
    // The pole inside the range, from its end to a fortieth of the way to the user's value, or
    // within a pixel beyond the end.
    const double end = right ? 1.75 * base : 0.25 * base, towards = right ? -1.0 : 1.0;
    const double c = rng.next() < 0.5 ? end + towards * rng.next() * 0.6 * base / 40 * 10
                                      : end - towards * rng.next() * pixel;
    const double level = (rng.next() - 0.5) * 100;
    const double strength = (rng.next() < 0.5 ? -1 : 1) * std::pow(10.0, 3 * rng.next());
    // Positive on the side with an answer.
    auto distance = [=](double x) { return right ? (c - x) / base : (x - c) / base; };
    auto f = [=](double x) -> std::optional<double> {
      const double d = distance(x);
      if (!(d > 0)) return std::nullopt;
      return level + strength * (root ? 1 / std::sqrt(d) : 1 / d);
    };
    if (!qz::walked_here(static_cast<unsigned long>(k), 4)) continue;
    const std::optional<FigureParts> parts = sweep_of_one_input(f, base);
    ASSERT_TRUE(parts);
    const testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
    std::string fault;
    // What the curve takes away from the pole.
    double rest_lo = INFINITY, rest_hi = -INFINITY;
    for (int i = 0; i <= 400; ++i) {
      const double x = 0.25 * base + 1.5 * base * i / 400;
      if (std::fabs(x - c) < 408.0 / 50 * pixel) continue;
      if (std::optional<double> y = f(x)) rest_lo = std::min(rest_lo, *y), rest_hi = std::max(rest_hi, *y);
    }
    const std::vector<const testing::DrawnTick*> ticks = drawn.y.labelled();
    if (ticks.size() < 2) {
      fault = "fewer than two labelled ticks";
    } else if (const double first = std::stod(ticks.front()->label), last = std::stod(ticks.back()->label);
               drawn.y.log_title) {
      // A logarithmic axis spans a decade at most beyond the values away from the pole.
      const double decades = std::fabs(std::log10(last / first));
      if (!(rest_lo > 0) || !(decades <= std::log10(rest_hi / rest_lo) + 1))
        fault = "the logarithmic value axis spans " + float_repr(decades) + " decades, the curve away from the pole " +
                float_repr(std::log10(rest_hi / rest_lo));
    } else if (const double span = std::fabs(last - first); span > 8 * (rest_hi - rest_lo)) {
      fault = "the value axis spans " + float_repr(span) + ", the curve away from the pole " +
              float_repr(rest_hi - rest_lo);
    }
    if (fault.empty() && (parts->caption.find(" The curve runs off to a pole at x = ") == std::string::npos ||
                          parts->caption.find(" near it are cut.") == std::string::npos))
      fault = "the caption does not say where the curve runs off and what is cut";
    if (fault.empty() && !drawn.curve_runs.empty()) {
      const std::vector<std::pair<double, double>> gaps = testing::pen_gaps(drawn.curve_runs[0]);
      size_t columns = 0, undrawn = 0;
      for (double px = 97; px < 504; ++px) {
        const std::optional<double> x = drawn.x.value_at(px);
        if (!x || std::fabs(*x - c) < 408.0 / 20 * pixel || !f(*x)) continue;
        ++columns;
        undrawn += testing::meets_gap(gaps, px - 0.5, px + 0.5);
      }
      if (columns == 0 || 20 * undrawn > columns)
        fault = std::to_string(undrawn) + " of " + std::to_string(columns) + " columns away from the pole undrawn";
    }
    // Dots the plot area shows (the curves are clipped to it).
    size_t dots = 0;
    static const std::regex dot(R"re(<circle class="qzp-d" cx="([-0-9.]+)" cy="([-0-9.]+)")re");
    for (std::sregex_iterator it(parts->body.begin(), parts->body.end(), dot), none; it != none; ++it)
      dots += std::stod((*it)[2]) >= 44 && std::stod((*it)[2]) <= 278;
    if (fault.empty() && dots > 2) fault = std::to_string(dots) + " dots";
    char what[600];
    std::snprintf(what, sizeof what,
                  "seed %llu, case %d: %s pole at x = %.10g (user's %.10g), level %.6g, strength %.6g: %s; %s",
                  static_cast<unsigned long long>(seed), k, root ? "a root's" : "a hyperbola's", c, base, level,
                  strength,
                  fault.c_str(), parts->caption.c_str());
    tally(fault.empty(), what);
  }
  tally.report("poles at a sweep's end");
  // A steep end that is no pole: a square root's foot, a power's and a value falling to 0 (a
  // profit as the price falls to the cost), no answer past it. Nothing is named a pole.
  testing::Tally feet(5);
  for (int k = 0; k < 24; ++k) {
    const bool right = k % 2 == 0;
    const double power = std::array{0.5, 0.3, 1.0}[(k / 2) % 3];
    const double base = std::pow(10.0, -2 + 5 * rng.next());
    const double end = right ? 1.75 * base : 0.25 * base, towards = right ? -1.0 : 1.0;
    const double c = end + towards * rng.next() * 0.15 * base;
    // A value falling to 0 itself where it falls linearly, as a profit does.
    const double level = power == 1.0 ? 0.0 : (rng.next() - 0.5) * 100;
    const double strength = (rng.next() < 0.5 ? -1 : 1) * std::pow(10.0, 3 * rng.next());
    auto f = [=](double x) -> std::optional<double> {
      const double d = right ? (c - x) / base : (x - c) / base;
      if (!(d >= 0)) return std::nullopt;
      return level + strength * std::pow(d, power);
    };
    if (!qz::walked_here(static_cast<unsigned long>(k), 4)) continue;
    const std::optional<FigureParts> parts = sweep_of_one_input(f, base);
    ASSERT_TRUE(parts);
    feet(parts->caption.find("pole") == std::string::npos,
         "seed " + std::to_string(seed) + ", foot " + std::to_string(k) + ": " + parts->caption);
  }
  feet.report("steep ends that are no pole");
}

// On an axis of whole numbers each value is a point of its own: a steep end is no pole to cut.
// At least k = 10 of n components working, each with reliability 0.951, as n runs from 10 (no
// answer below): 0.605 at n = 10, 0.902 at 11, then up towards 1. Every value is inside the frame.
TEST(FigureSweepTurns, AWholeInputsSteepEndIsNoPole) {
  FigureTestModel m("t_k_of_n", {input("n", "integer", "components installed")},
                    {output("reliability", "P(at least k of n work)")}, "reliability");
  auto reliability = [](double n) {
    // The binomial tail by its terms, from k = 10 on.
    double sum = 0;
    for (int j = 10; j <= static_cast<int>(n); ++j)
      sum += std::exp(std::lgamma(n + 1) - std::lgamma(j + 1.0) - std::lgamma(n - j + 1) + j * std::log(0.951) +
                      (n - j) * std::log(0.049));
    return sum;
  };
  m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    const double n = test::number_of(in, "n");
    if (!(n >= 10) || n != std::floor(n)) return std::nullopt;
    return std::vector<ValueRow>{row("reliability", json::Value::number(reliability(n)))};
  };
  auto st = start(m, {{"n", InputValue::of_text("12")}});
  SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  cand.series = st->s.context.series;
  ASSERT_TRUE(cand.integer);
  auto parts = sweep_plot(st->s.budget, st->s.context, cand, 41);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->caption.find("pole"), std::string::npos) << parts->caption;
  const testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
  for (double n : {10.0, 11.0, 12.0}) {
    const std::optional<double> py = drawn.y.pixel_of(reliability(n));
    ASSERT_TRUE(py);
    EXPECT_TRUE(*py >= 44 && *py <= 278) << "n = " << n << " drawn at " << *py << "; " << parts->caption;
  }
}

TEST(FigureNoneValue, MeaningsThatDeclareANone) {
  struct Case {
    const char* meaning;
    std::optional<double> none;
  };
  for (const Case& c : {Case{"first sample number with C+ or C- above H (0 = none)", 0.0},
                        Case{"first period with |TS| > limit (0 = never)", 0.0},
                        Case{"station of the bottleneck (-1 = none)", -1.0},
                        Case{"index (1.5 = none) and more", 1.5},
                        Case{"price tier chosen (1 = first)", std::nullopt},
                        Case{"lower control limit (not below 0)", std::nullopt},
                        Case{"none of it (x = none)", std::nullopt},
                        Case{"count (= none)", std::nullopt},
                        Case{"0 = none", std::nullopt},
                        Case{"", std::nullopt}}) {
    EXPECT_EQ(none_value(c.meaning), c.none) << c.meaning;
  }
}

TEST(FigureNoneValue, ASweepLeavesTheNoneOutAndSaysNoSignal) {
  // The first sample over the limit h: from 6.6 on there is none.
  auto first_signal = [](double h) { return h < 3 ? 2.0 : h < 6.6 ? 9.0 : 0.0; };
  struct Meaning {
    const char* meaning;
    const char* title;
  };
  for (const Meaning& meaning :
       {Meaning{"first sample number with C+ or C- above H (0 = none)", "First sample number with C+ or C- above H"},
        Meaning{"first period with |TS| > limit (0 = never)", "First period with |TS| > limit"}})
  for (double user_h : {5.0, 7.0}) {
    SCOPED_TRACE(std::string(meaning.meaning) + " at " + std::to_string(user_h));
    FigureTestModel m("t_none", {input("h", "number", "decision interval")},
                      {output("first_signal", meaning.meaning)}, "first_signal");
    m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      return std::vector<ValueRow>{row("first_signal", json::Value::number(first_signal(test::number_of(in, "h"))))};
    };
    auto st = start(m, {{"h", InputValue::of_text(float_repr(user_h))}});
    SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
    cand.series = st->s.context.series;
    auto parts = sweep_plot(st->s.budget, st->s.context, cand, 29);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, std::string(meaning.title) + " as decision interval varies");
    EXPECT_NE(parts->caption.find(" No signal (first_signal = 0) for h from "), std::string::npos) << parts->caption;
    EXPECT_NE(parts->caption.find(": left out of the curve."), std::string::npos) << parts->caption;
    testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
    ASSERT_EQ(drawn.curves.size(), 1u);
    std::optional<double> zero = drawn.y.pixel_of(0.0), two = drawn.y.pixel_of(2.0);
    ASSERT_TRUE(zero && two);
    for (auto [px, py] : drawn.curves[0]) EXPECT_LT(py, (*zero + *two) / 2) << "a point drawn at 0";
    bool marked = parts->body.find("<circle class=\"qzp-m\"") != std::string::npos;
    EXPECT_EQ(marked, user_h == 5.0);
    EXPECT_EQ(parts->caption.find(" Your h = 7 gives no signal.") != std::string::npos, user_h == 7.0)
        << parts->caption;
  }
}

TEST(FigureAxes, LogAxesCarryThreeTicksOrMore) {
  struct Case {
    double lo, hi;
    std::vector<double> ticks;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1e6, {1, 100, 10000, 1000000}},            // powers of ten, every second decade
           {0.7, 130, {1, 10, 100}},                      // three powers
           {0.5, 30, {0.5, 1, 2, 5, 10, 20}},             // 1, 2 and 5 times them
           {50, 650, {50, 100, 200, 500}},                // the quantity-discount breaks
           {2, 8, {2, 3, 4, 5, 6, 7, 8}},                 // 1 to 9 times them
           {300, 400, {300, 320, 340, 360, 380, 400}}}) {  // within a factor 1.5: the linear steps
    std::vector<double> got = axis_ticks(x_axis(c.lo, c.hi, true));
    ASSERT_EQ(got.size(), c.ticks.size()) << c.lo << " .. " << c.hi;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.ticks[i]) << c.lo << " .. " << c.hi;
  }
  // Three labels or more on both kinds of axis, from a ratio of 1.1 to ten decades.
  for (double ratio : {1.1, 1.3, 1.5, 2.0, 3.0, 4.5, 7.0, 9.9, 12.0, 40.0, 99.0, 300.0, 1e4, 1e10})
    for (double lo : {1e-7, 0.0321, 1.0, 7.77, 334.2, 6e12})
      for (bool horizontal : {true, false}) {
        Axis a = horizontal ? x_axis(lo, lo * ratio, true) : y_axis(lo, lo * ratio, true);
        std::vector<TickLabel> labels = labelled_ticks(a, horizontal, true);
        size_t n = std::count_if(labels.begin(), labels.end(), [](const TickLabel& t) { return !t.text.empty(); });
        EXPECT_GE(n, 3u) << lo << " x " << ratio << (horizontal ? " horizontal" : " vertical");
      }
}

TEST(FigureAxes, WholeAxesTickWholeNumbers) {
  for (auto [lo, hi] : std::vector<std::pair<double, double>>{
           {0.6, 3.4}, {-0.36, 6.36}, {0.94, 2.06}, {12.6, 15.4}, {-3.2, 1.2}, {0, 1e6}, {1e17, 1e17 + 4096}}) {
    Axis a = x_axis(lo, hi);
    a.whole = true;
    std::vector<double> ticks = axis_ticks(a);
    EXPECT_GE(ticks.size(), 1u);
    for (double t : ticks) EXPECT_EQ(t, std::floor(t)) << lo << " .. " << hi;
  }
  Axis log = x_axis(0.4, 30, true);
  log.whole = true;
  EXPECT_EQ(axis_ticks(log), (std::vector<double>{1, 2, 5, 10, 20}));
  // A line plot of counts against a whole input: whole ticks on both axes.
  PlotSeries s{"late", {}};
  for (int k = 1; k <= 3; ++k) s.points.push_back({true, static_cast<double>(k), static_cast<double>(k % 2 + 1)});
  std::string out;
  line_plot(out, {s}, {}, 1, 3, "jobs", "late", std::pair{2.0, 1.0}, "late = 1", "", true, false);
  testing::DrawnFigure drawn = testing::read_drawn_figure(out);
  for (const testing::DrawnAxis* axis : {&drawn.x, &drawn.y})
    for (const testing::DrawnTick* t : axis->labelled()) EXPECT_EQ(t->label.find('.'), std::string::npos) << t->label;
  // Bars of station numbers: whole ticks; bars of halves keep theirs.
  for (bool halves : {false, true}) {
    BarSeries bars{"", {1.0, 1.0, 2.0, std::nullopt, 3.0}};
    if (halves) bars.values[1] = 1.5;
    testing::DrawnFigure b = testing::read_drawn_figure(bar_chart({"1", "2", "3", "4", "5"}, {bars}, {}, "Task", "Station", ""));
    bool fractional = false;
    for (const testing::DrawnTick* t : b.y.labelled()) fractional |= t->label.find('.') != std::string::npos;
    EXPECT_EQ(fractional, halves);
  }
}

TEST(FigureAxes, TitlesAreCutAtAWordEndKeepingEntryAndUnitOnlyWhereTheyRead) {
  struct Case {
    std::string title;
    std::string fitted;
  };
  for (const Case& c : std::vector<Case>{
           {"Completion time of each job on the last machine", "Completion time of each job..."},
           // No word that joins stands before the cut, however many come together.
           {"Lateness of all jobs by for each week of the plan", "Lateness of all jobs..."},
           // The entry and unit stay where two words or more of the start stand before them.
           {"Processing time of each, entry 12 (minutes)", "Processing time of each, entry 12"},
           // Where they would leave a single word, the unit goes whole, then the entry, and the
           // start is cut at a word end; never inside a bracket.
           {"Processing time of each job, entry 12 (minutes)", "Processing time..., entry 12"},
           {"Processing time, entry 12 (minutes per job)", "Processing time, entry 12"},
           {"Processing time of each job (in this order), entry 12 (minutes)", "Processing time..., entry 12"},
           {"Processing time of each job (in this order of the plan) (minutes)", "Processing time... (minutes)"},
           {"Moving averages: forecast for periods n+1, ..., (last period + 1)", "Moving averages: forecast..."},
           {"Annual ordering + holdi...purchase cost, entry 2 (USD)", "Annual ordering..., entry 2 (USD)"},
           // A number beside the cut goes whole.
           {"Stock left after period 12345678901234567 of the plan", "Stock left after period..."},
           // A bracket too long to keep whole goes whole, never cut open.
           {"Cost (dollars per unit per year of the plan)", "Cost"},
           {"Short enough (units)", "Short enough (units)"}}) {
    std::string got = fit_axis_title(c.title, 34);
    EXPECT_EQ(got, c.fitted) << c.title;
    EXPECT_LE(utf8_length(got), 34u);
  }
  // On a log axis the note follows, within the same room.
  std::string out;
  draw_axes(out, x_axis(1, 100, true), y_axis(1, 1e5, true), "Processing time of each job, entry 4 (min)",
            "safety stock z sigma_DL of each item at the site", "");
  testing::DrawnFigure drawn = testing::read_drawn_figure(out);
  EXPECT_EQ(drawn.x.title, "Processing time..., entry 4 (min) (log scale)");
  EXPECT_EQ(drawn.y.title, "safety stock z... (log scale)");
  EXPECT_LE(bold_text_width(drawn.y.title, kAxisTitlePx), kYTitleRoom);
}

TEST(FigureLabels, TheSubjectOfATitle) {
  Outputs outs{{"unreliability", "", "product (1 - R_i)", test::J("0.02")},
               {"effective_arrival_rate", "1/h", "lambda (1 - P_K)", test::J("3")},
               {"first_signal", "", "first sample number with C+ or C- above H (0 = none)", test::J("14")},
               {"Q", "units", "economic order quantity", test::J("[1, 2]")},
               {"tc", "", "F / (p - v)", test::J("1")},
               {"cost", "USD", "holding cost (per unit)", test::J("1")}};
  EXPECT_EQ(output_subject(outs, SeriesRef::whole("unreliability")), "unreliability");
  // A formula keeps its brackets, the unit's too.
  EXPECT_EQ(output_subject(outs, SeriesRef::whole("effective_arrival_rate")), "Lambda (1 - P_K) (1/h)");
  EXPECT_EQ(output_subject(outs, SeriesRef::whole("first_signal")), "First sample number with C+ or C- above H");
  EXPECT_EQ(output_subject(outs, SeriesRef::entry("Q", 1)), "Economic order quantity, entry 2");
  EXPECT_EQ(output_subject(outs, SeriesRef::whole("tc")), "F / (p - v)");
  EXPECT_EQ(output_subject(outs, SeriesRef::whole("cost")), "Holding cost (per unit)");
  // Uncut, however long: the title and the axis cut it to their own room.
  std::string long_meaning(70, 'm');
  Outputs one{{"z", "h", long_meaning, test::J("1")}};
  EXPECT_EQ(output_axis_label(one, SeriesRef::entry("z", 2)), "M" + std::string(69, 'm') + ", entry 3 (h)");
}

}  // namespace
}  // namespace qz::fig
