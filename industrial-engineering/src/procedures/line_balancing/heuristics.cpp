// Line balancing by two priority rules on the same station filler: the largest candidate rule
// (the longest task first) and the ranked positional weight method of Helgeson and Birnie (the
// task with the most work after it, its own time included, first).
#include <cmath>
#include <cstdint>
#include <span>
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
// its times scaled by a power of two (exactly), and the times among the outputs stated again on
// the times as given (restate_times).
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

}  // namespace

ComputeResult ie_largest_candidate_rule(PyValue task_times, PyValue precedence, PyValue cycle_time) {
  const Line given = TRY(check_line(task_times, precedence, cycle_time));
  const int k = TRY(time_scale_of(given));
  const Line line = k != 0 ? TRY(scaled_line(given, k)) : given;
  PyValue rank = TRY(ranks_by(line.t));
  PyValue result = TRY(assign_stations(line.t, line.preds, line.C, rank));
  if (k != 0) TRY(restate_times(result, given.t, given.C));
  return finish(std::move(result));
}

// RPW_i = t_i + the times of every task that must follow task i, directly or through others.
// The weights are sums, ranked by their rounded keys: weights equal in exact arithmetic (0.3 and
// 0.1 + 0.2) tie, and the lower task ranks first.
ComputeResult ie_ranked_positional_weight(PyValue task_times, PyValue precedence, PyValue cycle_time) {
  const Line given = TRY(check_line(task_times, precedence, cycle_time));
  const int scale = TRY(time_scale_of(given));
  const Line line = scale != 0 ? TRY(scaled_line(given, scale)) : given;
  const std::vector<PyValue>& t = given.t.list().items;
  const size_t n = t.size();
  std::vector<std::vector<size_t>> successors(n);
  for (size_t j = 0; j < n; ++j)
    for (const PyValue& p : line.preds.list().items[j].list().items)
      successors[static_cast<size_t>(p.as_int())].push_back(j);

  // Each weight is the exact sum of its times rounded once, on the times as given: a task of
  // 1e-300 keeps its weight beside one of 1e300. Weights past the float range are ranked in the
  // scaled unit (the answer then does not fit).
  std::vector<PyValue> weights, scaled_weights;
  weights.reserve(n);
  scaled_weights.reserve(n);
  bool finite = true;
  for (size_t i = 0; i < n; ++i) {
    // Depth-first walk from task i over everything that must follow it.
    std::vector<bool> seen(n, false);
    std::vector<double> times = {TRY(py_float(t[i]))};
    std::vector<size_t> stack = {i};
    while (!stack.empty()) {
      size_t k = stack.back();
      stack.pop_back();
      for (size_t s : successors[k]) {
        if (seen[s]) continue;
        seen[s] = true;
        times.push_back(TRY(py_float(t[s])));
        stack.push_back(s);
      }
    }
    const ScaledSum sum = exact_sum_apart(times);
    weights.push_back(F(std::ldexp(sum.mantissa, sum.exponent)));
    scaled_weights.push_back(F(std::ldexp(sum.mantissa, sum.exponent - scale)));
    finite = finite && std::isfinite(weights.back().as_float());
  }
  PyValue positional_weights = py_list_new(std::move(weights));
  PyValue keys = finite ? positional_weights : py_list_new(std::move(scaled_weights));
  PyValue rank = TRY(ranks_by(TRY(rounded_sort_keys(keys))));
  PyValue result = TRY(assign_stations(line.t, line.preds, line.C, rank));
  TRY(py_setitem(result, output_key("positional_weights"), positional_weights));
  if (scale != 0) TRY(restate_times(result, given.t, given.C));
  return finish(std::move(result));
}

}  // namespace ie
