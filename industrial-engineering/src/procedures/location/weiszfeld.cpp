// Weiszfeld's iteration on doubles, and the Newton finish where it crawls.
//
// The Newton finish minimises f(p) = sum w_i |p - p_i|, whose gradient and Hessian are
//
//     g = sum w_i u_i,   H = sum (w_i / d_i) (I - u_i u_i^T),   u_i = (p - p_i) / d_i,  d_i = |p - p_i|.
//
// Near a demand point p_k the term w_k / d_k dwarfs the rest of H, but only across u_k: written in
// the plane's standard axes, det H = H_xx H_yy - H_xy^2 would cancel the square of that term
// against itself and keep nothing of the rest. So H and g are written in the frame (u_k, v_k) of
// the nearest demand point, where the p_k term is exactly (0, 0; 0, w_k / d_k) and the
// determinant keeps its digits (H is positive definite unless all the points are collinear with p,
// and then a demand point passes the vertex test and no search runs). The steps are damped by
// halving until f decreases enough (Armijo's rule); f is convex, so the search cannot stall short
// of the optimum. See Nocedal and Wright, Numerical Optimization (2nd ed.), sections 3.1 and 3.3.
#include "procedures/location/weiszfeld.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The Newton step at p (in the plane's axes) and the slope of f along it, or none when p is a
// demand point or H cannot be solved.
struct NewtonStep {
  double sx, sy, slope;
};

std::optional<NewtonStep> newton_step(const WeberPoints& pts, double px, double py) {
  const size_t n = pts.x.size();
  size_t k = 0;
  double nearest = INFINITY;
  for (size_t i = 0; i < n; ++i) {
    const double d = std::hypot(px - pts.x[i], py - pts.y[i]);
    if (d < nearest) nearest = d, k = i;
  }
  if (!(1e-300 < nearest)) return std::nullopt;
  const double ux = (px - pts.x[k]) / nearest, uy = (py - pts.y[k]) / nearest;
  const double vx = -uy, vy = ux;
  double gu = 0.0, gv = 0.0, huu = 0.0, huv = 0.0, hvv = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double ex = px - pts.x[i], ey = py - pts.y[i];
    const double d = i == k ? nearest : std::hypot(ex, ey);
    // u_i in the frame: (1, 0) for the nearest point itself.
    const double a = i == k ? 1.0 : (ex * ux + ey * uy) / d;
    const double b = i == k ? 0.0 : (ex * vx + ey * vy) / d;
    const double c = pts.w[i] / d;
    gu += pts.w[i] * a;
    gv += pts.w[i] * b;
    huu += c * (b * b);
    huv -= c * (a * b);
    hvv += c * (a * a);
  }
  const double det = huu * hvv - huv * huv;
  if (!(det > 0.0) || !std::isfinite(det)) return std::nullopt;
  const double su = -(hvv * gu - huv * gv) / det;
  const double sv = -(huu * gv - huv * gu) / det;
  const double slope = gu * su + gv * sv;
  if (!(slope < 0.0) || !std::isfinite(su) || !std::isfinite(sv)) return std::nullopt;
  return NewtonStep{su * ux + sv * vx, su * uy + sv * vy, slope};
}

// Damped Newton steps from p until a full step is at most `tolerance`, or no step along the
// Newton direction lowers f (p is then the optimum to the precision f can show).
qz::PyResultOf<std::pair<double, double>> newton_finish(const WeberPoints& pts, double px, double py,
                                                        double tolerance) {
  std::optional<double> f = weighted_distance(pts, px, py);
  double last_full_step = INFINITY;
  for (int step = 0; step < kMaxNewtonSteps && f; ++step) {
    TRY(count_visits(pts.x.size()));
    const std::optional<NewtonStep> s = newton_step(pts, px, py);
    if (!s) break;
    // Near the optimum Newton's full steps shrink quadratically; a full step no shorter than the
    // one before is rounding noise: p is the optimum as closely as the sums can place it.
    const double length = std::hypot(s->sx, s->sy);
    if (length >= last_full_step) break;
    bool moved = false;
    double t = 1.0;
    for (int halving = 0; halving < kMaxHalvings && !moved; ++halving, t *= 0.5) {
      const double nx = px + t * s->sx, ny = py + t * s->sy;
      TRY(count_visits(pts.x.size()));
      const std::optional<double> fn = weighted_distance(pts, nx, ny);
      if (!fn) continue;
      const bool decreases = *fn <= *f + kArmijo * t * s->slope;
      const bool below_rounding = -t * s->slope <= kRoundingOfF * *f;
      if (!decreases && !below_rounding) continue;
      moved = true;
      last_full_step = t == 1.0 ? length : INFINITY;
      const bool settled = t == 1.0 && length <= tolerance;
      px = nx, py = ny, f = fn;
      if (settled) return std::pair{px, py};
    }
    if (!moved) break;
  }
  return std::pair{px, py};
}

}  // namespace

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
    if (step <= tolerance) return std::pair{px, py};
  }
  if (steps == kMaxIterations) return std::pair{px, py};
  return newton_finish(pts, px, py, tolerance);
}

}  // namespace ie
