// ABC classification of items by annual usage value.
#include <algorithm>
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/methods.h"
#include "py/sort.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

// sum([values[i] for i in range(n) if classes[i] == label]) / total, items in input order.
PyResult class_share(const std::vector<PyValue>& values, const std::vector<PyValue>& classes,
                     const PyValue& label, const PyValue& total) {
  std::vector<PyValue> members;
  for (size_t i = 0; i < values.size(); ++i)
    if (py_eq(classes[i], label)) members.push_back(values[i]);
  PyValue sum = TRY(py_sum(py_list_new(std::move(members))));
  return sum / total;
}

}  // namespace

// Items ranked by value (ties by position); an item is A while the share of the items ranked
// above it is below a_share (so the item crossing the threshold is still A), likewise B. A share
// that reaches the threshold up to rounding has reached it.
ComputeResult ie_abc_classification(PyValue annual_values, PyValue a_share, PyValue b_share) {
  PyValue values = TRY(check_vector("annual_values", annual_values, 2, 1000, false, true));
  a_share = TRY(check_fraction("a_share", a_share, 0.0, 1.0));
  b_share = TRY(check_fraction("b_share", b_share, 0.0, 1.0));
  TRY(require(TRY(py_lt(a_share, b_share)), "a_share must be below b_share"));
  // Every output is a rank, a count or a share: the values are taken scaled by the power of two
  // that brings the largest below 1, exactly, so that values near 1e308 have a total that fits.
  double largest = 0.0;
  for (const PyValue& x : values.list().items) largest = std::max(largest, x.as_float());
  if (largest > 0.0) {
    const int k = std::ilogb(largest) + 1;
    std::vector<PyValue> scaled;
    for (const PyValue& x : values.list().items) scaled.push_back(F(std::ldexp(x.as_float(), -k)));
    values = py_list_new(std::move(scaled));
  }
  PyValue total = TRY(py_sum(values));
  TRY(require(TRY(py_lt(I(0), total)), "the annual values must not all be 0"));

  const std::vector<PyValue>& v = values.list().items;
  const int64_t n = static_cast<int64_t>(v.size());
  TRY(charge_key_sort(n));
  PyValue order = TRY(py_sorted_key(int_range(0, n, 1), descending_key(values), false));
  PyValue a_label = S("A"), b_label = S("B"), c_label = S("C");
  PyValue classes = TRY(py_list_new({c_label}) * n);
  PyValue cumulative = F(0.0);
  std::vector<PyValue> ranked = order.list().items;
  for (const PyValue& j : ranked) {
    PyValue before = TRY(cumulative / total);
    PyValue label = c_label;
    if (!TRY(at_least(before, a_share))) label = a_label;
    else if (!TRY(at_least(before, b_share))) label = b_label;
    TRY(py_setitem(classes, j, std::move(label)));
    cumulative = TRY(py_iadd(cumulative, TRY(py_getitem(values, j))));
  }
  PyValue count_a = TRY(call_method(classes, "count", std::span<const PyValue>(&a_label, 1)));
  PyValue count_b = TRY(call_method(classes, "count", std::span<const PyValue>(&b_label, 1)));
  const std::vector<PyValue> labels = classes.list().items;
  PyValue count_c = TRY(n - count_a - count_b);
  PyValue share_a = TRY(class_share(v, labels, a_label, total));
  PyValue share_b = TRY(class_share(v, labels, b_label, total));
  return finish(result_dict({{"classes", classes},
                             {"count_a", count_a},
                             {"count_b", count_b},
                             {"count_c", count_c},
                             {"share_a", share_a},
                             {"share_b", share_b}}));
}

}  // namespace ie
