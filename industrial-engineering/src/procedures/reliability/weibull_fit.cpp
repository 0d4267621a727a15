// The two-parameter Weibull fit of complete failure times by median-rank regression: the times
// sorted, Bernard's median ranks F_i = (i - 0.3)/(n + 0.4), and the least-squares line of
// y = ln(-ln(1 - F)) on x = ln t, whose slope is the shape and whose intercept gives the scale.
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/reliability.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/sort.h"

namespace ie {

using namespace qz;

ComputeResult ie_weibull_median_rank_regression(PyValue failure_times) {
  PyValue checked = TRY(check_vector("failure_times", failure_times, 3, 1000, true, false));
  PyValue sorted_times = TRY(py_sorted(checked, false));
  const std::vector<PyValue>& t = sorted_times.list().items;
  const int64_t n = static_cast<int64_t>(t.size());
  // Equal times give no line, whatever the rounding leaves of their centred sum of squares.
  TRY(require(!py_eq(t.front(), t.back()), "the failure times must not all be equal"));
  std::vector<PyValue> xs;
  std::vector<PyValue> ys;
  for (int64_t i = 0; i < n; ++i) {
    PyValue F_i = TRY(((Term(i) + 1) - 0.3) / (Term(n) + 0.4));
    xs.push_back(TRY(log(t[i])));
    ys.push_back(TRY(log(-log(1 - F_i))));
  }
  PyValue mx = TRY(py_sum(py_list_new(xs)) / n);
  PyValue my = TRY(py_sum(py_list_new(ys)) / n);
  std::vector<PyValue> xx;
  for (const PyValue& x : xs) xx.push_back(TRY(pow(x - mx, 2)));
  PyValue sxx = TRY(py_sum(py_list_new(std::move(xx))));
  TRY(require(TRY(py_lt(I(0), sxx)), "the failure times must not all be equal"));
  std::vector<PyValue> xy;
  for (size_t i = 0; i < xs.size(); ++i) xy.push_back(TRY((xs[i] - mx) * (ys[i] - my)));
  PyValue sxy = TRY(py_sum(py_list_new(std::move(xy))));
  std::vector<PyValue> yy;
  for (const PyValue& y : ys) yy.push_back(TRY(pow(y - my, 2)));
  PyValue syy = TRY(py_sum(py_list_new(std::move(yy))));
  PyValue b = TRY(sxy / sxx);
  PyValue a = TRY(my - b * mx);
  PyValue scale = TRY(exp(-a / b));
  PyValue r_squared = TRY((sxy * sxy) / (sxx * syy));
  return finish(result_dict({{"shape", b}, {"scale", scale}, {"r_squared", r_squared}}));
}

}  // namespace ie
