// The minimum weighted-distance (Weber) location: a demand point when one is optimal by the vertex
// test, else Weiszfeld's iteration from the centre of gravity (weiszfeld.cpp).
#include <optional>
#include <utility>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/location/location.h"
#include "procedures/location/location_sums.h"
#include "procedures/location/weber_screens.h"
#include "procedures/location/weiszfeld.h"
#include "py/builtins.h"
#include "py/compare.h"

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
// magnitude.
PyResultOf<std::pair<PyValue, PyValue>> search_optimum(const LocationInputs& in, const WeberPoints& points) {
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
  const auto [bx, by] = TRY(weber_optimum(points, px.as_float(), py.as_float(), tolerance.as_float()));
  return std::pair{F(bx), F(by)};
}

}  // namespace

// g = sum over the other points j of w_j (p_i - p_j) / d_ij, the pull of the other loads at p_i;
// p_i is optimal when its own load is at least |g|.
PyResultOf<bool> weber_point_optimal(const PyValue& x, const PyValue& y, const PyValue& weights,
                                     int64_t i) {
  const std::vector<PyValue>& xs = x.list().items;
  const std::vector<PyValue>& ys = y.list().items;
  const std::vector<PyValue>& ws = weights.list().items;
  PyValue gx = F(0.0), gy = F(0.0);
  for (int64_t j = 0; j < static_cast<int64_t>(xs.size()); ++j) {
    if (j == i) continue;
    PyValue dx = TRY(xs[i] - xs[j]);
    PyValue dy = TRY(ys[i] - ys[j]);
    PyValue d = TRY(hypot(dx, dy));
    if (TRY(py_lt(I(0), d))) {
      gx = TRY(gx + ws[j] * dx / d);
      gy = TRY(gy + ws[j] * dy / d);
    }
  }
  return py_le(TRY(hypot(gx, gy)), ws[i]);
}

// Of the demand points that pass the vertex test the last one is the answer, so the points are
// tried from the last one down and the first that passes ends the search; the screen spares the
// exact test of the points that certainly fail it.
ComputeResult ie_weber_location(PyValue x, PyValue y, PyValue weights) {
  LocationInputs in = TRY(check_xyw(x, y, weights));
  const int64_t n = static_cast<int64_t>(in.x.list().items.size());
  TRY(require(2 <= n, "at least two points are needed"));
  const std::vector<double> xd = doubles(in.x), yd = doubles(in.y), wd = doubles(in.weights);
  TRY(require(!has_repeated_point(xd, yd), "the points must be distinct"));

  std::optional<std::pair<PyValue, PyValue>> best;
  VertexScreen screen(xd, yd, wd);
  for (int64_t i = n - 1; i >= 0; --i) {
    if (screen.certainly_fails(static_cast<size_t>(i))) continue;
    if (TRY(weber_point_optimal(in.x, in.y, in.weights, i))) {
      best = std::pair{in.x.list().items[i], in.y.list().items[i]};
      break;
    }
  }
  if (!best) best = TRY(search_optimum(in, WeberPoints{xd, yd, wd}));

  const auto& [bx, by] = *best;
  const std::vector<PyValue>& xs = in.x.list().items;
  const std::vector<PyValue>& ys = in.y.list().items;
  const std::vector<PyValue>& ws = in.weights.list().items;
  std::vector<PyValue> terms;
  terms.reserve(ws.size());
  for (size_t i = 0; i < ws.size(); ++i) terms.push_back(TRY(ws[i] * hypot(bx - xs[i], by - ys[i])));
  PyValue total = TRY(py_sum(py_list_new(std::move(terms))));
  return finish(result_dict({{"x", bx}, {"y", by}, {"total_weighted_distance", total}}));
}

}  // namespace ie
