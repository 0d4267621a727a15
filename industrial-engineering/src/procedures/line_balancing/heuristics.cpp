// Line balancing by two priority rules on the same station filler: the largest candidate rule
// (the longest task first) and the ranked positional weight method of Helgeson and Birnie (the
// task with the most work after it, its own time included, first).
#include <cmath>
#include <cstdint>
#include <initializer_list>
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
#include "py/convert.h"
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

// Times near the top of the float range (a cycle time near 1e308) have sums past it while every
// assignment, count and efficiency is what it is at any unit of time: the line is then balanced on
// its times scaled by a power of two (exactly), and the times among the outputs scaled back.
constexpr int kLargeTimeExponent = 512;

// The cycle time may be an int as typed; the task times are floats.
PyResultOf<int> time_scale_of(const Line& line) {
  const int e = std::ilogb(TRY(py_float(line.C)));
  return e > kLargeTimeExponent ? e + 1 : 0;
}

PyResultOf<Line> scaled_line(const Line& line, int k) {
  std::vector<PyValue> t;
  for (const PyValue& x : line.t.list().items) t.push_back(F(std::ldexp(TRY(py_float(x)), -k)));
  return Line{py_list_new(std::move(t)), F(std::ldexp(TRY(py_float(line.C)), -k)), line.preds};
}

PyStatus scale_times_back(PyValue& result, int k, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    PyValue v = TRY(py_getitem(result, S(key)));
    if (v.kind() == qz::Kind::List) {
      std::vector<PyValue> xs;
      for (const PyValue& x : v.list().items) xs.push_back(F(std::ldexp(TRY(py_float(x)), k)));
      v = py_list_new(std::move(xs));
    } else {
      v = F(std::ldexp(TRY(py_float(v)), k));
    }
    TRY(py_setitem(result, S(key), v));
  }
  return {};
}

}  // namespace

ComputeResult ie_largest_candidate_rule(PyValue task_times, PyValue precedence, PyValue cycle_time) {
  Line line = TRY(check_line(task_times, precedence, cycle_time));
  const int k = TRY(time_scale_of(line));
  if (k != 0) line = TRY(scaled_line(line, k));
  PyValue rank = TRY(ranks_by(line.t));
  PyValue result = TRY(assign_stations(line.t, line.preds, line.C, rank));
  if (k != 0) TRY(scale_times_back(result, k, {"station_times", "idle_time"}));
  return finish(std::move(result));
}

// RPW_i = t_i + the times of every task that must follow task i, directly or through others.
// The weights are sums, ranked by their rounded keys: weights equal in exact arithmetic (0.3 and
// 0.1 + 0.2) tie, and the lower task ranks first.
ComputeResult ie_ranked_positional_weight(PyValue task_times, PyValue precedence, PyValue cycle_time) {
  Line line = TRY(check_line(task_times, precedence, cycle_time));
  const int scale = TRY(time_scale_of(line));
  if (scale != 0) line = TRY(scaled_line(line, scale));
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
  if (scale != 0) TRY(scale_times_back(result, scale, {"station_times", "idle_time", "positional_weights"}));
  return finish(std::move(result));
}

}  // namespace ie
