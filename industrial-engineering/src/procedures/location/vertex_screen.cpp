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
// the cells near p are summed point by point. Every sum here and in the exact test has at most
// 10000 terms of size at most their load, so the roundings of both stay below 2e-12 of the total
// load: a margin of 1e-9 of the total load covers them with room to spare.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "procedures/location/weber_screens.h"

namespace ie {

namespace {

constexpr uint32_t kLeafSize = 8;
constexpr double kCurvature = 0.5774;
constexpr double kOffsetRounding = 1e-11;
constexpr double kMargin = 1e-9;
// The screen's opening angles: a coarse pass settles most points, a finer one most of the rest.
constexpr double kCoarseOpening = 0.35;
constexpr double kFineOpening = 0.12;

// Magnitudes within which products and sums of coordinates and loads neither overflow nor lose
// digits to underflow (zero is always fine).
bool moderate(double v) {
  const double a = std::fabs(v);
  return a == 0.0 || (a >= 1e-100 && a <= 1e100);
}

}  // namespace

VertexScreen::VertexScreen(std::span<const double> x, std::span<const double> y,
                           std::span<const double> w)
    : x_(x), y_(y), w_(w) {
  usable_ = true;
  for (size_t i = 0; i < x.size(); ++i)
    if (!moderate(x[i]) || !moderate(y[i]) || !moderate(w[i])) usable_ = false;
  if (!usable_) return;
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i] > 0.0) {
      order_.push_back(static_cast<uint32_t>(i));
      total_ += w[i];
    }
  cells_.reserve(2 * order_.size() / kLeafSize + 2);
  build(0, static_cast<uint32_t>(order_.size()));
}

int32_t VertexScreen::build(uint32_t begin, uint32_t end) {
  Cell c;
  c.begin = begin;
  c.end = end;
  double sx = 0, sy = 0;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t j = order_[k];
    c.weight += w_[j];
    sx += w_[j] * x_[j];
    sy += w_[j] * y_[j];
  }
  c.cx = sx / c.weight;
  c.cy = sy / c.weight;
  double ox = 0, oy = 0;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t j = order_[k];
    const double dx = x_[j] - c.cx, dy = y_[j] - c.cy;
    c.radius = std::max(c.radius, std::hypot(dx, dy));
    ox += w_[j] * dx;
    oy += w_[j] * dy;
  }
  c.offset = std::hypot(ox, oy);
  const int32_t id = static_cast<int32_t>(cells_.size());
  cells_.push_back(c);
  if (end - begin <= kLeafSize) return id;

  // Split at the median of the wider side of the cell's bounding box.
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t j = order_[k];
    x0 = std::min(x0, x_[j]);
    x1 = std::max(x1, x_[j]);
    y0 = std::min(y0, y_[j]);
    y1 = std::max(y1, y_[j]);
  }
  const std::span<const double> axis = (x1 - x0 >= y1 - y0) ? x_ : y_;
  const uint32_t mid = begin + (end - begin) / 2;
  std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                   [&](uint32_t a, uint32_t b) { return axis[a] < axis[b]; });
  const int32_t left = build(begin, mid);
  const int32_t right = build(mid, end);
  cells_[id].left = left;
  cells_[id].right = right;
  return id;
}

bool VertexScreen::certainly_fails(size_t i) const {
  if (!usable_) return false;
  return bound_exceeds_load(i, kCoarseOpening) || bound_exceeds_load(i, kFineOpening);
}

// Whether |g_i| is certainly above w_i: the pull A summed cell by cell, its error bound E, and
// |A| - E above w_i by the rounding margin.
bool VertexScreen::bound_exceeds_load(size_t i, double opening) const {
  const double px = x_[i], py = y_[i];
  double ax = 0, ay = 0, bound = 0;
  int32_t stack[64];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Cell& c = cells_[stack[--depth]];
    const double dx = px - c.cx, dy = py - c.cy;
    const double D = std::hypot(dx, dy);
    if (c.radius < opening * D) {
      const double ratio = c.radius / (D - c.radius);
      bound += c.weight * (kCurvature * ratio * ratio) +
               (c.offset + kOffsetRounding * c.weight * c.radius) / D;
      ax += c.weight * (dx / D);
      ay += c.weight * (dy / D);
    } else if (c.left < 0) {
      for (uint32_t k = c.begin; k < c.end; ++k) {
        const uint32_t j = order_[k];
        if (j == i) continue;
        const double ex = px - x_[j], ey = py - y_[j];
        const double d = std::hypot(ex, ey);
        if (d > 0.0) {
          ax += w_[j] * ex / d;
          ay += w_[j] * ey / d;
        }
      }
    } else {
      stack[depth++] = c.left;
      stack[depth++] = c.right;
    }
  }
  return std::hypot(ax, ay) - bound * (1 + 1e-9) - kMargin * total_ > w_[i];
}

}  // namespace ie
