// Straight lines fitted by ordinary least squares from centred sums (deviations from the means,
// never raw sums of squares): the trend of a series over its period numbers, and the regression
// of demand on a driver.
#include <cstdint>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/common/varies.h"
#include "procedures/forecasting/forecasting.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

// sum() of terms collected in order.
PyResult sum_of(std::vector<PyValue> terms) { return py_sum(py_list_new(std::move(terms))); }

}  // namespace

// b = S_ty / S_tt over the periods t = 1..n, a = y_bar - b t_bar, F = a + b (n + h). A slope
// within 1e-12 of the largest observation is rounding noise of a flat series and becomes 0.
ComputeResult ie_linear_trend_forecast(PyValue data, PyValue horizon) {
  data = TRY(check_vector("data", data, 2, 10000, false, false));
  PyValue h = TRY(check_whole("horizon", horizon, 1, 10000));
  PyValue n = TRY(py_len(data));
  PyValue t = int_range(1, n.as_int() + 1, 1);
  PyValue t_bar = TRY(py_sum(t) / n);
  PyValue y_bar = TRY(py_sum(data) / n);
  const std::vector<PyValue>& ts = t.list().items;
  const std::vector<PyValue>& y = data.list().items;
  std::vector<PyValue> squares, products, sizes;
  squares.reserve(ts.size());
  products.reserve(ts.size());
  sizes.reserve(y.size());
  for (const PyValue& ti : ts) squares.push_back(TRY(pow(ti - t_bar, 2)));
  PyValue S_tt = TRY(sum_of(std::move(squares)));
  for (size_t i = 0; i < ts.size(); ++i) products.push_back(TRY((ts[i] - t_bar) * (y[i] - y_bar)));
  PyValue S_ty = TRY(sum_of(std::move(products)));
  PyValue b = TRY(S_ty / S_tt);
  for (const PyValue& yi : y) sizes.push_back(TRY(abs(yi)));
  PyValue all_sizes = py_list_new(std::move(sizes));
  PyValue M = TRY(py_min_max(std::span<const PyValue>(&all_sizes, 1), true));
  if (TRY(py_le(TRY(abs(b)), TRY(1e-12 * M)))) b = F(0.0);
  PyValue a = TRY(y_bar - b * t_bar);
  PyValue forecast = TRY(a + b * (n + h));
  return finish(result_dict({{"forecast", forecast}, {"intercept", a}, {"slope", b}}));
}

// b = S_xy / S_xx, a = y_bar - b x_bar, r = S_xy / sqrt(S_xx S_yy), S_yx = sqrt(SSE / (n - 2)).
ComputeResult ie_regression_forecast(PyValue x, PyValue y, PyValue x_new) {
  x = TRY(check_vector("x", x, 3, 100000, false, false));
  y = TRY(check_vector("y", y, 3, 100000, false, false));
  PyValue n = TRY(py_len(x));
  TRY(require(py_eq(n, TRY(py_len(y))), "x and y must have the same number of values"));
  const std::vector<PyValue>& xs = x.list().items;
  const std::vector<PyValue>& ys = y.list().items;
  PyValue x_bar = TRY(py_sum(x) / n);
  PyValue y_bar = TRY(py_sum(y) / n);
  std::vector<PyValue> terms;
  terms.reserve(xs.size());
  for (const PyValue& xi : xs) terms.push_back(TRY(pow(xi - x_bar, 2)));
  PyValue S_xx = TRY(sum_of(std::move(terms)));
  terms.clear();
  for (const PyValue& yi : ys) terms.push_back(TRY(pow(yi - y_bar, 2)));
  PyValue S_yy = TRY(sum_of(std::move(terms)));
  // Equal values are refused on the values themselves; the sums must also be positive, as
  // deviations of distinct but tiny values can square to nothing.
  bool vary = values_vary(xs) && TRY(py_lt(I(0), S_xx));
  if (vary) vary = values_vary(ys) && TRY(py_lt(I(0), S_yy));
  TRY(require(vary, "x and y must both vary"));
  terms.clear();
  for (size_t i = 0; i < xs.size(); ++i) terms.push_back(TRY((xs[i] - x_bar) * (ys[i] - y_bar)));
  PyValue S_xy = TRY(sum_of(std::move(terms)));
  PyValue b = TRY(S_xy / S_xx);
  PyValue a = TRY(y_bar - b * x_bar);
  terms.clear();
  for (size_t i = 0; i < xs.size(); ++i) terms.push_back(TRY(pow((ys[i] - a) - b * xs[i], 2)));
  PyValue SSE = TRY(sum_of(std::move(terms)));
  PyValue r = TRY(S_xy / sqrt(S_xx * S_yy));
  // From the sums, not r * r: the two can differ in the last bits.
  PyValue r_squared = TRY((S_xy * S_xy) / (S_xx * S_yy));
  PyValue standard_error = TRY(sqrt(SSE / (n - 2)));
  PyValue d = result_dict({{"intercept", a},
                           {"slope", b},
                           {"r", r},
                           {"r_squared", r_squared},
                           {"standard_error", standard_error}});
  if (!py_is(x_new, PyValue::none())) {
    x_new = TRY(check_finite("x_new", x_new));
    TRY(py_setitem(d, output_key("forecast"), TRY(a + b * x_new)));
  }
  return finish(std::move(d));
}

}  // namespace ie
