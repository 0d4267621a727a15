// Sequencing against due dates: the earliest-due-date order, and the order of a dispatching rule
// chosen by the user (first come first served, shortest or longest processing time, earliest due
// date, smallest critical ratio).
#include <cstdint>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/scheduling/scheduling.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/sort.h"

namespace ie {

using namespace qz;

namespace {

constexpr int64_t kMaxJobs = 500;

}  // namespace

ComputeResult ie_edd_sequence(PyValue processing_times, PyValue due_dates) {
  PyValue jobs = TRY(check_jobs(processing_times, due_dates, kMaxJobs));
  PyValue p = jobs.tuple().items[0], d = jobs.tuple().items[1];
  PyValue n = TRY(py_len(p));
  PyValue order = TRY(py_sorted_key(int_range(0, n.as_int(), 1), ascending_key(d), false));
  return finish(TRY(sequence_metrics(order, p, d)));
}

ComputeResult ie_dispatching_rule(PyValue processing_times, PyValue due_dates, PyValue rule) {
  PyValue jobs = TRY(check_jobs(processing_times, due_dates, kMaxJobs));
  PyValue p = jobs.tuple().items[0], d = jobs.tuple().items[1];
  TRY(require(TRY(py_in(dispatch_rules(), rule)), "rule is one of fcfs, spt, lpt, edd, cr"));
  PyValue n = TRY(py_len(p));
  PyValue jobs_in_given_order = int_range(0, n.as_int(), 1);
  PyValue order;
  if (py_eq(rule, S("fcfs"))) order = jobs_in_given_order;
  else if (py_eq(rule, S("spt"))) order = TRY(py_sorted_key(jobs_in_given_order, ascending_key(p), false));
  else if (py_eq(rule, S("lpt"))) order = TRY(py_sorted_key(jobs_in_given_order, descending_key(p), false));
  else if (py_eq(rule, S("edd"))) order = TRY(py_sorted_key(jobs_in_given_order, ascending_key(d), false));
  else {
    // Ratios equal in exact arithmetic (3/1 and 0.3/0.1) tie, and the lower job goes first.
    PyValue ratios = TRY(rounded_sort_keys(TRY(critical_ratios(d, p))));
    order = TRY(py_sorted_key(jobs_in_given_order, ascending_key(ratios), false));
  }
  return finish(TRY(sequence_metrics(order, p, d)));
}

}  // namespace ie
