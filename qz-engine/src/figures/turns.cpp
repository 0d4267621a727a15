#include "figures/turns.h"

#include <algorithm>
#include <cmath>

#include "figures/axis_range.h"

namespace qz::fig {

namespace {

// The plot area's size.
constexpr double kPlotWidth = 408.0, kPlotHeight = 234.0;

// A sample off the chord of its neighbours by this much bends the curve there; an interval
// narrower than this is not halved again (both in pixels). A turn or a corner inside an interval
// is closed in on down to a hundredth of a pixel: a narrow peak, or a trough a log axis draws as
// a deep cusp, still climbs a pixel within half of one.
constexpr double kStraight = 0.5;
constexpr double kNarrowest = 0.5;
constexpr double kNarrowestAtTurn = 0.01;
// The step across zero, as a part of the plot's height, at which the line plot lifts its pen.
constexpr double kPoleStep = 0.6;
// Slopes within this factor of each other climb alike; a step this many times what the slopes
// beside it climb over its width is a jump.
constexpr double kLikeSlopes = 4.0;

double position(double v, double lo, double hi, bool log) {
  if (log) return (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  return (v - lo) / (hi - lo);
}


// One series' samples in the plot's pixels, with what is found open between them.
struct Samples {
  size_t n = 0;
  std::vector<bool> drawn;
  // Far beyond the plot area a curve is clipped: it bends there at no pixel of the plot (py). Where
  // the lines of a curve's two sides meet takes them unclipped (raw): a corner beside a drop far
  // out of the plot lies where the drop's own slope puts it.
  std::vector<double> px, py, raw;
  // How far off each interval (from sample i to i + 1) may be drawn (below 0 it is drawn true),
  // and the narrowest it is halved to.
  std::vector<double> reach, narrowest;

  bool all_drawn(size_t from, size_t to) const {
    for (size_t i = from; i <= to; ++i)
      if (!drawn[i]) return false;
    return true;
  }
  void open(size_t i, double off, double least) {
    if (std::isnan(off)) off = INFINITY;  // a span past the largest double
    reach[i] = std::max(reach[i], off);
    narrowest[i] = std::min(narrowest[i], least);
  }
  // A jump: an interval whose step is many times what the curve's slope on either side of it
  // would climb over its width.
  bool jump(size_t i) const {
    if (i == 0 || i + 2 >= n || !all_drawn(i - 1, i + 2)) return false;
    const double wl = px[i] - px[i - 1], w = px[i + 1] - px[i], wr = px[i + 2] - px[i + 1];
    if (!(wl > 0) || !(w > 0) || !(wr > 0)) return false;
    const double side = std::max(std::fabs(py[i] - py[i - 1]) / wl, std::fabs(py[i + 2] - py[i + 1]) / wr);
    const double step = std::fabs(py[i + 1] - py[i]);
    return step >= 2 * kStraight && step > kLikeSlopes * side * w;
  }
};

// The midpoint test: a sample off the chord of its neighbours opens both intervals beside it, or
// only the one that jumps, which alone puts it off.
void open_bends(Samples& s) {
  for (size_t j = 1; j + 1 < s.n; ++j) {
    if (!s.all_drawn(j - 1, j + 1)) continue;
    const double t = s.px[j + 1] > s.px[j - 1] ? (s.px[j] - s.px[j - 1]) / (s.px[j + 1] - s.px[j - 1]) : 0.5;
    const double off = std::fabs(s.py[j] - (s.py[j - 1] + t * (s.py[j + 1] - s.py[j - 1])));
    if (off < kStraight) continue;
    const bool left = s.jump(j - 1), right = s.jump(j);
    if (left || !right) s.open(j - 1, off, kNarrowest);
    if (right || !left) s.open(j, off, kNarrowest);
  }
}

// A turn or a corner inside an interval: the lines of the curve's two sides, each through the two
// samples on its side, meet within the interval beyond its chord. Closed in on until they meet on
// it.
void open_corners(Samples& s) {
  for (size_t i = 1; i + 2 < s.n; ++i) {
    if (!s.all_drawn(i - 1, i + 2)) continue;
    const double wl = s.px[i] - s.px[i - 1], wr = s.px[i + 2] - s.px[i + 1];
    if (!(wl > 0) || !(wr > 0) || !(s.px[i + 1] > s.px[i])) continue;
    const double sl = (s.raw[i] - s.raw[i - 1]) / wl, sr = (s.raw[i + 2] - s.raw[i + 1]) / wr;
    if (sl == sr || !std::isfinite(sl) || !std::isfinite(sr)) continue;
    // Left side: raw[i] + sl (x - px[i]); right side: raw[i + 1] + sr (x - px[i + 1]).
    const double x = (s.raw[i + 1] - s.raw[i] + sl * s.px[i] - sr * s.px[i + 1]) / (sl - sr);
    if (!(x > s.px[i] && x < s.px[i + 1])) continue;
    const double y = std::clamp(s.raw[i] + sl * (x - s.px[i]), -kPlotHeight, 2 * kPlotHeight);
    const double chord = s.py[i] + (s.py[i + 1] - s.py[i]) * (x - s.px[i]) / (s.px[i + 1] - s.px[i]);
    const bool beyond = y > std::max(s.py[i], s.py[i + 1]) || y < std::min(s.py[i], s.py[i + 1]);
    if (beyond && !(std::fabs(y - chord) < kStraight)) s.open(i, std::fabs(y - chord), kNarrowestAtTurn);
  }
}

// A sample above (or below) both its neighbours by half a pixel or more, climbing alike on both
// sides: the extreme beside it is closed in on. Beside a jump a sample climbs far more steeply
// across the jump than along its own side; the jump is drawn as a step.
void open_turns(Samples& s) {
  for (size_t j = 1; j + 1 < s.n; ++j) {
    if (!s.all_drawn(j - 1, j + 1)) continue;
    const double dl = s.py[j] - s.py[j - 1], dr = s.py[j] - s.py[j + 1];
    if (!(dl * dr > 0) || std::min(std::fabs(dl), std::fabs(dr)) < kStraight) continue;
    const double sl = std::fabs(dl) / std::max(s.px[j] - s.px[j - 1], 1e-300);
    const double sr = std::fabs(dr) / std::max(s.px[j + 1] - s.px[j], 1e-300);
    if (std::max(sl, sr) > kLikeSlopes * std::min(sl, sr)) continue;
    const double step = std::min(std::fabs(dl), std::fabs(dr));
    s.open(j - 1, step, kNarrowestAtTurn);
    s.open(j, step, kNarrowestAtTurn);
  }
}

// A line across zero steeper than the line plot draws (a pole, where it lifts its pen): a pole is
// closed in on until it lies within half a pixel, a steep line until it is drawn.
void open_poles(Samples& s, const std::vector<std::optional<double>>& ys) {
  for (size_t i = 0; i + 1 < s.n; ++i)
    if (s.all_drawn(i, i + 1) && *ys[i] * *ys[i + 1] < 0 && std::fabs(s.py[i + 1] - s.py[i]) > kPoleStep * kPlotHeight)
      s.open(i, std::fabs(s.py[i + 1] - s.py[i]), kNarrowest);
}

// Where the curve begins or ends: a value beside none, open by the interval's width.
void open_ends(Samples& s) {
  for (size_t i = 0; i + 1 < s.n; ++i)
    if (s.drawn[i] != s.drawn[i + 1]) s.open(i, s.px[i + 1] - s.px[i], kNarrowest);
}

}  // namespace

double CurveFrame::x_pixels(double a, double b) const {
  if (!(x_hi > x_lo)) return 0.0;
  return std::fabs(position(a, x_lo, x_hi, x_log) - position(b, x_lo, x_hi, x_log)) * kPlotWidth;
}

double CurveFrame::y_pixels(double a, double b) const {
  if (y_log && (!(a > 0) || !(b > 0))) return INFINITY;
  return std::fabs(y_position(a) - y_position(b));
}

double CurveFrame::x_position(double v) const {
  if (!(x_hi > x_lo)) return 0.0;
  return position(v, x_lo, x_hi, x_log) * kPlotWidth;
}

double CurveFrame::y_position(double v) const { return position(v, y_lo, y_hi, y_log) * kPlotHeight; }

bool CurveFrame::drawable(double v) const { return std::isfinite(v) && (!y_log || v > 0); }

CurveFrame curve_frame(const std::vector<double>& xs, const std::vector<std::vector<std::optional<double>>>& series,
                       bool x_log, bool x_whole, double y_log_ratio, std::optional<std::pair<double, double>> marker) {
  CurveFrame f;
  if (!xs.empty()) {
    f.x_lo = *std::min_element(xs.begin(), xs.end());
    f.x_hi = *std::max_element(xs.begin(), xs.end());
  }
  f.x_log = x_log && f.x_lo > 0;
  f.x_whole = x_whole;
  // The value axis the line plot draws of these values.
  std::vector<double> values;
  for (const auto& ys : series)
    for (const auto& y : ys)
      if (y && std::isfinite(*y)) values.push_back(*y);
  if (marker && std::isfinite(marker->second)) values.push_back(marker->second);
  if (values.empty()) values = {0.0, 1.0};
  auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  Axis axis = value_axis(*lo, *hi, y_log_ratio, [&](double& mn, double& mx) { trim_outliers(values, marker, mn, mx); });
  f.y_lo = axis.min;
  f.y_hi = axis.max;
  f.y_log = axis.log;
  return f;
}

std::vector<OpenInterval> open_intervals(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                         const CurveFrame& frame) {
  Samples s;
  s.n = std::min(xs.size(), ys.size());
  if (s.n < 2) return {};
  for (size_t i = 0; i < s.n; ++i) {
    s.drawn.push_back(ys[i] && frame.drawable(*ys[i]));
    s.px.push_back(frame.x_position(xs[i]));
    s.raw.push_back(s.drawn[i] ? frame.y_position(*ys[i]) : NAN);
    s.py.push_back(std::clamp(s.raw[i], -kPlotHeight, 2 * kPlotHeight));
  }
  s.reach.assign(s.n - 1, -1.0);
  s.narrowest.assign(s.n - 1, kNarrowest);
  open_bends(s);
  open_corners(s);
  open_turns(s);
  open_poles(s, ys);
  open_ends(s);
  std::vector<OpenInterval> out;
  for (size_t i = 0; i + 1 < s.n; ++i) {
    const double a = xs[i], b = xs[i + 1];
    if (s.reach[i] < 0 || frame.x_pixels(a, b) < s.narrowest[i]) continue;
    double m = frame.x_log && a > 0 && b > 0 ? std::sqrt(a * b) : a + (b - a) / 2;
    if (frame.x_whole) m = std::round(m);
    if (m > a && m < b) out.push_back({m, s.reach[i]});
  }
  std::stable_sort(out.begin(), out.end(), [](const OpenInterval& a, const OpenInterval& b) { return a.reach > b.reach; });
  return out;
}

}  // namespace qz::fig
