// Line balancing by two priority rules on the same station filler: the largest candidate rule
// (the longest task first) and the ranked positional weight method of Helgeson and Birnie (the
// task with the most work after it, its own time included, first).
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/line_balancing/line_balancing.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/sort.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

// What both heuristics check first: the task times, the cycle time, that every task fits an
// empty station, and the precedence relations.
struct Line {
  PyValue t, C, preds;
};

PyResultOf<Line> check_line(const PyValue& task_times, const PyValue& precedence, const PyValue& cycle_time) {
  PyValue t = TRY(check_vector("task_times", task_times, 2, 300, true, false));
  PyValue C = TRY(check_positive("cycle_time", cycle_time));
  PyValue longest = TRY(py_min_max(std::span<const PyValue>(&t, 1), true));
  TRY(require(TRY(py_le(longest, TRY(C * (1 + F(1e-12))))), "every task must fit within the cycle time"));
  PyValue n = TRY(py_len(t));
  PyValue preds = TRY(parse_precedence(n, precedence));
  return Line{std::move(t), std::move(C), std::move(preds)};
}

// The priorities of the station filler from the tasks' keys: the task with the largest key gets
// n, the next n - 1, ..., equal keys in increasing task number.
PyResult ranks_by(const PyValue& keys) {
  const int64_t n = static_cast<int64_t>(keys.list().items.size());
  PyValue order = TRY(py_sorted_key(int_range(0, n, 1), descending_key(keys), false));
  std::vector<PyValue> rank(static_cast<size_t>(n), I(0));
  for (int64_t p = 0; p < n; ++p)
    rank[static_cast<size_t>(order.list().items[static_cast<size_t>(p)].as_int())] = TRY(n - I(p));
  return py_list_new(std::move(rank));
}

}  // namespace

ComputeResult ie_largest_candidate_rule(PyValue task_times, PyValue precedence, PyValue cycle_time) {
  Line line = TRY(check_line(task_times, precedence, cycle_time));
  PyValue rank = TRY(ranks_by(line.t));
  return finish(TRY(assign_stations(line.t, line.preds, line.C, rank)));
}

// RPW_i = t_i + the times of every task that must follow task i, directly or through others.
// The weights are sums, ranked by their rounded keys: weights equal in exact arithmetic (0.3 and
// 0.1 + 0.2) tie, and the lower task ranks first.
ComputeResult ie_ranked_positional_weight(PyValue task_times, PyValue precedence, PyValue cycle_time) {
  Line line = TRY(check_line(task_times, precedence, cycle_time));
  const std::vector<PyValue>& t = line.t.list().items;
  const size_t n = t.size();
  std::vector<std::vector<size_t>> successors(n);
  for (size_t j = 0; j < n; ++j)
    for (const PyValue& p : line.preds.list().items[j].list().items)
      successors[static_cast<size_t>(p.as_int())].push_back(j);

  std::vector<PyValue> weights;
  weights.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    // Depth-first walk; the followers' times are summed in the order they were first reached.
    std::vector<bool> seen(n, false);
    std::vector<PyValue> followers;
    std::vector<size_t> stack = {i};
    while (!stack.empty()) {
      size_t k = stack.back();
      stack.pop_back();
      for (size_t s : successors[k]) {
        if (seen[s]) continue;
        seen[s] = true;
        followers.push_back(t[s]);
        stack.push_back(s);
      }
    }
    weights.push_back(TRY(t[i] + py_sum(py_list_new(std::move(followers)))));
  }
  PyValue positional_weights = py_list_new(std::move(weights));
  PyValue rank = TRY(ranks_by(TRY(rounded_sort_keys(positional_weights))));
  PyValue result = TRY(assign_stations(line.t, line.preds, line.C, rank));
  TRY(py_setitem(result, output_key("positional_weights"), positional_weights));
  return finish(std::move(result));
}

}  // namespace ie
