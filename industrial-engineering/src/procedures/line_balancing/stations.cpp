// The station filler of line balancing: stations are opened one after another, and each takes,
// for as long as one fits, the eligible task of highest priority (not yet assigned, predecessors
// assigned, time fitting under the cycle time). A task that does not fit does not block a
// lower-priority one that does.
#include <utility>
#include <vector>

#include "procedures/common/exact_sum.h"
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/line_balancing/line_balancing.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

PyResult assign_stations(const PyValue& task_times, const PyValue& preds, const PyValue& cycle_time,
                         const PyValue& priority) {
  const std::vector<PyValue>& t = task_times.list().items;
  const std::vector<PyValue>& pred = preds.list().items;
  const size_t n = t.size();
  std::vector<PyValue> assignment(n, I(0));
  std::vector<PyValue> station_times;
  std::vector<bool> assigned(n, false);
  size_t count = 0;
  while (count < n) {
    station_times.push_back(F(0.0));
    PyValue s = I(static_cast<int64_t>(station_times.size()));
    for (;;) {
      int64_t best = -1;
      for (size_t j = 0; j < n; ++j) {
        if (assigned[j]) continue;
        if (TRY(py_lt(TRY(cycle_time * (1 + F(1e-12))), TRY(station_times.back() + t[j])))) continue;
        bool ready = true;
        for (const PyValue& p : pred[j].list().items)
          ready = ready && assigned[static_cast<size_t>(p.as_int())];
        if (!ready) continue;
        if (best < 0 || TRY(py_lt(TRY(py_getitem(priority, I(best))),
                                  TRY(py_getitem(priority, I(static_cast<int64_t>(j)))))))
          best = static_cast<int64_t>(j);
      }
      if (best < 0) {
        TRY(require(TRY(py_lt(I(0), station_times.back())), "a task does not fit in the cycle time"));
        break;
      }
      const size_t b = static_cast<size_t>(best);
      assigned[b] = true;
      assignment[b] = s;
      station_times.back() = TRY(py_iadd(station_times.back(), t[b]));
      ++count;
    }
  }
  PyValue N = I(static_cast<int64_t>(station_times.size()));
  PyValue total = TRY(py_sum(task_times));
  // Every fallible value is taken before the dict is built: a failure half-way through a braced
  // list would skip the destructors of the items already made.
  PyValue efficiency = TRY(total / (N * cycle_time));
  PyValue idle_time = TRY(idle_time_of(N, cycle_time, task_times));
  PyValue minimum_stations = TRY(count_needed(TRY(total / cycle_time)));
  return result_dict({{"stations", N},
                      {"assignment", py_list_new(std::move(assignment))},
                      {"station_times", py_list_new(std::move(station_times))},
                      {"efficiency", efficiency},
                      {"idle_time", idle_time},
                      {"minimum_stations", minimum_stations}});
}

PyResult idle_time_of(const PyValue& N, const PyValue& cycle_time, const PyValue& task_times) {
  // 0.0 for stations filled exactly up to rounding; otherwise N C - sum t for the decimals typed, as
  // the line's efficiency measures take it. A sum or N C past the float range is not a difference
  // within rounding: the exact one decides.
  PyValue total = TRY(py_sum(task_times));
  PyValue idle_time = TRY(difference_beyond_rounding(TRY(N * cycle_time), total));
  if (!py_eq(idle_time, I(0))) idle_time = TRY(exact_idle(N, cycle_time, task_times)).idle_time;
  return idle_time;
}

qz::PyStatus restate_times(PyValue& balance, const PyValue& task_times, const PyValue& cycle_time) {
  const std::vector<PyValue>& t = task_times.list().items;
  PyValue N = TRY(py_getitem(balance, S("stations")));
  PyValue assignment = TRY(py_getitem(balance, S("assignment")));
  std::vector<std::vector<double>> tasks_of(static_cast<size_t>(N.as_int()));
  for (size_t j = 0; j < t.size(); ++j)
    tasks_of[static_cast<size_t>(assignment.list().items[j].as_int() - 1)].push_back(TRY(py_float(t[j])));
  std::vector<PyValue> station_times;
  station_times.reserve(tasks_of.size());
  for (const std::vector<double>& times : tasks_of) station_times.push_back(F(exact_sum(times)));
  TRY(py_setitem(balance, S("station_times"), py_list_new(std::move(station_times))));
  TRY(py_setitem(balance, S("idle_time"), TRY(idle_time_of(N, cycle_time, task_times))));
  return {};
}

}  // namespace ie
