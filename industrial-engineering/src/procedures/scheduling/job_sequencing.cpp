// The job sequencing core: the check of a job list, the measures of a job sequence on one
// machine, the dispatching rules' names and the critical ratios.
#include <cmath>
#include <cstdint>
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
#include "py/convert.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

// max(list) of one list value.
PyResult list_max(const PyValue& xs) { return py_min_max(std::span<const PyValue>(&xs, 1), true); }

}  // namespace

PyResult check_jobs(const PyValue& processing_times, const PyValue& due_dates, int64_t max_jobs) {
  PyValue p = TRY(check_vector("processing_times", processing_times, 1, max_jobs, true, false));
  PyValue d;
  if (!due_dates.is_none()) {
    d = TRY(check_vector("due_dates", due_dates, 1, max_jobs, false, true));
    TRY(require(py_eq(TRY(py_len(d)), TRY(py_len(p))),
                "processing_times and due_dates must have the same number of values"));
  }
  return py_tuple_new({std::move(p), std::move(d)});
}

PyResult sequence_metrics(const PyValue& order, const PyValue& p, const PyValue& d) {
  const std::vector<PyValue>& seq = order.list().items;
  // Completion times: the running total, a float from 0.0; the machine is never idle.
  PyValue t = F(0.0);
  std::vector<PyValue> completion;
  completion.reserve(seq.size());
  for (const PyValue& j : seq) {
    t = TRY(py_iadd(t, TRY(py_getitem(p, j))));
    completion.push_back(t);
  }
  PyValue C = py_list_new(std::move(completion));
  PyValue n = TRY(py_len(order));
  std::vector<PyValue> numbers;
  numbers.reserve(seq.size());
  for (const PyValue& j : seq) numbers.push_back(TRY(j + 1));
  // Every fallible value is taken before the dict is built: a failure half-way through a braced
  // list would skip the destructors of the items already made.
  // The sum of the completion times is formed on them scaled by the makespan's power of two (the
  // same roundings wherever it stays in range): times near 1e307 have a makespan that fits and a
  // sum of completion times that does not.
  const double makespan = TRY(py_float(t));
  const int k = makespan > 0.0 && std::isfinite(makespan) ? std::ilogb(makespan) + 1 : 0;
  std::vector<PyValue> scaled;
  scaled.reserve(seq.size());
  for (const PyValue& c : C.list().items) scaled.push_back(F(std::ldexp(c.as_float(), -k)));
  PyValue scaled_sum = TRY(py_sum(py_list_new(std::move(scaled))));
  PyValue scaled_makespan = F(std::ldexp(makespan, -k));
  PyValue mean_flow_time = F(std::ldexp(TRY(py_float(TRY(scaled_sum / n))), k));
  PyValue average_jobs = TRY(scaled_sum / scaled_makespan);
  PyValue utilization = TRY(scaled_makespan / scaled_sum);
  PyValue result = result_dict({{"sequence", py_list_new(std::move(numbers))},
                                {"mean_flow_time", mean_flow_time},
                                {"makespan", t},
                                {"average_jobs_in_system", average_jobs},
                                {"utilization", utilization}});
  if (d.is_none()) return result;

  const std::vector<PyValue>& Cs = C.list().items;
  std::vector<PyValue> lateness, tardiness, tardy;
  lateness.reserve(seq.size());
  // A job that finishes on its due date is on time: a completion time that a sum of decimals
  // carries a rounding step past the due date gives the lateness 0.0, not 5.6e-17.
  for (size_t k = 0; k < seq.size(); ++k)
    lateness.push_back(TRY(difference_beyond_rounding(Cs[k], TRY(py_getitem(d, seq[k])))));
  for (const PyValue& L : lateness) tardiness.push_back(TRY(max(0.0, L)));
  for (const PyValue& T : tardiness)
    if (TRY(py_lt(I(0), T))) tardy.push_back(I(1));
  PyValue L = py_list_new(std::move(lateness));
  PyValue T = py_list_new(std::move(tardiness));
  TRY(py_setitem(result, output_key("total_tardiness"), TRY(py_sum(T))));
  TRY(py_setitem(result, output_key("mean_tardiness"), TRY(scaled_mean(T))));
  TRY(py_setitem(result, output_key("max_tardiness"), TRY(list_max(T))));
  TRY(py_setitem(result, output_key("max_lateness"), TRY(list_max(L))));
  TRY(py_setitem(result, output_key("tardy_jobs"), TRY(py_sum(py_list_new(std::move(tardy))))));
  return result;
}

const PyValue& dispatch_rules() {
  thread_local const PyValue rules =
      py_list_new({S("fcfs"), S("spt"), S("lpt"), S("edd"), S("cr")});
  return rules;
}

PyResult critical_ratios(const PyValue& d, const PyValue& p) {
  std::vector<PyValue> ratios;
  for (size_t j = 0; j < p.list().items.size(); ++j) ratios.push_back(TRY(d.list().items[j] / p.list().items[j]));
  return py_list_new(std::move(ratios));
}

}  // namespace ie
