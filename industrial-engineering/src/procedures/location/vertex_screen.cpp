// The screen of the Weber vertex test.
//
// The bound. Let u(a) = (p - a) / |p - a| be the unit vector from a point a to the tested point p.
// Expanded about a cell's centre c (the load-weighted mean of its points as computed), for a cell
// whose points lie within r of c and whose centre is at distance D > r from p:
//
//     u(p_j) = u(c) + J (p_j - c) + R_j,   |J| = 1 / D,   |R_j| <= 0.5774 |p_j - c|^2 / (D - r)^2,
//
// where 0.5774 = (1/2) sqrt(4/3) halves the largest second directional derivative of z / |z| at
// |z| = 1 (for a unit direction h at cosine t to z it is sqrt(1 - t^2) sqrt(1 + 3 t^2) <= sqrt(4/3)).
// Summed with the loads, the linear terms give J sum w_j (p_j - c), which would vanish at the exact
// centre; the rounded centre leaves the offset |sum w_j (p_j - c)|, measured in the build (with its
// own rounding below 1e-11 w r). So the cell's pull at p is W u(c) within
//
//     W 0.5774 (r / (D - r))^2 + (offset + 1e-11 W r) / D.
//
// Cells are used whole only when r < opening x D, so the bound is small against the cell's load;
// the cells near p are summed point by point, each term w_j ((x_i - x_j) / d_ij). The screen rules
// a point out only where the true pull, not a rounded one, exceeds its load: the exact test decides
// a load within a few units in the last place of the pull by exact arithmetic, so a screen that
// trusted its own roundings would rule out points that the exact test passes (two heavy loads that
// balance beside the point leave their roundings, of their own size, in a sum of a unit load's
// size). So the margin covers every rounding:
//  - each term, a cell's or a point's, with the bound of pull_term.h, which is tight where heavy
//    loads balance, and a cell's load with the bound of its own compensated sum;
//  - the screen's sums are compensated and carry a running bound of what the compensation lost;
//  - the length of the pull and the comparison: a few units of rounding of |g| (kPullRounding).
// A point whose bound does not clear its load falls through to the exact test.
//
// Scale. The test compares directions and ratios of loads, so the screen works on the loads scaled
// by a power of two to a largest load in [1, 2) and on the coordinates scaled by a power of two to
// magnitudes below 1/2: exact, except that a coordinate below 2^-1022 of the scale (data spanning
// more than 300 orders of magnitude) keeps only its absolute position to 2^-1075. For that, cells are
// used whole in the scaled coordinates only at distances D >= 2^-900, with terms in the bound for
// the misplacement; closer ones are used whole in the coordinates as given (whole_as_given), which
// keep their digits; the point-by-point sums take their directions from the coordinates as given,
// scaled per pair. So the screen works alike at every scale, and no product can overflow.
//
// Underflow is absolute, not relative: each term's bound (pull_term.h) counts 2^-1070 for what
// its quotients and products may lose, and each value scaled here 2^-1074. A term that overflows
// leaves the point to the exact test.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "procedures/location/weber_screens.h"

namespace ie {

namespace {

constexpr uint32_t kLeafSize = 8;
constexpr double kCurvature = 0.5774;
constexpr double kOffsetRounding = 1e-11;
constexpr double kUnitRoundoff = 0x1.0p-52;
constexpr double kPullRounding = 8 * kUnitRoundoff;
// The screen's opening angles: a coarse pass settles most points, a finer one most of the rest.
constexpr double kCoarseOpening = 0.35;
constexpr double kFineOpening = 0.12;

// Cells closer than this (in the scaled coordinates) are summed point by point, far above the
// 2^-1075 to which a coordinate that fell below 2^-1022 in the scaling is placed.
const double kNearestWholeCell = 0x1.0p-900;
const double kPlacement = 0x1.0p-1060;

// A sum compensated by Neumaier's rule, with a bound on its own error: each add's rounding is
// caught exactly in the compensation, whose own roundings (half a unit each) are added up.
struct CompensatedSum {
  double s = 0, c = 0, lost = 0;
  void add(double x) {
    const double t = s + x;
    c += std::fabs(s) >= std::fabs(x) ? (s - t) + x : (x - t) + s;
    lost += std::fabs(c);
    s = t;
  }
  double value() const { return s + c; }
  double error() const { return 0.5 * kUnitRoundoff * (lost + std::fabs(s + c)); }
};

// |(dx, dy)| for coordinates below 1/2 (so the squares cannot overflow): from the squares, scaled by
// a power of two (exactly) where they would lose digits to underflow; hypot only for the smallest.
double length(double dx, double dy) {
  const double squares = dx * dx + dy * dy;
  if (squares >= 0x1.0p-1000) return std::sqrt(squares);
  if (std::max(std::fabs(dx), std::fabs(dy)) >= 0x1.0p-900) {
    const double sx = dx * 0x1.0p600, sy = dy * 0x1.0p600;
    return std::sqrt(sx * sx + sy * sy) * 0x1.0p-600;
  }
  return std::hypot(dx, dy);
}

// |(dx, dy)| for differences in the coordinates as given, which may reach either end of the float
// range: from the squares where they neither overflow nor lose digits to underflow (within two
// units of rounding), else by hypot. Any length serves a pull term, whose bound is taken from the
// quotients it forms, so the correctly rounded norm is not needed here.
double given_length(double dx, double dy) {
  const double squares = dx * dx + dy * dy;
  if (squares >= 0x1.0p-1000 && squares <= 0x1.0p1000) return std::sqrt(squares);
  return std::hypot(dx, dy);
}

// The power of two that takes the largest magnitude in `values` into [1, 2).
int exponent_of_largest(std::span<const double> values) {
  double m = 0;
  for (double v : values) m = std::max(m, std::fabs(v));
  return m > 0 ? std::ilogb(m) : 0;
}

}  // namespace

VertexScreen::VertexScreen(std::span<const double> x, std::span<const double> y,
                           std::span<const double> w)
    : x_(x), y_(y), w_(w) {
  const int load_exponent = exponent_of_largest(w);
  const int coordinate_exponent = std::max(exponent_of_largest(x), exponent_of_largest(y)) + 2;
  xs_.resize(x.size()), ys_.resize(x.size()), ws_.resize(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    xs_[i] = std::ldexp(x[i], -coordinate_exponent);
    ys_[i] = std::ldexp(y[i], -coordinate_exponent);
    ws_[i] = std::ldexp(w[i], -load_exponent);
    placed_exactly_ = placed_exactly_ && std::ldexp(xs_[i], coordinate_exponent) == x[i] &&
                      std::ldexp(ys_[i], coordinate_exponent) == y[i];
  }
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i] > 0.0) {
      order_.push_back(static_cast<uint32_t>(i));
      total_ += ws_[i];
    }
  load_exponent_ = load_exponent;
  load_scale_ = std::abs(load_exponent) <= 1000 ? std::ldexp(1.0, -load_exponent) : 0.0;
  coordinate_exponent_ = coordinate_exponent;
  cells_.reserve(2 * order_.size() / kLeafSize + 2);
  build(0, static_cast<uint32_t>(order_.size()));
}

int32_t VertexScreen::build(uint32_t begin, uint32_t end) {
  Cell c;
  c.begin = begin;
  c.end = end;
  // The centre in extended precision (any centre will do; the offset measures what it misses).
  long double weight = 0, sx = 0, sy = 0;
  CompensatedSum load;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t j = order_[k];
    weight += ws_[j];
    load.add(ws_[j]);
    sx += static_cast<long double>(ws_[j]) * xs_[j];
    sy += static_cast<long double>(ws_[j]) * ys_[j];
  }
  // The cell's load with a bound of its rounding, which counts against every pull it joins.
  c.weight = load.value();
  c.weight_error = load.error();
  c.cx = static_cast<double>(sx / weight);
  c.cy = static_cast<double>(sy / weight);
  double ox = 0, oy = 0;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t j = order_[k];
    const double dx = xs_[j] - c.cx, dy = ys_[j] - c.cy;
    c.radius = std::max(c.radius, std::hypot(dx, dy));
    ox += ws_[j] * dx;
    oy += ws_[j] * dy;
  }
  c.offset = std::hypot(ox, oy);
  if (!placed_exactly_) {
    double gx = 0, gy = 0;
    for (uint32_t k = begin; k < end; ++k) {
      const uint32_t j = order_[k];
      gx += ws_[j] * x_[j];
      gy += ws_[j] * y_[j];
    }
    c.given_cx = gx / c.weight;
    c.given_cy = gy / c.weight;
    double radius = 0, gox = 0, goy = 0;
    for (uint32_t k = begin; k < end; ++k) {
      const uint32_t j = order_[k];
      const double dx = x_[j] - c.given_cx, dy = y_[j] - c.given_cy;
      radius = std::max(radius, std::hypot(dx, dy));
      gox += ws_[j] * dx;
      goy += ws_[j] * dy;
    }
    const double offset = std::hypot(gox, goy);
    if (std::isfinite(c.given_cx) && std::isfinite(c.given_cy) && std::isfinite(offset))
      c.given_radius = radius, c.given_offset = offset;
  }
  const int32_t id = static_cast<int32_t>(cells_.size());
  cells_.push_back(c);
  if (end - begin <= kLeafSize) return id;

  // Split at the median of the wider side of the cell's bounding box, in the coordinates as given
  // (the same order as the scaled ones, but kept apart where the scaling lost digits).
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t j = order_[k];
    x0 = std::min(x0, x_[j]);
    x1 = std::max(x1, x_[j]);
    y0 = std::min(y0, y_[j]);
    y1 = std::max(y1, y_[j]);
  }
  const std::span<const double> axis = (0.5 * x1 - 0.5 * x0 >= 0.5 * y1 - 0.5 * y0) ? x_ : y_;
  const uint32_t mid = begin + (end - begin) / 2;
  std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                   [&](uint32_t a, uint32_t b) { return axis[a] < axis[b]; });
  const int32_t left = build(begin, mid);
  const int32_t right = build(mid, end);
  cells_[id].left = left;
  cells_[id].right = right;
  return id;
}

// A cell far below the scale of the largest coordinate, where the scaled coordinates lost their
// digits, used whole as its coordinates were given (which keep them): the same bound, in the
// given units, with 2^-1070 per point for what the centre's products may lose to underflow.
// False when the cell is too close to point i or its sums overflowed.
bool VertexScreen::whole_as_given(const Cell& c, size_t i, double opening, PullTerm& term, double& bound) const {
  const double dx = x_[i] - c.given_cx, dy = y_[i] - c.given_cy;
  const double D = std::hypot(dx, dy);
  if (!(c.given_radius < opening * D && D >= 0x1.0p-1060 && std::isfinite(D))) return false;
  term = pull_term(c.weight, dx, dy, D);
  if (!term.ok) return false;
  const double ratio = c.given_radius / (D - c.given_radius);
  const double count = c.end - c.begin;
  bound += c.weight * (kCurvature * ratio * ratio) +
           (c.given_offset + kOffsetRounding * c.weight * c.given_radius + count * 0x1.0p-1070) / D;
  return true;
}

// A value in the loads' units scaled like the loads (by a product with the power of two where
// that power is a normal double: the same result as ldexp).
double VertexScreen::scaled_load(double v) const {
  return load_scale_ != 0 ? v * load_scale_ : std::ldexp(v, -load_exponent_);
}

bool VertexScreen::certainly_fails(size_t i) const {
  return bound_exceeds_load(i, kCoarseOpening) || bound_exceeds_load(i, kFineOpening);
}

// Whether |g_i| is certainly above w_i: the pull A summed cell by cell, the bound E of the cells
// used whole, the terms' and the sums' roundings R, and |A| - E - R above w_i.
bool VertexScreen::bound_exceeds_load(size_t i, double opening) const {
  const double px = xs_[i], py = ys_[i];
  CompensatedSum ax, ay;
  double bound = 0;
  double rounding = 0;  // of the terms, in the scaled loads' units
  double scalings = 0;  // values scaled here, each of which may lose 2^-1075 to underflow
  const auto add = [&](const PullTerm& t, bool given_units) {
    const auto scaled = [&](double v) { return given_units ? scaled_load(v) : v; };
    ax.add(scaled(t.x)), ax.add(scaled(t.x_low));
    ay.add(scaled(t.y)), ay.add(scaled(t.y_low));
    rounding += scaled(t.error);
    if (given_units) scalings += 5;
  };
  int32_t stack[64];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Cell& c = cells_[stack[--depth]];
    const double dx = px - c.cx, dy = py - c.cy;
    // The scaled coordinates are below 1/2, so the squares cannot overflow.
    const double D = length(dx, dy);
    PullTerm term;
    if (c.radius < opening * D && D >= kNearestWholeCell && (term = pull_term(c.weight, dx, dy, D)).ok) {
      const double ratio = c.radius / (D - c.radius);
      bound += c.weight * (kCurvature * ratio * ratio) + (c.offset + kOffsetRounding * c.weight * c.radius) / D;
      if (!placed_exactly_) {
        const double count = c.end - c.begin;
        bound += count * kPlacement / D + c.weight * kPlacement / (D - c.radius);
      }
      add(term, false);
      rounding += c.weight_error;
    } else if (!placed_exactly_ && D < kNearestWholeCell && whole_as_given(c, i, opening, term, bound)) {
      add(term, false);
      rounding += c.weight_error;
    } else if (c.left < 0) {
      // The terms point by point, in the loads as given, then scaled like the loads.
      const double* const xg = x_.data();
      const double* const yg = y_.data();
      const double xi = xg[i], yi = yg[i];
      for (uint32_t k = c.begin; k < c.end; ++k) {
        const uint32_t j = order_[k];
        if (j == i) continue;
        double ex = xi - xg[j], ey = yi - yg[j];
        // A difference below 2^-1022 is exact but has fewer digits than hypot needs to be within
        // an ulp of the length: scaled by a power of two (exactly), the unit vector is unchanged.
        if (std::fabs(ex) < 0x1.0p-900 && std::fabs(ey) < 0x1.0p-900) ex *= 0x1.0p600, ey *= 0x1.0p600;
        const double d = given_length(ex, ey);
        if (!(0 < d)) continue;
        const PullTerm t = pull_term(w_[j], ex, ey, d);
        if (!t.ok) return false;
        add(t, true);
      }
    } else {
      stack[depth++] = c.left;
      stack[depth++] = c.right;
    }
  }
  const double pull = std::hypot(ax.value(), ay.value());
  rounding += ax.error() + ay.error() + kPullRounding * pull + std::ldexp(scalings, -1074);
  return pull - bound * (1 + 1e-9) - rounding * (1 + 1e-9) > ws_[i] * (1 + kPullRounding);
}

}  // namespace ie
