// Johnson's rule for two (real or pseudo) machines and the completion time of the last job of an
// order on two and on three machines in series.
#include <utility>
#include <vector>

#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/scheduling/scheduling.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/sort.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

// A job whose two times are equal belongs to the front set.
PyResult johnson_order(const PyValue& a, const PyValue& b) {
  PyValue n = TRY(py_len(a));
  std::vector<PyValue> front, back;
  for (int64_t i = 0; i < n.as_int(); ++i)
    if (TRY(py_le(TRY(py_getitem(a, I(i))), TRY(py_getitem(b, I(i)))))) front.push_back(I(i));
  PyValue front_order = TRY(py_sorted_key(py_list_new(std::move(front)), ascending_key(a), false));
  for (int64_t j = 0; j < n.as_int(); ++j)
    if (TRY(py_lt(TRY(py_getitem(b, I(j))), TRY(py_getitem(a, I(j)))))) back.push_back(I(j));
  PyValue back_order = TRY(py_sorted_key(py_list_new(std::move(back)), descending_key(b), false));
  return front_order + back_order;
}

PyResult makespan2(const PyValue& order, const PyValue& a, const PyValue& b) {
  PyValue t1 = F(0.0), t2 = F(0.0);
  for (const PyValue& j : order.list().items) {
    t1 = TRY(py_iadd(t1, TRY(py_getitem(a, j))));
    t2 = TRY(max(t2, t1) + TRY(py_getitem(b, j)));
  }
  return t2;
}

PyResult makespan3(const PyValue& order, const PyValue& a, const PyValue& b, const PyValue& c) {
  PyValue t1 = F(0.0), t2 = F(0.0), t3 = F(0.0);
  for (const PyValue& j : order.list().items) {
    t1 = TRY(py_iadd(t1, TRY(py_getitem(a, j))));
    t2 = TRY(max(t2, t1) + TRY(py_getitem(b, j)));
    t3 = TRY(max(t3, t2) + TRY(py_getitem(c, j)));
  }
  return t3;
}

}  // namespace ie
