// The minimum rectilinear-distance location: the coordinates separate, and each is the weighted
// median of the demand points' coordinates.
#include <string>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/location/location.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/sort.h"
#include "pyfmt/format.h"

namespace ie {

using namespace qz;

namespace {

// A running load this close to half the total (relative to the half) counts as exactly half: the
// total is a compensated sum and the running load a plain one, so loads such as 0.1, 0.2, 0.3
// that reach half exactly on paper miss it by a rounding error.
constexpr double kHalfTolerance = 1e-9;

PyError interval_refusal(const PyValue& a, const PyValue& b) {
  std::string text = "every value between " + TRY(py_format(a, "g")) + " and " +
                     TRY(py_format(b, "g")) + " is optimal (the median is not unique)";
  return require(false, text).error();
}

}  // namespace

// Points of load 0 never decide the median, and when the running load reaches half the total the
// optimal interval runs to the next point that carries load: the points of load 0 are left out
// of the walk.
PyResult weighted_median(const PyValue& values, const PyValue& weights) {
  const int64_t n = TRY(py_to_i64(TRY(py_len(values))));
  TRY(charge_key_sort(n));
  PyValue order = TRY(py_sorted_key(int_range(0, n, 1), ascending_key(values), false));
  const std::vector<PyValue>& v = values.list().items;
  const std::vector<PyValue>& w = weights.list().items;
  std::vector<int64_t> loaded;
  for (const PyValue& j : order.list().items)
    if (TRY(py_lt(I(0), w[j.as_int()]))) loaded.push_back(j.as_int());
  // The running load against half the total is compared as twice the load against the total:
  // doubling is exact, halving a total below the normal range is not.
  PyValue total = TRY(py_sum(weights));
  PyValue cum = F(0.0);
  for (size_t k = 0; k < loaded.size(); ++k) {
    const int64_t j = loaded[k];
    cum = TRY(cum + w[j]);
    PyValue twice = TRY(2 * cum);
    if (TRY(py_le(TRY(abs(twice - total)), TRY(kHalfTolerance * total)))) {
      const PyValue& nxt = k + 1 < loaded.size() ? v[loaded[k + 1]] : v[j];
      if (!py_eq(nxt, v[j])) return interval_refusal(v[j], nxt);
      return v[j];
    }
    if (TRY(py_le(total, twice))) return v[j];
  }
  // Rounding kept the running load below half: the largest loaded value.
  return v[loaded.back()];
}

ComputeResult ie_rectilinear_location(PyValue x, PyValue y, PyValue weights) {
  LocationInputs in = TRY(check_xyw(x, y, weights));
  PyValue mx = TRY(weighted_median(in.x, in.weights));
  PyValue my = TRY(weighted_median(in.y, in.weights));
  const std::vector<PyValue>& xs = in.x.list().items;
  const std::vector<PyValue>& ys = in.y.list().items;
  const std::vector<PyValue>& ws = in.weights.list().items;
  std::vector<PyValue> terms;
  terms.reserve(ws.size());
  for (size_t i = 0; i < ws.size(); ++i)
    terms.push_back(TRY(ws[i] * (abs(mx - xs[i]) + abs(my - ys[i]))));
  PyValue total = TRY(py_sum(py_list_new(std::move(terms))));
  return finish(result_dict({{"x", mx}, {"y", my}, {"total_weighted_distance", total}}));
}

}  // namespace ie
