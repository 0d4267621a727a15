#include "figures/turns.h"

#include <algorithm>
#include <cmath>

#include "figures/axis_range.h"

namespace qz::fig {

namespace {

// The plot area's size, and what the value axis adds around the values: 6 % of the span each
// side on a linear axis, a factor 1.3 each side on a logarithmic one.
constexpr double kPlotWidth = 408.0, kPlotHeight = 234.0;
constexpr double kLinearMargin = 0.06;
constexpr double kLogMargin = 1.3;

// A strict turn is reached when both its steps are below half a y pixel, or when its interval
// has shrunk to this part of an x pixel (a jump, where no number of samples closes the step).
constexpr double kReachedGap = 0.5;
constexpr double kLeastInterval = 0.01;

double position(double v, double lo, double hi, bool log) {
  if (log) return (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  return (v - lo) / (hi - lo);
}

}  // namespace

double CurveFrame::x_pixels(double a, double b) const {
  if (!(x_hi > x_lo)) return 0.0;
  return std::fabs(position(a, x_lo, x_hi, x_log) - position(b, x_lo, x_hi, x_log)) * kPlotWidth;
}

double CurveFrame::y_pixels(double a, double b) const {
  if (y_log) {
    if (!(a > 0) || !(b > 0)) return INFINITY;
    double span = std::log10(y_hi) - std::log10(y_lo) + 2 * std::log10(kLogMargin);
    return std::fabs(std::log10(a) - std::log10(b)) / span * kPlotHeight;
  }
  double lo = y_lo, hi = y_hi;
  widen_degenerate(lo, hi);
  return std::fabs(a - b) / ((1 + 2 * kLinearMargin) * (hi - lo)) * kPlotHeight;
}

CurveFrame curve_frame(const std::vector<double>& xs, const std::vector<std::vector<std::optional<double>>>& series,
                       bool x_log, bool x_whole, double y_log_ratio) {
  CurveFrame f;
  if (!xs.empty()) {
    f.x_lo = *std::min_element(xs.begin(), xs.end());
    f.x_hi = *std::max_element(xs.begin(), xs.end());
  }
  f.x_log = x_log && f.x_lo > 0;
  f.x_whole = x_whole;
  double lo = NAN, hi = NAN;
  for (const auto& ys : series)
    for (const auto& y : ys) {
      if (!y || !std::isfinite(*y)) continue;
      if (std::isnan(lo) || *y < lo) lo = *y;
      if (std::isnan(hi) || *y > hi) hi = *y;
    }
  if (!std::isnan(lo)) {
    f.y_lo = lo;
    f.y_hi = hi;
  }
  f.y_log = f.y_lo > 0 && f.y_hi / f.y_lo > y_log_ratio;
  return f;
}

std::vector<Turn> open_turns(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                             const CurveFrame& frame) {
  std::vector<Turn> turns;
  auto midpoint = [&](double a, double b) -> std::optional<double> {
    double m = frame.x_log && a > 0 && b > 0 ? std::sqrt(a * b) : a + (b - a) / 2;
    if (frame.x_whole) m = std::round(m);
    if (!(m > a && m < b)) return std::nullopt;
    return m;
  };
  size_t n = std::min(xs.size(), ys.size());
  // Each run of equal values with a neighbour on both sides: a turn when both neighbours lie on
  // the same side of it. A step of a staircase, lower on one side and higher on the other, is none.
  for (size_t a = 1, b = 1; a + 1 < n; a = b + 1) {
    b = a;
    if (!ys[a - 1] || !ys[a]) continue;
    while (b + 1 < n && ys[b + 1] && *ys[b + 1] == *ys[a]) ++b;
    if (b + 1 >= n || !ys[b + 1]) continue;
    double y = *ys[a], before = *ys[a - 1], after = *ys[b + 1];
    bool peak = y > before && y > after, trough = y < before && y < after;
    if (!peak && !trough) continue;
    double gap = std::max(frame.y_pixels(y, before), frame.y_pixels(y, after));
    if (std::isnan(gap)) gap = INFINITY;  // a span past the largest double
    // A lone sample brackets the extreme with its neighbours; two equal ones bracket it between
    // them as well; from three on the plateau's value is reached and only its edges are drawn
    // sharper, until each lies within a pixel.
    std::vector<size_t> intervals;  // i: the interval from xs[i] to xs[i + 1]
    if (b == a) {
      double interval = frame.x_pixels(xs[a - 1], xs[a + 1]);
      if (gap < kReachedGap || interval < kLeastInterval) continue;
      intervals = {a - 1, a};
    } else {
      if (b == a + 1 && frame.x_pixels(xs[a], xs[b]) >= kLeastInterval) intervals.push_back(a);
      if (frame.x_pixels(xs[a - 1], xs[a]) >= 1.0) intervals.push_back(a - 1);
      if (frame.x_pixels(xs[b], xs[b + 1]) >= 1.0) intervals.push_back(b);
    }
    double reach = peak ? frame.y_pixels(y, frame.y_lo) : frame.y_pixels(frame.y_hi, y);
    if (std::isnan(reach)) reach = INFINITY;
    Turn t{a, reach, {}};
    for (size_t i : intervals)
      if (auto m = midpoint(xs[i], xs[i + 1])) t.probes.push_back(*m);
    if (!t.probes.empty()) turns.push_back(std::move(t));
  }
  std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.reach > b.reach; });
  return turns;
}

}  // namespace qz::fig
