// Weiszfeld's iteration on doubles, and the Newton finish that takes the optimum from wherever the
// iteration stopped.
//
// The Newton finish minimises f(p) = sum w_i |p - p_i|, whose gradient and Hessian are
//
//     g = sum w_i u_i,   H = sum (w_i / d_i) (I - u_i u_i^T),   u_i = (p - p_i) / d_i,  d_i = |p - p_i|.
//
// Near a demand point p_k, f is a cone w_k |p - p_k| on top of the smooth rest, and a quadratic
// model of the cone is good only within a fraction of |p - p_k|: where the optimum lies much
// closer to p_k than the current point, plain Newton steps overshoot across p_k and oscillate.
// So the cone of the nearest demand point is kept whole in the model and only the other points'
// terms are expanded to second order (newton_step). The steps are damped by halving until f
// decreases enough (Armijo's rule); f is convex, so the search cannot stall short of the optimum.
// See Nocedal and Wright, Numerical Optimization (2nd ed.), sections 3.1 and 3.3.
#include "procedures/location/weiszfeld.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "py/work_limit.h"
#include "pymath/math.h"

namespace ie {

namespace {

constexpr int64_t kMaxIterations = 200000;
// Weiszfeld's steps times demand points before the Newton finish takes over: about a tenth of a
// second, for a solve that runs twice (the self-check) and figures that re-solve.
constexpr int64_t kIterationVisits = 2'000'000;
constexpr int kMaxNewtonSteps = 100;
constexpr int kMaxHalvings = 64;
// Armijo's sufficient decrease, and the relative rounding of f below which a predicted decrease
// cannot be seen (sums of up to 10000 positive terms).
constexpr double kArmijo = 1e-4;
constexpr double kRoundingOfF = 1e-12;
// A predicted decrease (from g and H, which keep their digits where f cannot show it) below which
// f is at its minimum to far better than the 12 digits shown.
constexpr double kNegligibleDecrease = 1e-15;
// Counted runtime operations per demand point in one Weiszfeld step (two differences, the
// distance test, three products, three quotients, three sums) and per step (two quotients, two
// differences, the step test).
constexpr uint64_t kWorkPerPoint = 11;
constexpr uint64_t kWorkPerStep = 5;

qz::PyStatus count_visits(size_t n) {
  if (!qz::count_work(kWorkPerPoint * n + kWorkPerStep)) return qz::work_limit_error();
  return {};
}

// f at p, or none when p is a demand point.
std::optional<double> weighted_distance(const WeberPoints& pts, double px, double py) {
  double f = 0.0;
  for (size_t i = 0; i < pts.x.size(); ++i) {
    const double d = std::hypot(px - pts.x[i], py - pts.y[i]);
    if (!(1e-300 < d)) return std::nullopt;
    f += pts.w[i] * d;
  }
  return f;
}

// The step at p and the change of f it predicts (negative), or none when p is a demand point or
// the model has no minimum.
struct NewtonStep {
  double sx, sy, change;
};

// The model is formed in extended precision (x87's 64-bit significand on this platform; where long
// double is double the point is determined 2^11 times less closely). On flat data the point lies
// wherever the gradient's rounding, divided by the small curvature, puts it: in doubles that is
// micrometres at coordinates of 10^5, visible in the 12 digits shown.
using Wide = long double;

// The minimum of w |z| + c . z + z^T H z / 2 over the plane, H = R diag(l1, l2) R^T positive
// definite: z = 0 when |c| <= w, else z = -(H + (w / r) I)^-1 c where r = |z| is the root of
//
//     (c1 / (l1 r + w))^2 + (c2 / (l2 r + w))^2 = 1     (c1, c2: c in H's eigenvector frame),
//
// whose left side falls from (|c| / w)^2 at r = 0 to 1 at some r <= (|c| - w) / l_min: found by
// bisection to the last bit.
std::pair<Wide, Wide> cone_model_minimum(Wide w, Wide cx, Wide cy, Wide hxx, Wide hxy, Wide hyy) {
  // Jacobi's rotation of H to its eigenvector frame.
  const Wide angle = 0.5L * std::atan2(2 * hxy, hxx - hyy);
  const Wide cs = std::cos(angle), sn = std::sin(angle);
  const Wide l1 = hxx * cs * cs + 2 * hxy * cs * sn + hyy * sn * sn;
  const Wide l2 = hxx * sn * sn - 2 * hxy * cs * sn + hyy * cs * cs;
  const Wide c1 = cs * cx + sn * cy, c2 = -sn * cx + cs * cy;
  Wide z1 = 0, z2 = 0;
  if (w == 0) {
    z1 = -c1 / l1, z2 = -c2 / l2;
  } else if (c1 * c1 + c2 * c2 > w * w) {
    const auto longer = [&](Wide r) {
      const Wide a = c1 / (l1 * r + w), b = c2 / (l2 * r + w);
      return a * a + b * b > 1;
    };
    Wide lo = 0, hi = (std::sqrt(c1 * c1 + c2 * c2) - w) / std::min(l1, l2);
    while (longer(hi)) hi *= 2;
    for (int i = 0; i < 2200; ++i) {
      const Wide mid = 0.5L * (lo + hi);
      if (!(lo < mid && mid < hi)) break;
      (longer(mid) ? lo : hi) = mid;
    }
    z1 = -c1 * hi / (l1 * hi + w), z2 = -c2 * hi / (l2 * hi + w);
  }
  return {cs * z1 - sn * z2, sn * z1 + cs * z2};
}

// Newton's method with the nearest demand point's term kept whole: f = w_k |p - p_k| + F(p), F the
// other points' terms, is modelled by that cone plus F's second-order expansion at p, and the step
// goes to the model's minimum (the proximal Newton step of Lee, Sun and Saunders, SIAM J. Optim.
// 24 (2014), 1420-1443). Beside p_k, where the optimum of a point that only just fails the vertex
// test lies, the cone is what f is like; Newton's quadratic model of it there would have the step
// overshoot across p_k by orders of magnitude.
std::optional<NewtonStep> newton_step(const WeberPoints& pts, double px, double py) {
  const size_t n = pts.x.size();
  size_t k = 0;
  double nearest = INFINITY;
  for (size_t i = 0; i < n; ++i) {
    const double d = std::hypot(px - pts.x[i], py - pts.y[i]);
    if (d < nearest) nearest = d, k = i;
  }
  if (!(1e-300 < nearest)) return std::nullopt;
  Wide gx = 0, gy = 0, hxx = 0, hxy = 0, hyy = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i == k) continue;
    const Wide ex = Wide(px) - pts.x[i], ey = Wide(py) - pts.y[i];
    const Wide d = std::sqrt(ex * ex + ey * ey);
    const Wide ux = ex / d, uy = ey / d, c = pts.w[i] / d;
    gx += pts.w[i] * ux;
    gy += pts.w[i] * uy;
    hxx += c * (uy * uy);
    hxy -= c * (ux * uy);
    hyy += c * (ux * ux);
  }
  if (!(hxx * hyy - hxy * hxy > 0) || !std::isfinite(hxx + hyy + hxy)) return std::nullopt;
  // With z = p' - p_k, F's expansion at p is F(p) + g . (z - z0) + (z - z0)^T H (z - z0) / 2.
  const Wide zx = Wide(px) - pts.x[k], zy = Wide(py) - pts.y[k];
  const Wide cx = gx - (hxx * zx + hxy * zy), cy = gy - (hxy * zx + hyy * zy);
  const auto [mx, my] = cone_model_minimum(pts.w[k], cx, cy, hxx, hxy, hyy);
  const Wide sx = mx - zx, sy = my - zy;
  // |m| - |z| as (m - z) . (m + z) / (|m| + |z|): the difference of the lengths would cancel all
  // the digits of a step much shorter than the distance to p_k.
  const Wide lengths = std::sqrt(mx * mx + my * my) + std::sqrt(zx * zx + zy * zy);
  const Wide change = gx * sx + gy * sy + pts.w[k] * ((sx * (mx + zx) + sy * (my + zy)) / lengths);
  if (!(change < 0) || !std::isfinite(sx) || !std::isfinite(sy)) return std::nullopt;
  return NewtonStep{static_cast<double>(sx), static_cast<double>(sy), static_cast<double>(change)};
}

// Damped Newton steps from p. A full step of at most `tolerance` means p is the optimum: it is
// answered as it stands, so a point the iteration has already settled is kept to the last bit.
// Otherwise the steps go on until one is that short, or until they reach the rounding floor of the
// sums: a full step no shorter than the one before while the decrease it predicts is negligible (on flat data the floor lies wherever the rounding of g, divided by H's small
// curvature, puts it). Far from the optimum a full step can be longer than the last one; the
// damping then keeps f falling, so the search goes on.
qz::PyResultOf<std::pair<double, double>> newton_finish(const WeberPoints& pts, double px, double py,
                                                        double tolerance) {
  std::optional<double> f = weighted_distance(pts, px, py);
  double last_full_step = INFINITY;
  for (int step = 0; step < kMaxNewtonSteps && f; ++step) {
    TRY(count_visits(pts.x.size()));
    const std::optional<NewtonStep> s = newton_step(pts, px, py);
    if (!s) break;
    const double length = std::hypot(s->sx, s->sy);
    if (length <= tolerance) break;
    if (length >= last_full_step && -s->change <= kNegligibleDecrease * *f) break;
    bool moved = false;
    double t = 1.0;
    for (int halving = 0; halving < kMaxHalvings && !moved; ++halving, t *= 0.5) {
      const double nx = px + t * s->sx, ny = py + t * s->sy;
      TRY(count_visits(pts.x.size()));
      const std::optional<double> fn = weighted_distance(pts, nx, ny);
      if (!fn) continue;
      const bool decreases = *fn <= *f + kArmijo * t * s->change;
      if (!decreases && !(t * -s->change <= kRoundingOfF * *f)) continue;
      moved = true;
      last_full_step = t == 1.0 ? length : INFINITY;
      px = nx, py = ny, f = fn;
    }
    if (!moved) break;
  }
  return std::pair{px, py};
}

// The loads scaled by a power of two to a largest load in [1, 2): the optimum and every decision of
// the Newton finish are unchanged (the scaling is exact), but sums of loads cannot overflow.
std::vector<double> unit_scaled_loads(std::span<const double> w) {
  double largest = 0.0;
  for (double v : w) largest = std::max(largest, v);
  const int e = std::ilogb(largest);
  std::vector<double> out(w.size());
  for (size_t i = 0; i < w.size(); ++i) out[i] = std::ldexp(w[i], -e);
  return out;
}

}  // namespace

// Weiszfeld's steps end on the step test or after their share of the work; either way the Newton
// finish then checks the point, because a step below the tolerance says only that the iteration
// has slowed, not that it has arrived (beside a demand point that only just fails the vertex test
// it creeps by a factor of about 1 - shortfall per step).
qz::PyResultOf<std::pair<double, double>> weber_optimum(const WeberPoints& pts, double px, double py,
                                                        double tolerance) {
  const size_t n = pts.x.size();
  const int64_t steps = std::min<int64_t>(kMaxIterations, std::max<int64_t>(1, kIterationVisits / static_cast<int64_t>(n)));
  for (int64_t iteration = 0; iteration < steps; ++iteration) {
    TRY(count_visits(n));
    double sx = 0.0, sy = 0.0, sw = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const double d = qz::math_hypot(px - pts.x[i], py - pts.y[i]);
      if (!(1e-300 < d)) return qz::py_value_error("the iteration reached a demand point");
      sx = sx + pts.w[i] * pts.x[i] / d;
      sy = sy + pts.w[i] * pts.y[i] / d;
      sw = sw + pts.w[i] / d;
    }
    if (sw == 0.0) return qz::PyError::zero_division();
    const double nx = sx / sw, ny = sy / sw;
    const double step = qz::math_hypot(nx - px, ny - py);
    px = nx, py = ny;
    if (step <= tolerance) break;
  }
  const std::vector<double> loads = unit_scaled_loads(pts.w);
  return newton_finish(WeberPoints{pts.x, pts.y, loads}, px, py, tolerance);
}

}  // namespace ie
