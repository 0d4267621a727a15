// Fraction-defective control charts: the p chart and the np chart from a known average fraction
// defective, and the p chart estimated from the defective counts of a run of samples. Limits of a
// fraction stay within 0 and 1, the np chart's upper limit within the sample size; on a tie the
// bound (the first argument of min or max) is kept. Three sigma is formed afresh for each limit.
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/quality.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

// sigma = sqrt(p (1 - p) / n); limits min(1, p + 3 sigma) and max(0, p - 3 sigma).
ComputeResult ie_p_chart_limits(PyValue p_bar, PyValue sample_size) {
  PyValue p = TRY(check_fraction("p_bar", p_bar, 0.0, 1.0));
  PyValue n = TRY(check_whole("sample_size", sample_size, 1, std::nullopt));
  PyValue sigma = TRY(sqrt((p * (1 - p)) / n));
  PyValue ucl = TRY(min(1.0, p + 3 * sigma));
  PyValue lcl = TRY(max(0.0, p - 3 * sigma));
  return finish(result_dict({{"ucl", ucl}, {"lcl", lcl}, {"center", p}, {"sigma_p", sigma}}));
}

// Centre n p, sigma = sqrt(n p (1 - p)); the upper limit is the int n when n p + 3 sigma
// reaches it.
ComputeResult ie_np_chart_limits(PyValue p_bar, PyValue sample_size) {
  PyValue p = TRY(check_fraction("p_bar", p_bar, 0.0, 1.0));
  PyValue n = TRY(check_whole("sample_size", sample_size, 1, std::nullopt));
  PyValue np = TRY(n * p);
  PyValue sigma = TRY(sqrt(np * (1 - p)));
  PyValue ucl = TRY(min(n, np + 3 * sigma));
  PyValue lcl = TRY(max(0.0, n * p - 3 * sigma));
  PyValue center = TRY(n * p);
  return finish(result_dict({{"ucl", ucl}, {"lcl", lcl}, {"center", center}, {"sigma_np", sigma}}));
}

// p-bar = total defectives / (n k); the 1-based numbers of the samples strictly outside the
// limits (a fraction on a limit up to rounding is inside).
ComputeResult ie_p_chart_from_samples(PyValue defectives, PyValue sample_size) {
  PyValue counts = TRY(check_vector("defectives", defectives, 2, 500, false, true));
  PyValue n = TRY(check_whole("sample_size", sample_size, 1, std::nullopt));
  const std::vector<PyValue>& d = counts.list().items;
  for (const PyValue& c : d) {
    bool whole = qz::py_eq(c, TRY(qz::py_int(c)));
    bool valid = whole && TRY(qz::py_le(c, n));
    TRY(require(valid, "each count of defectives must be a whole number no larger than the sample size"));
  }
  PyValue total = TRY(qz::py_sum(counts));
  const int64_t k = static_cast<int64_t>(d.size());
  PyValue p_bar = TRY(total / (n * k));
  bool inside = TRY(qz::py_lt(I(0), p_bar)) && TRY(qz::py_lt(p_bar, I(1)));
  TRY(require(inside, "the average fraction defective must lie strictly between 0 and 1"));
  PyValue sigma = TRY(sqrt((p_bar * (1 - p_bar)) / n));
  PyValue ucl = TRY(min(1.0, p_bar + 3 * sigma));
  PyValue lcl = TRY(max(0.0, p_bar - 3 * sigma));
  std::vector<PyValue> out_of_control;
  for (int64_t i = 0; i < k; ++i) {
    PyValue p_i = TRY(d[static_cast<size_t>(i)] / n);
    bool outside = !TRY(at_least(ucl, p_i)) || !TRY(at_least(p_i, lcl));
    if (outside) out_of_control.push_back(I(i + 1));
  }
  PyValue count_out = I(static_cast<int64_t>(out_of_control.size()));
  return finish(result_dict({{"p_bar", p_bar},
                             {"ucl", ucl},
                             {"lcl", lcl},
                             {"out_of_control", qz::py_list_new(std::move(out_of_control))},
                             {"count_out", count_out}}));
}

}  // namespace ie
