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
#include <limits>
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
// The optimality test: the gradient's length against the total load, at which it is down to the
// rounding of its terms (each unit vector to a few units of extended precision). Scale-free: it
// reads alike whatever the magnitudes of coordinates and loads.
constexpr long double kSettled = 64 * std::numeric_limits<long double>::epsilon();
// Steps in a row that do not shorten the gradient once it is below kNearly of the total load: the
// search is at the gradient's rounding floor. (Farther out a damped step may lengthen it.)
constexpr int kStalls = 4;
constexpr long double kNearly = 1e-8L;
// Counted runtime operations per demand point in one Weiszfeld step (two differences, the
// distance test, three products, three quotients, three sums) and per step (two quotients, two
// differences, the step test).
constexpr uint64_t kWorkPerPoint = 11;
constexpr uint64_t kWorkPerStep = 5;

qz::PyStatus count_visits(size_t n) {
  if (!qz::count_work(kWorkPerPoint * n + kWorkPerStep)) return qz::work_limit_error();
  return {};
}

// The model is formed in extended precision (x87's 64-bit significand on this platform; where long
// double is double the point is determined 2^11 times less closely). On flat data the point lies
// wherever the gradient's rounding, divided by the small curvature, puts it: in doubles that is
// micrometres at coordinates of 10^5, visible in the 12 digits shown.
using Wide = long double;

// The demand points relative to a centre (the Newton finish's current point), in extended
// precision. Near the optimum the distances are then differences of small numbers, whatever the
// magnitude of the coordinates: a cluster spread over 1e-3 at 1e6 keeps its digits in the point,
// the gradient and the total, where the coordinates as given would leave the point on a grid of
// 1e-10 and the total 1e-10 of its own size off. The centre follows the search (recentre), so the
// points near it keep their digits however far the search travels. The exponent range of long
// double holds every square of a difference of doubles, so no distance needs hypot's scaling.
struct Centred {
  Wide cx = 0, cy = 0;
  std::vector<Wide> x, y;
  std::span<const double> w;
};

void recentre(Centred& c, const WeberPoints& given, double cx, double cy) {
  c.cx = cx, c.cy = cy;
  for (size_t i = 0; i < given.x.size(); ++i) c.x[i] = Wide(given.x[i]) - cx, c.y[i] = Wide(given.y[i]) - cy;
}

Centred centred(const WeberPoints& given, double cx, double cy) {
  Centred c{0, 0, std::vector<Wide>(given.x.size()), std::vector<Wide>(given.y.size()), given.w};
  recentre(c, given, cx, cy);
  return c;
}

// f at q, its gradient there and its slope along a direction (sx, sy), or none when q is a demand
// point.
struct Level {
  Wide f, slope, gradient;
};

std::optional<Level> level_at(const Centred& pts, Wide qx, Wide qy, Wide sx, Wide sy) {
  Wide f = 0, gx = 0, gy = 0;
  for (size_t i = 0; i < pts.x.size(); ++i) {
    const Wide ex = qx - pts.x[i], ey = qy - pts.y[i];
    const Wide d = std::sqrt(ex * ex + ey * ey);
    if (!(d > 0)) return std::nullopt;
    f += pts.w[i] * d;
    gx += pts.w[i] * (ex / d);
    gy += pts.w[i] * (ey / d);
  }
  return Level{f, gx * sx + gy * sy, std::sqrt(gx * gx + gy * gy)};
}

// The step at p and the change of f it predicts (negative), or none when p is a demand point or
// the model has no minimum. `into_cluster`: the step goes to the centre of a cluster of demand
// points that the model finds holds the optimum.
struct NewtonStep {
  Wide sx, sy, change;
  bool into_cluster;
};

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
std::optional<NewtonStep> newton_step(const Centred& pts, Wide qx, Wide qy) {
  const size_t n = pts.x.size();
  size_t k = 0;
  Wide nearest = INFINITY;
  for (size_t i = 0; i < n; ++i) {
    const Wide ex = qx - pts.x[i], ey = qy - pts.y[i];
    const Wide d = std::sqrt(ex * ex + ey * ey);
    if (d < nearest) nearest = d, k = i;
  }
  if (!(nearest > 0)) return std::nullopt;
  const Wide reach = kClusterRatio * nearest;
  Wide gx = 0, gy = 0, hxx = 0, hxy = 0, hyy = 0;
  Wide cone = 0, ox = 0, oy = 0;  // the cluster's load and load-weighted offset from p_k
  Wide mgx = 0, mgy = 0;          // the cluster members' own pull at q
  size_t members = 0;
  for (size_t i = 0; i < n; ++i) {
    const Wide ex = qx - pts.x[i], ey = qy - pts.y[i];
    const Wide d = std::sqrt(ex * ex + ey * ey);
    const Wide ux = ex / d, uy = ey / d;
    const Wide fx = pts.x[i] - pts.x[k], fy = pts.y[i] - pts.y[k];
    if (i == k || std::sqrt(fx * fx + fy * fy) <= reach) {
      cone += pts.w[i];
      ox += pts.w[i] * fx;
      oy += pts.w[i] * fy;
      mgx += pts.w[i] * ux;
      mgy += pts.w[i] * uy;
      ++members;
      continue;
    }
    const Wide c = pts.w[i] / d;
    gx += pts.w[i] * ux;
    gy += pts.w[i] * uy;
    hxx += c * (uy * uy);
    hxy -= c * (ux * uy);
    hyy += c * (ux * ux);
  }
  // The apex: p_k itself for a lone point, else the cluster's centre.
  const Wide ax = members > 1 && cone > 0 ? pts.x[k] + ox / cone : pts.x[k];
  const Wide ay = members > 1 && cone > 0 ? pts.y[k] + oy / cone : pts.y[k];
  // With z = q' - apex, F's expansion at q is F(q) + g . (z - z0) + (z - z0)^T H (z - z0) / 2.
  const Wide zx = qx - ax, zy = qy - ay;
  const Wide z = std::sqrt(zx * zx + zy * zy);
  // The members' pull differs from their joint cone's by the second order of the cluster's spread;
  // that difference joins F's gradient, so that the model's gradient at q is f's own and the
  // model's minimum is the optimum once the search is there, not a point the spread moved.
  if (members > 1 && z > 0) gx += mgx - cone * (zx / z), gy += mgy - cone * (zy / z);
  const Wide cx = gx - (hxx * zx + hxy * zy), cy = gy - (hxy * zx + hyy * zy);
  const std::optional<std::pair<Wide, Wide>> m = cone_model_minimum(cone, cx, cy, hxx, hxy, hyy);
  if (!m) return std::nullopt;
  const auto [mx, my] = *m;
  const Wide sx = mx - zx, sy = my - zy;
  // |m| - |z| as (m - z) . (m + z) / (|m| + |z|): the difference of the lengths would cancel all
  // the digits of a step much shorter than the distance to the apex.
  const Wide lengths = std::sqrt(mx * mx + my * my) + z;
  const Wide change = gx * sx + gy * sy + cone * ((sx * (mx + zx) + sy * (my + zy)) / lengths);
  if (!(change < 0) || !std::isfinite(sx) || !std::isfinite(sy)) return std::nullopt;
  const bool into_cluster = members > 1 && mx == 0 && my == 0;
  return NewtonStep{sx, sy, change, into_cluster};
}

// One step of Weiszfeld's iteration from p, in the runtime's floats; refuses when p is a demand
// point.
qz::PyResultOf<std::pair<double, double>> weiszfeld_step(const WeberPoints& pts, double px, double py) {
  double sx = 0.0, sy = 0.0, sw = 0.0;
  for (size_t i = 0; i < pts.x.size(); ++i) {
    const double d = qz::math_hypot(px - pts.x[i], py - pts.y[i]);
    if (!(1e-300 < d)) return qz::py_value_error("the iteration reached a demand point");
    // A distance past the float range: the total weighted distance is past it too.
    if (std::isinf(d)) return qz::PyError::overflow();
    sx = sx + pts.w[i] * pts.x[i] / d;
    sy = sy + pts.w[i] * pts.y[i] / d;
    sw = sw + pts.w[i] / d;
  }
  if (sw == 0.0) return qz::PyError::zero_division();
  return std::pair{sx / sw, sy / sw};
}

// The same step about the centre, in extended precision; none at a demand point.
std::optional<std::pair<Wide, Wide>> centred_weiszfeld_step(const Centred& pts, Wide qx, Wide qy) {
  Wide sx = 0, sy = 0, sw = 0;
  for (size_t i = 0; i < pts.x.size(); ++i) {
    const Wide ex = qx - pts.x[i], ey = qy - pts.y[i];
    const Wide d = std::sqrt(ex * ex + ey * ey);
    if (!(d > 0)) return std::nullopt;
    sx += pts.w[i] * (pts.x[i] / d);
    sy += pts.w[i] * (pts.y[i] / d);
    sw += pts.w[i] / d;
  }
  if (!(sw > 0)) return std::nullopt;
  return std::pair{sx / sw, sy / sw};
}

// Damped Newton steps about the centre p, until the gradient is down to its rounding against the
// total load (kSettled), or steps no longer shorten it (the rounding floor, which on flat data or
// beside far heavy loads lies above kSettled), and the answer is the point of the shortest
// gradient seen. So a point the iteration has already settled is kept to the last bit, and the
// test reads alike at every scale: a step's length says nothing about how far the optimum is (on
// flat data short steps lie far from it), the gradient does. A step is damped until f falls
// enough (Armijo) or f's slope at the new point still falls: f is convex, and where it is a sum
// dominated by far-off points its rounding hides descents that its slope, which keeps its
// digits, shows.
//
// Where the other points lie almost in one direction from p (p far out beside a distant point),
// H is nearly singular and the Newton step points nowhere useful: a Weiszfeld step, which never
// raises f (Kuhn, Math. Programming 4 (1973), 98-107), goes instead.
qz::PyResultOf<WeberFound> newton_finish(const WeberPoints& given, double px, double py) {
  // The current point is the centre of `pts` plus q; a trial point is placed about its own centre
  // in `trial` (so that a step into a cluster far below the current centre's digits keeps them),
  // which becomes `pts` when the step is taken.
  Centred pts = centred(given, px, py), trial = pts;
  Wide load = 0;
  for (double w : pts.w) load += w;
  Wide qx = 0, qy = 0;
  const auto place = [&](Wide sx, Wide sy, Wide dx, Wide dy) {
    const Wide ax = qx + sx, ay = qy + sy;  // about pts's centre
    const double cx = static_cast<double>(pts.cx + ax), cy = static_cast<double>(pts.cy + ay);
    recentre(trial, given, cx, cy);
    const Wide rx = (pts.cx - cx) + ax, ry = (pts.cy - cy) + ay;
    return std::pair{level_at(trial, rx, ry, dx, dy), std::pair{rx, ry}};
  };
  std::optional<Level> here = level_at(pts, qx, qy, 0, 0);
  Wide best_gradient = here ? here->gradient : Wide(INFINITY);
  double best_cx = px, best_cy = py;
  Wide best_qx = 0, best_qy = 0;
  int stalls = 0;
  // Passes over the points, each of which counts as a visit of every point.
  int64_t passes_left = std::max<int64_t>(kMinNewtonPasses, kNewtonVisits / static_cast<int64_t>(pts.x.size()));
  for (int step = 0; step < kMaxNewtonSteps && here && passes_left > 0; ++step) {
    if (here->gradient <= kSettled * load || stalls >= kStalls) break;
    TRY(count_visits(pts.x.size()));
    --passes_left;
    bool moved = false;
    if (const std::optional<NewtonStep> s = newton_step(pts, qx, qy)) {
      Wide t = 1;
      for (int halving = 0; halving < kMaxHalvings && !moved && passes_left > 0; ++halving, t *= 0.5L) {
        TRY(count_visits(pts.x.size()));
        passes_left -= 2;
        const auto [next, at] = place(t * s->sx, t * s->sy, s->sx, s->sy);
        if (!next) continue;
        // f is convex, so f still falling at the new point (by its slope, which keeps its digits
        // where f is a sum dominated by far-off points) means f fell all the way there.
        const bool decreases = s->into_cluster || next->slope <= 0 || next->f <= here->f + kArmijo * t * s->change;
        if (!decreases && !(t * -s->change <= kRoundingOfF * here->f)) continue;
        moved = true;
        std::swap(pts, trial);
        qx = at.first, qy = at.second, here = next;
      }
    }
    if (!moved) {
      // The step is taken where f cannot show a rise (beside a point far out, f's rounding can be
      // larger than the whole descent to the optimum).
      TRY(count_visits(pts.x.size()));
      passes_left -= 3;
      const std::optional<std::pair<Wide, Wide>> next = centred_weiszfeld_step(pts, qx, qy);
      if (!next) break;
      const Wide sx = next->first - qx, sy = next->second - qy;
      const auto [there, at] = place(sx, sy, sx, sy);
      if (!there || !(there->slope <= 0 || there->f <= here->f + kRoundingOfF * here->f)) break;
      std::swap(pts, trial);
      qx = at.first, qy = at.second, here = there;
    }
    if (here->gradient < best_gradient) {
      best_gradient = here->gradient, stalls = 0;
      best_cx = static_cast<double>(pts.cx), best_cy = static_cast<double>(pts.cy), best_qx = qx, best_qy = qy;
    } else if (here->gradient <= kNearly * load) {
      ++stalls;
    }
  }
  // The answer rounded to doubles, and the total about it.
  const Wide rx = best_qx, ry = best_qy;
  const double x = static_cast<double>(best_cx + rx), y = static_cast<double>(best_cy + ry);
  recentre(pts, given, x, y);
  const std::optional<Level> at_best = level_at(pts, (best_cx - x) + rx, (best_cy - y) + ry, 0, 0);
  return WeberFound{x, y, at_best ? static_cast<double>(at_best->f) : NAN};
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
qz::PyResultOf<WeberFound> weber_search(const WeberPoints& pts, double px, double py, double tolerance) {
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
  WeberFound found = TRY(newton_finish(WeberPoints{pts.x, pts.y, loads}, px, py));
  // The total in the loads as given (the scaling by a power of two is exact).
  double largest = 0.0;
  for (double v : pts.w) largest = std::max(largest, v);
  found.total = std::ldexp(found.total, std::ilogb(largest));
  return found;
}

qz::PyResultOf<std::pair<double, double>> weber_optimum(const WeberPoints& pts, double px, double py,
                                                        double tolerance) {
  const WeberFound found = TRY(weber_search(pts, px, py, tolerance));
  return std::pair{found.x, found.y};
}

}  // namespace ie
