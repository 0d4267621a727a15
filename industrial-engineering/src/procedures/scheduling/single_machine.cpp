// Single-machine sequencing: the shortest-processing-time order with its measures, and the
// Moore-Hodgson sequence with the least number of late jobs.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "procedures/common/finish.h"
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

namespace {

constexpr int64_t kMaxSequencedJobs = 500;

// [j + 1 for j in jobs].
PyResult numbers_of_jobs(const std::vector<PyValue>& jobs) {
  std::vector<PyValue> numbers;
  numbers.reserve(jobs.size());
  for (const PyValue& j : jobs) numbers.push_back(TRY(j + 1));
  return py_list_new(std::move(numbers));
}

}  // namespace

// The jobs by processing time, shortest first (ties to the lower job number).
ComputeResult ie_spt_sequence(PyValue processing_times, PyValue due_dates) {
  PyValue jobs = TRY(check_jobs(processing_times, due_dates, kMaxSequencedJobs));
  PyValue p = jobs.tuple().items[0], d = jobs.tuple().items[1];
  PyValue n = TRY(py_len(p));
  PyValue order = TRY(py_sorted_key(int_range(0, n.as_int(), 1), ascending_key(p), false));
  return finish(TRY(sequence_metrics(order, p, d)));
}

// Jobs are added in earliest-due-date order; whenever the job just added finishes after its due
// date (beyond rounding: finishing on the due date is on time), the longest job scheduled so far
// (ties to the lower job number) moves to the late set.
ComputeResult ie_moore_hodgson(PyValue processing_times, PyValue due_dates) {
  PyValue jobs = TRY(check_jobs(processing_times, due_dates, kMaxSequencedJobs));
  PyValue p = jobs.tuple().items[0], d = jobs.tuple().items[1];
  PyValue n = TRY(py_len(p));
  PyValue edd = TRY(py_sorted_key(int_range(0, n.as_int(), 1), ascending_key(d), false));
  std::vector<PyValue> scheduled, late;
  PyValue t = F(0.0);
  for (const PyValue& j : edd.list().items) {
    scheduled.push_back(j);
    t = TRY(t + TRY(py_getitem(p, j)));
    if (TRY(at_least(TRY(py_getitem(d, j)), t))) continue;
    PyValue k = scheduled[0];
    for (const PyValue& i : scheduled) {
      PyValue pi = TRY(py_getitem(p, i)), pk = TRY(py_getitem(p, k));
      bool longer = TRY(py_lt(pk, pi));
      if (!longer && py_eq(pi, pk)) longer = TRY(py_lt(i, k));
      if (longer) k = i;
    }
    scheduled.erase(std::find_if(scheduled.begin(), scheduled.end(),
                                 [&](const PyValue& x) { return py_eq(x, k); }));
    t = TRY(t - TRY(py_getitem(p, k)));
    late.push_back(std::move(k));
  }
  PyValue number_late = I(static_cast<int64_t>(late.size()));
  PyValue late_jobs = TRY(py_sorted(TRY(numbers_of_jobs(late)), false));
  PyValue on_time_jobs = TRY(numbers_of_jobs(scheduled));
  PyValue sequence = TRY(on_time_jobs + late_jobs);
  return finish(result_dict({{"number_late", number_late},
                             {"late_jobs", late_jobs},
                             {"on_time_jobs", on_time_jobs},
                             {"sequence", sequence}}));
}

}  // namespace ie
