// The minimum weighted-distance (Weber) location: a demand point when one is optimal by the vertex
// test, else Weiszfeld's iteration from the centre of gravity (weiszfeld.cpp).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "procedures/common/exact_sum.h"
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/location/heavy_load_screen.h"
#include "procedures/location/location.h"
#include "procedures/location/location_sums.h"
#include "procedures/location/pull_term.h"
#include "procedures/location/weber_exact_pull.h"
#include "procedures/location/weber_screens.h"
#include "procedures/location/weiszfeld.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

std::vector<double> doubles(const PyValue& list) {
  std::vector<double> out;
  out.reserve(list.list().items.size());
  for (const PyValue& v : list.list().items) out.push_back(v.as_float());
  return out;
}

// The search from the centre of gravity, with a step that is negligible against the coordinates'
// magnitude: the point and the total there.
PyResultOf<WeberFound> search_optimum(const LocationInputs& in, const WeberPoints& points) {
  const std::vector<PyValue>& x = in.x.list().items;
  const std::vector<PyValue>& y = in.y.list().items;
  PyValue W = TRY(py_sum(in.weights));
  PyValue px = TRY(weighted_sum(in.x, in.weights) / W);
  PyValue py = TRY(weighted_sum(in.y, in.weights) / W);
  std::vector<PyValue> magnitudes;
  magnitudes.reserve(x.size() + y.size());
  for (const PyValue& v : x) magnitudes.push_back(TRY(abs(v)));
  for (const PyValue& v : y) magnitudes.push_back(TRY(abs(v)));
  const PyValue all = py_list_new(std::move(magnitudes));
  PyValue m = TRY(py_min_max(std::span<const PyValue>(&all, 1), true));
  PyValue scale = TRY(max(1.0, m));
  PyValue tolerance = TRY(1e-15 * scale);
  return weber_search(points, px.as_float(), py.as_float(), tolerance.as_float());
}

// The answer at demand point i: the point as given and the total summed in index order.
PyResult at_demand_point(const LocationInputs& in, int64_t i) {
  const std::vector<PyValue>& xs = in.x.list().items;
  const std::vector<PyValue>& ys = in.y.list().items;
  const std::vector<PyValue>& ws = in.weights.list().items;
  std::vector<PyValue> terms;
  terms.reserve(ws.size());
  for (size_t j = 0; j < ws.size(); ++j) terms.push_back(TRY(ws[j] * hypot(xs[i] - xs[j], ys[i] - ys[j])));
  PyValue total = TRY(py_sum(py_list_new(std::move(terms))));
  return result_dict({{"x", xs[i]}, {"y", ys[i]}, {"total_weighted_distance", total}});
}

}  // namespace

// g = sum over the other points j of w_j (p_i - p_j) / d_ij, the pull of the other loads at p_i;
// p_i is optimal when its own load is at least |g|, decided as the exact numbers decide it. Each
// term is formed with the bound of pull_term.h (a rounded pair and what its rounding left out); the
// pairs are summed exactly and rounded once, with what that rounding left: beside two heavy loads
// that balance, the light loads' pulls would each vanish when added one by one to a heavy one. So
// the true |g| lies within the terms' bounds, the sums' remainders and hypot's ulp of the computed
// one; where w_i lies outside that band the floats decide, and inside it (a load within a few
// units in the last place of the pull) the pull is formed again in wider arithmetic
// (pull_reaches_load).
PyResultOf<bool> weber_point_optimal(const PyValue& x, const PyValue& y, const PyValue& weights,
                                     int64_t i) {
  const std::vector<PyValue>& xs = x.list().items;
  const std::vector<PyValue>& ys = y.list().items;
  const std::vector<PyValue>& ws = weights.list().items;
  std::vector<double> px, py;
  px.reserve(2 * xs.size()), py.reserve(2 * xs.size());
  double errors = 0.0;
  bool finite = true;
  const double xi = xs[i].as_float(), yi = ys[i].as_float();
  for (int64_t j = 0; j < static_cast<int64_t>(xs.size()) && finite; ++j) {
    if (j == i) continue;
    double dx = xi - xs[j].as_float(), dy = yi - ys[j].as_float();
    // Differences below 2^-1022 are exact but too short for hypot to keep its digits: scaled
    // exactly, the unit vector is the same.
    if (std::fabs(dx) < 0x1p-900 && std::fabs(dy) < 0x1p-900) dx *= 0x1p600, dy *= 0x1p600;
    const double d = std::hypot(dx, dy);
    if (!(d > 0.0)) continue;
    const PullTerm t = pull_term(ws[j].as_float(), dx, dy, d);
    finite = t.ok && std::isfinite(d);
    px.push_back(t.x), px.push_back(t.x_low);
    py.push_back(t.y), py.push_back(t.y_low);
    errors += t.error;
  }
  const double w = ws[i].as_float();
  if (finite && std::isfinite(errors)) {
    const auto [gx, rx] = exact_sum_and_remainder(px);
    const auto [gy, ry] = exact_sum_and_remainder(py);
    const double g = std::hypot(gx, gy);
    // The terms' bounds (their sum rounded, hence the factor), the remainders left out of the
    // sums (each within u of itself) and hypot's own rounding.
    const double band = errors * (1 + 1e-9) + (std::fabs(rx) + std::fabs(ry)) * (1 + 0x1p-50) + 2 * 0x1p-53 * g;
    if (std::isfinite(g) && std::isfinite(band)) {
      if (g + band < w) return true;
      if (g - band > w) return false;
    }
  }
  return pull_reaches_load(xs, ys, ws, i);
}

// Of the demand points that pass the vertex test the last one is the answer, so the points are
// tried from the last one down and the first that passes ends the search; the screens (the
// heaviest loads' pull, then the tree) spare the exact test of the points that certainly fail it.
namespace {

// The optimum of checked inputs, its dict not finished.
PyResult weber_optimum_of(const LocationInputs& in) {
  const int64_t n = static_cast<int64_t>(in.x.list().items.size());
  TRY(require(2 <= n, "at least two points are needed"));
  const std::vector<double> xd = doubles(in.x), yd = doubles(in.y), wd = doubles(in.weights);
  TRY(require(!has_repeated_point(xd, yd), "the points must be distinct"));

  HeavyLoadScreen heavy(xd, yd, wd);
  VertexScreen screen(xd, yd, wd);
  for (int64_t i = n - 1; i >= 0; --i) {
    if (heavy.certainly_fails(static_cast<size_t>(i))) continue;
    if (screen.certainly_fails(static_cast<size_t>(i))) continue;
    if (TRY(weber_point_optimal(in.x, in.y, in.weights, i))) return at_demand_point(in, i);
  }
  const WeberFound found = TRY(search_optimum(in, WeberPoints{xd, yd, wd}));
  return result_dict({{"x", F(found.x)}, {"y", F(found.y)}, {"total_weighted_distance", F(found.total)}});
}

// The power of two that brings the largest magnitude of the lists into [1, 2) when it lies below
// 1, or above 2^above when that is given (0 otherwise, and for all zeros).
int exponent_to_one(std::initializer_list<const PyValue*> lists, std::optional<int> above) {
  double m = 0.0;
  for (const PyValue* list : lists)
    for (const PyValue& v : list->list().items) m = std::max(m, std::fabs(v.as_float()));
  if (m > 0.0 && m < 1.0) return std::ilogb(m);
  return above && m > 0.0 && std::ilogb(m) > *above ? std::ilogb(m) : 0;
}

// Weights above this power of two are scaled down: their sum may pass the float range.
constexpr int kLargeWeightExponent = 512;

PyValue scaled_list(const PyValue& list, int k) {
  std::vector<PyValue> out;
  for (const PyValue& v : list.list().items) out.push_back(F(std::ldexp(v.as_float(), -k)));
  return py_list_new(std::move(out));
}

}  // namespace

// The optimum moves with the points and the total scales with the coordinates and the weights, so
// coordinates (or weights) all below 1 are scaled up by a power of two, exactly, and the answer
// scaled back: the search's thresholds (a step negligible against magnitudes of at least 1, a
// distance to a demand point above 1e-300) are then met by points at 1e-200 or 1e-310 as by
// points at 1. Weights near the top of the float range, whose sum passes it, are scaled down.
ComputeResult ie_weber_location(PyValue x, PyValue y, PyValue weights) {
  LocationInputs in = TRY(check_xyw(x, y, weights));
  const int kc = exponent_to_one({&in.x, &in.y}, std::nullopt);
  const int kw = exponent_to_one({&in.weights}, kLargeWeightExponent);
  if (kc == 0 && kw == 0) return finish(TRY(weber_optimum_of(in)));
  const LocationInputs scaled{scaled_list(in.x, kc), scaled_list(in.y, kc), scaled_list(in.weights, kw)};
  PyValue found = TRY(weber_optimum_of(scaled));
  auto back = [&](const char* key, int k) -> PyResult {
    return F(std::ldexp(TRY(py_float(TRY(py_getitem(found, S(key))))), k));
  };
  return finish(result_dict({{"x", TRY(back("x", kc))},
                             {"y", TRY(back("y", kc))},
                             {"total_weighted_distance", TRY(back("total_weighted_distance", kc + kw))}}));
}

}  // namespace ie
