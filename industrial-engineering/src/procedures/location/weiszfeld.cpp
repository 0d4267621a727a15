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

// Weiszfeld's steps at most; an iteration that has not settled by then is creeping, and Newton's
// method finishes it in a few steps.
constexpr int64_t kMaxIterations = 5000;
// Weiszfeld's steps times demand points before the Newton finish takes over: about a tenth of a
// second, for a solve that runs twice (the self-check) and figures that re-solve.
constexpr int64_t kIterationVisits = 2'000'000;
constexpr int kMaxNewtonSteps = 100;
constexpr int kMaxHalvings = 64;
// The Newton finish's passes over the points (steps and trial points) are bounded like the
// iteration's: about 4 million point visits, and at least 400 passes. It settles in a few dozen.
constexpr int64_t kNewtonVisits = 4'000'000;
constexpr int64_t kMinNewtonPasses = 400;
// Armijo's sufficient decrease, and the relative rounding of f below which a predicted decrease
// cannot be seen (sums of up to 10000 positive terms).
constexpr double kArmijo = 1e-4;
constexpr double kRoundingOfF = 1e-12;
// A slope of f along a Newton step (from g and H, which keep their digits where f cannot show the
// decrease), relative to the total load, at which the gradient is down to its rounding.
constexpr double kNegligibleSlope = 1e-15;
// Counted runtime operations per demand point in one Weiszfeld step (two differences, the
// distance test, three products, three quotients, three sums) and per step (two quotients, two
// differences, the step test).
constexpr uint64_t kWorkPerPoint = 11;
constexpr uint64_t kWorkPerStep = 5;

qz::PyStatus count_visits(size_t n) {
  if (!qz::count_work(kWorkPerPoint * n + kWorkPerStep)) return qz::work_limit_error();
  return {};
}

// f at p and its slope g(p) . (sx, sy) along a direction, or none when p is a demand point.
struct Level {
  double f, slope;
};

std::optional<Level> level_at(const WeberPoints& pts, double px, double py, double sx, double sy) {
  double f = 0.0;
  long double slope = 0;
  for (size_t i = 0; i < pts.x.size(); ++i) {
    const double ex = px - pts.x[i], ey = py - pts.y[i];
    const double d = std::hypot(ex, ey);
    if (!(1e-300 < d)) return std::nullopt;
    f += pts.w[i] * d;
    slope += pts.w[i] * ((static_cast<long double>(ex) * sx + static_cast<long double>(ey) * sy) / d);
  }
  return Level{f, static_cast<double>(slope)};
}

// The step at p and the change of f it predicts (negative), or none when p is a demand point or
// the model has no minimum. `into_cluster`: the step goes to the centre of a cluster of demand
// points that the model finds holds the optimum.
struct NewtonStep {
  double sx, sy, change;
  bool into_cluster;
};

// The model is formed in extended precision (x87's 64-bit significand on this platform; where long
// double is double the point is determined 2^11 times less closely). On flat data the point lies
// wherever the gradient's rounding, divided by the small curvature, puts it: in doubles that is
// micrometres at coordinates of 10^5, visible in the 12 digits shown.
using Wide = long double;

// Demand points within this fraction of p's distance from the nearest one count as one cone.
constexpr double kClusterRatio = 1e-3;

// The minimum of w |z| + c . z + z^T H z / 2 over the plane: z = 0 when |c| <= w, else, for H =
// R diag(l1, l2) R^T positive definite, z = -(H + (w / r) I)^-1 c where r = |z| is the root of
//
//     (c1 / (l1 r + w))^2 + (c2 / (l2 r + w))^2 = 1     (c1, c2: c in H's eigenvector frame),
//
// whose left side falls from (|c| / w)^2 at r = 0 to 1 at some r <= (|c| - w) / l_min: found by
// bisection to the last bit. None when the model has no minimum (H not positive definite).
std::optional<std::pair<Wide, Wide>> cone_model_minimum(Wide w, Wide cx, Wide cy, Wide hxx, Wide hxy, Wide hyy) {
  if (cx * cx + cy * cy <= w * w) return std::pair<Wide, Wide>{0, 0};
  if (!(hxx * hyy - hxy * hxy > 0) || !std::isfinite(hxx + hyy + hxy)) return std::nullopt;
  // Jacobi's rotation of H to its eigenvector frame.
  const Wide angle = 0.5L * std::atan2(2 * hxy, hxx - hyy);
  const Wide cs = std::cos(angle), sn = std::sin(angle);
  const Wide l1 = hxx * cs * cs + 2 * hxy * cs * sn + hyy * sn * sn;
  const Wide l2 = hxx * sn * sn - 2 * hxy * cs * sn + hyy * cs * cs;
  if (!(l1 > 0 && l2 > 0)) return std::nullopt;
  const Wide c1 = cs * cx + sn * cy, c2 = -sn * cx + cs * cy;
  Wide z1 = -c1 / l1, z2 = -c2 / l2;
  if (w > 0) {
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
  return std::pair<Wide, Wide>{cs * z1 - sn * z2, sn * z1 + cs * z2};
}

// Newton's method with the nearest demand point's term kept whole: f = w_k |p - p_k| + F(p), F the
// other points' terms, is modelled by that cone plus F's second-order expansion at p, and the step
// goes to the model's minimum (the proximal Newton step of Lee, Sun and Saunders, SIAM J. Optim.
// 24 (2014), 1420-1443). Beside p_k, where the optimum of a point that only just fails the vertex
// test lies, the cone is what f is like; Newton's quadratic model of it there would have the step
// overshoot across p_k by orders of magnitude.
//
// Demand points much closer to p_k than p is (within kClusterRatio of |p - p_k|) are, seen from
// p, one cone too: their loads join p_k's in a cone at their load-weighted centre (exact to second
// order in the ratio). Expanded one by one they would be modelled as flat where f has a corner,
// and the step would overshoot the same way. Where that cone's apex is the model's minimum the
// cluster holds the optimum, and the step goes to the centre, to be resolved from there.
std::optional<NewtonStep> newton_step(const WeberPoints& pts, double px, double py) {
  const size_t n = pts.x.size();
  size_t k = 0;
  double nearest = INFINITY;
  for (size_t i = 0; i < n; ++i) {
    const double d = std::hypot(px - pts.x[i], py - pts.y[i]);
    if (d < nearest) nearest = d, k = i;
  }
  if (!(1e-300 < nearest)) return std::nullopt;
  const double reach = kClusterRatio * nearest;
  Wide gx = 0, gy = 0, hxx = 0, hxy = 0, hyy = 0;
  Wide cone = 0, ox = 0, oy = 0;  // the cluster's load and load-weighted offset from p_k
  size_t members = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i == k || std::hypot(pts.x[i] - pts.x[k], pts.y[i] - pts.y[k]) <= reach) {
      cone += pts.w[i];
      ox += pts.w[i] * (Wide(pts.x[i]) - pts.x[k]);
      oy += pts.w[i] * (Wide(pts.y[i]) - pts.y[k]);
      ++members;
      continue;
    }
    const Wide ex = Wide(px) - pts.x[i], ey = Wide(py) - pts.y[i];
    const Wide d = std::sqrt(ex * ex + ey * ey);
    const Wide ux = ex / d, uy = ey / d, c = pts.w[i] / d;
    gx += pts.w[i] * ux;
    gy += pts.w[i] * uy;
    hxx += c * (uy * uy);
    hxy -= c * (ux * uy);
    hyy += c * (ux * ux);
  }
  // The apex: p_k itself for a lone point, else the cluster's centre.
  const Wide ax = members > 1 && cone > 0 ? Wide(pts.x[k]) + ox / cone : Wide(pts.x[k]);
  const Wide ay = members > 1 && cone > 0 ? Wide(pts.y[k]) + oy / cone : Wide(pts.y[k]);
  // With z = p' - apex, F's expansion at p is F(p) + g . (z - z0) + (z - z0)^T H (z - z0) / 2.
  const Wide zx = Wide(px) - ax, zy = Wide(py) - ay;
  const Wide cx = gx - (hxx * zx + hxy * zy), cy = gy - (hxy * zx + hyy * zy);
  const std::optional<std::pair<Wide, Wide>> m = cone_model_minimum(cone, cx, cy, hxx, hxy, hyy);
  if (!m) return std::nullopt;
  const auto [mx, my] = *m;
  const Wide sx = mx - zx, sy = my - zy;
  // |m| - |z| as (m - z) . (m + z) / (|m| + |z|): the difference of the lengths would cancel all
  // the digits of a step much shorter than the distance to the apex.
  const Wide lengths = std::sqrt(mx * mx + my * my) + std::sqrt(zx * zx + zy * zy);
  const Wide change = gx * sx + gy * sy + cone * ((sx * (mx + zx) + sy * (my + zy)) / lengths);
  if (!(change < 0) || !std::isfinite(sx) || !std::isfinite(sy)) return std::nullopt;
  const bool into_cluster = members > 1 && mx == 0 && my == 0;
  return NewtonStep{static_cast<double>(sx), static_cast<double>(sy), static_cast<double>(change), into_cluster};
}

// One step of Weiszfeld's iteration from p; refuses when p is a demand point.
qz::PyResultOf<std::pair<double, double>> weiszfeld_step(const WeberPoints& pts, double px, double py) {
  double sx = 0.0, sy = 0.0, sw = 0.0;
  for (size_t i = 0; i < pts.x.size(); ++i) {
    const double d = qz::math_hypot(px - pts.x[i], py - pts.y[i]);
    if (!(1e-300 < d)) return qz::py_value_error("the iteration reached a demand point");
    sx = sx + pts.w[i] * pts.x[i] / d;
    sy = sy + pts.w[i] * pts.y[i] / d;
    sw = sw + pts.w[i] / d;
  }
  if (sw == 0.0) return qz::PyError::zero_division();
  return std::pair{sx / sw, sy / sw};
}

// Damped Newton steps from p. A full step within `tolerance`, and within 1e-15 of p's own
// magnitude, means p is the optimum: it is answered as it stands, so a point the iteration has
// already settled is kept to the last bit. Otherwise the steps go on until one is that short, or
// until they reach the rounding floor of the sums: a full step no shorter than the one before while
// the slope along it is down to the gradient's rounding (on flat data the floor lies wherever that
// rounding, divided by H's small curvature, puts it). Far from the optimum a full step can be
// longer than the last one; the damping then keeps f falling, so the search goes on. A step is
// damped until f falls enough (Armijo) or f's slope at the new point still falls: f is convex,
// and where it is a sum dominated by far-off points its rounding hides descents that its slope,
// which keeps its digits, shows.
//
// Where the other points lie almost in one direction from p (p far out beside a distant point, at
// a distance the iteration's tolerance, scaled by that point's coordinates, no longer sees), H is
// nearly singular and the Newton step points nowhere useful: a Weiszfeld step, which never raises
// f (Kuhn, Math. Programming 4 (1973), 98-107), goes instead.
qz::PyResultOf<std::pair<double, double>> newton_finish(const WeberPoints& pts, double px, double py,
                                                        double tolerance) {
  double load = 0.0;
  for (double w : pts.w) load += w;
  std::optional<Level> here = level_at(pts, px, py, 0.0, 0.0);
  double last_full_step = INFINITY;
  // Passes over the points, each of which counts as a visit of every point.
  int64_t passes_left = std::max<int64_t>(kMinNewtonPasses, kNewtonVisits / static_cast<int64_t>(pts.x.size()));
  for (int step = 0; step < kMaxNewtonSteps && here && passes_left > 0; ++step) {
    TRY(count_visits(pts.x.size()));
    --passes_left;
    if (const std::optional<NewtonStep> s = newton_step(pts, px, py)) {
      const double length = std::hypot(s->sx, s->sy);
      if (length <= std::min(tolerance, 1e-15 * std::max(std::fabs(px), std::fabs(py)))) break;
      if (length >= last_full_step && -s->change <= kNegligibleSlope * load * length) break;
      bool moved = false;
      double t = 1.0;
      for (int halving = 0; halving < kMaxHalvings && !moved; ++halving, t *= 0.5) {
        const double nx = px + t * s->sx, ny = py + t * s->sy;
        TRY(count_visits(pts.x.size()));
        if (--passes_left < 0) break;
        const std::optional<Level> next = level_at(pts, nx, ny, s->sx, s->sy);
        if (!next) continue;
        // f is convex, so f still falling at the new point (by its slope, which keeps its digits
        // where f is a sum dominated by far-off points) means f fell all the way there.
        const bool decreases = s->into_cluster || next->slope <= 0.0 || next->f <= here->f + kArmijo * t * s->change;
        if (!decreases && !(t * -s->change <= kRoundingOfF * here->f)) continue;
        moved = true;
        last_full_step = t == 1.0 ? length : INFINITY;
        px = nx, py = ny, here = next;
      }
      if (moved) continue;
    }
    // The step is taken where f cannot show a rise (beside a point far out, f's rounding can be
    // larger than the whole descent from p to the optimum), and ends the search once it is within
    // the tolerance.
    TRY(count_visits(pts.x.size()));
    passes_left -= 2;
    const qz::PyResultOf<std::pair<double, double>> next = weiszfeld_step(pts, px, py);
    if (next.is_err()) break;
    const auto [nx, ny] = next.value();
    const std::optional<Level> there = level_at(pts, nx, ny, nx - px, ny - py);
    if (!there || !(there->slope <= 0.0 || there->f <= here->f + kRoundingOfF * here->f)) break;
    const double length = std::hypot(nx - px, ny - py);
    if (length <= std::min(tolerance, 1e-15 * std::max(std::fabs(px), std::fabs(py)))) break;
    last_full_step = INFINITY;
    px = nx, py = ny, here = there;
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
  double last_step = INFINITY;
  for (int64_t iteration = 0; iteration < steps; ++iteration) {
    TRY(count_visits(n));
    const auto [nx, ny] = TRY(weiszfeld_step(pts, px, py));
    const double step = qz::math_hypot(nx - px, ny - py);
    px = nx, py = ny;
    // Beside a demand point far out, the tolerance (scaled by that point's coordinates) can exceed
    // p's distance from the optimum by orders of magnitude. While the steps still shrink fast and
    // are not negligible against p itself they are worth more than Newton's, whose model there
    // is nearly singular.
    const bool converging = step <= 0.5 * last_step && step > 1e-15 * std::max(std::fabs(px), std::fabs(py));
    if (step <= tolerance && !converging) break;
    last_step = step;
  }
  const std::vector<double> loads = unit_scaled_loads(pts.w);
  return newton_finish(WeberPoints{pts.x, pts.y, loads}, px, py, tolerance);
}

}  // namespace ie
