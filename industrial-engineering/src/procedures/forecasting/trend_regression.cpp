// Straight lines fitted by ordinary least squares from exact sums: the trend of a series over its
// period numbers, and the regression of demand on a driver.
#include <cstdint>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/common/varies.h"
#include "procedures/forecasting/exact_line.h"
#include "procedures/forecasting/forecasting.h"
#include "py/convert.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/subscript.h"
#include "py/work_limit.h"

namespace ie {

using namespace qz;

namespace {

PyResultOf<std::vector<double>> doubles_of(const PyValue& list) {
  std::vector<double> out;
  out.reserve(list.list().items.size());
  for (const PyValue& v : list.list().items) out.push_back(TRY(py_float(v)));
  return out;
}

}  // namespace

// b = S_ty / S_tt over the periods t = 1..n, a = y_bar - b t_bar, F = a + b (n + h), each from
// the exact sums (exact_line.h) and rounded once: a flat series has a slope of exactly 0, and a
// series at an offset of 1e12 keeps its slope of 1.
ComputeResult ie_linear_trend_forecast(PyValue data, PyValue horizon) {
  data = TRY(check_vector("data", data, 2, 10000, false, false));
  PyValue h = TRY(check_whole("horizon", horizon, 1, 10000));
  const std::vector<double> y = TRY(doubles_of(data));
  std::vector<double> t(y.size());
  for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<double>(i + 1);
  if (!qz::count_work(ExactLine::work(t, y))) return qz::work_limit_error();
  const ExactLine line(t, y);
  const double period = static_cast<double>(static_cast<int64_t>(y.size()) + h.as_int());
  return finish(result_dict({{"forecast", F(line.at(period))}, {"intercept", F(line.intercept())}, {"slope", F(line.slope())}}));
}

// b = S_xy / S_xx, a = y_bar - b x_bar, r = S_xy / sqrt(S_xx S_yy), S_yx = sqrt(SSE / (n - 2)),
// each from the exact sums (exact_line.h) and rounded once: no sum of squares overflows for a
// driver spread over 1e-150 to 1e150, and none loses the slope of data at an offset.
ComputeResult ie_regression_forecast(PyValue x, PyValue y, PyValue x_new) {
  x = TRY(check_vector("x", x, 3, 100000, false, false));
  y = TRY(check_vector("y", y, 3, 100000, false, false));
  PyValue n = TRY(py_len(x));
  TRY(require(py_eq(n, TRY(py_len(y))), "x and y must have the same number of values"));
  const std::vector<double> xs = TRY(doubles_of(x)), ys = TRY(doubles_of(y));
  if (!qz::count_work(ExactLine::work(xs, ys))) return qz::work_limit_error();
  const ExactLine line(xs, ys);
  TRY(require(line.x_varies() && line.y_varies(), "x and y must both vary"));
  PyValue d = result_dict({{"intercept", F(line.intercept())},
                           {"slope", F(line.slope())},
                           {"r", F(line.r())},
                           {"r_squared", F(line.r_squared())},
                           {"standard_error", F(line.standard_error())}});
  if (!py_is(x_new, PyValue::none())) {
    x_new = TRY(check_finite("x_new", x_new));
    TRY(py_setitem(d, output_key("forecast"), F(line.at(TRY(py_float(x_new))))));
  }
  return finish(std::move(d));
}

}  // namespace ie
