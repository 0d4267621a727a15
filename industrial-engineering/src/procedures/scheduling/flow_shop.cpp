// Flow shops: Johnson's rule for two machines, its extension to three machines when machine 2 is
// dominated, and the makespan of a permutation flow shop with a given job order.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/scheduling/scheduling.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

namespace {

// The size limits of the flow-shop matrix: as many jobs as the Johnson procedures take, and as
// many machines, so that one request stays a fraction of a second.
constexpr int64_t kMaxFlowShopJobs = 500;
constexpr size_t kMaxFlowShopMachines = 500;

PyResult machine_times(std::string_view name, const PyValue& x) {
  return check_vector(name, x, 1, kMaxFlowShopJobs, false, true);
}

PyResult min_of(const PyValue& xs) { return py_min_max(std::span<const PyValue>(&xs, 1), false); }
PyResult max_of(const PyValue& xs) { return py_min_max(std::span<const PyValue>(&xs, 1), true); }

PyResult job_numbers_of_order(const PyValue& order) {
  std::vector<PyValue> numbers;
  for (const PyValue& j : order.list().items) numbers.push_back(TRY(j + 1));
  return py_list_new(std::move(numbers));
}

}  // namespace

ComputeResult ie_johnson_two_machine(PyValue machine1_times, PyValue machine2_times) {
  PyValue a = TRY(machine_times("machine1_times", machine1_times));
  PyValue b = TRY(machine_times("machine2_times", machine2_times));
  TRY(require(py_eq(TRY(py_len(a)), TRY(py_len(b))), "both machines need a time for every job"));
  PyValue order = TRY(johnson_order(a, b));
  PyValue ms = TRY(makespan2(order, a, b));
  PyValue sequence = TRY(job_numbers_of_order(order));
  PyValue idle_time = TRY(ms - py_sum(b));
  return finish(result_dict({{"sequence", sequence}, {"makespan", ms}, {"idle_time_machine2", idle_time}}));
}

// Johnson's rule on the pseudo machines a + b and b + c; the makespan on the real machines.
ComputeResult ie_johnson_three_machine(PyValue machine1_times, PyValue machine2_times,
                                       PyValue machine3_times) {
  PyValue a = TRY(machine_times("machine1_times", machine1_times));
  PyValue b = TRY(machine_times("machine2_times", machine2_times));
  PyValue c = TRY(machine_times("machine3_times", machine3_times));
  bool same_length = py_eq(TRY(py_len(a)), TRY(py_len(b)));
  if (same_length) same_length = py_eq(TRY(py_len(b)), TRY(py_len(c)));
  TRY(require(same_length, "every machine needs a time for every job"));
  PyValue min_a = TRY(min_of(a));
  bool dominated = TRY(py_le(TRY(max_of(b)), min_a));
  if (!dominated) {
    PyValue min_c = TRY(min_of(c));
    dominated = TRY(py_le(TRY(max_of(b)), min_c));
  }
  TRY(require(dominated,
              "Johnson's extension needs min(machine 1) >= max(machine 2) or min(machine 3) >= max(machine 2)"));
  const std::vector<PyValue>& as = a.list().items;
  const std::vector<PyValue>& bs = b.list().items;
  const std::vector<PyValue>& cs = c.list().items;
  std::vector<PyValue> p, q;
  for (size_t i = 0; i < as.size(); ++i) p.push_back(TRY(as[i] + bs[i]));
  for (size_t i = 0; i < as.size(); ++i) q.push_back(TRY(bs[i] + cs[i]));
  // The pseudo times are sums: Johnson's comparisons go by their rounded keys, so that a job whose
  // two sums are equal in exact arithmetic is in the front set and ties go by job number.
  PyValue order = TRY(johnson_order(TRY(rounded_sort_keys(py_list_new(std::move(p)))),
                                    TRY(rounded_sort_keys(py_list_new(std::move(q))))));
  PyValue sequence = TRY(job_numbers_of_order(order));
  PyValue makespan = TRY(makespan3(order, a, b, c));
  return finish(result_dict({{"sequence", sequence}, {"makespan", makespan}}));
}

// C(i, j) = max(C(i-1, j), C(i, j-1)) + t(i, j), with 0.0 for a missing predecessor; the rows are
// the jobs in processing order, never reordered.
ComputeResult ie_flow_shop_makespan(PyValue times) {
  TRY(check_row_count("times", times, kMaxFlowShopJobs));
  PyValue t = TRY(check_matrix("times", times, 1, std::nullopt, 1, std::nullopt));
  const std::vector<PyValue>& rows = t.list().items;
  TRY(require(rows[0].list().items.size() <= kMaxFlowShopMachines,
              "times takes at most 500 values in a row"));
  for (const PyValue& row : rows)
    for (const PyValue& x : row.list().items)
      TRY(require(TRY(py_le(I(0), x)), "processing times must not be negative"));
  const size_t n = rows.size(), m = rows[0].list().items.size();
  std::vector<PyValue> prev(m, F(0.0));
  std::vector<PyValue> completion;
  for (size_t i = 0; i < n; ++i) {
    const std::vector<PyValue>& ti = rows[i].list().items;
    std::vector<PyValue> cur;
    cur.reserve(m);
    for (size_t j = 0; j < m; ++j) {
      PyValue left = 0 < j ? cur[j - 1] : F(0.0);
      cur.push_back(TRY(max(prev[j], left) + ti[j]));
    }
    completion.push_back(cur[m - 1]);
    prev = std::move(cur);
  }
  std::vector<PyValue> last_machine;
  for (size_t i = 0; i < n; ++i) last_machine.push_back(rows[i].list().items[m - 1]);
  PyValue last = completion.back();
  PyValue idle = TRY(last - py_sum(py_list_new(std::move(last_machine))));
  return finish(result_dict({{"makespan", last},
                             {"completion_times", py_list_new(std::move(completion))},
                             {"idle_time_last_machine", idle}}));
}

}  // namespace ie
