// The precedence reader of line balancing: rows [a, b] ("task a before task b"), none at all for
// tasks free of each other, to one list of direct predecessors per task, refusing rows that do not
// name two different tasks and relations that contain a cycle.
#include <optional>
#include <utility>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/line_balancing/line_balancing.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

namespace {

// Every pair of the 300 tasks a line takes, named once: 300 * 299 / 2 rows hold any relation
// without a cycle. A repeated row counts once, but it still has to be read.
constexpr int64_t kMaxPrecedenceRows = 44850;

// 1 <= a <= n, the right comparison only when the left one holds.
PyResultOf<bool> names_task(const PyValue& a, const PyValue& n) {
  if (!TRY(py_le(I(1), a))) return false;
  return py_le(a, n);
}

}  // namespace

PyResult parse_precedence(const PyValue& n, const PyValue& rows) {
  TRY(check_row_count("precedence", rows, kMaxPrecedenceRows));
  // A line whose tasks have no precedence relations is a line to balance: an empty list gives
  // every task no predecessors (the matrix checks need a first row to measure).
  const bool no_rows = (rows.is(Kind::List) || rows.is(Kind::Tuple)) && TRY(py_len(rows)).as_int() == 0;
  PyValue m = no_rows ? py_list_new({}) : TRY(check_matrix("precedence", rows, 1, 2, 1, std::nullopt));
  const size_t tasks = static_cast<size_t>(n.as_int());
  std::vector<std::vector<PyValue>> preds(tasks);
  // named[q * tasks + p]: row [p + 1, q + 1] was read already; a repeated row adds nothing.
  std::vector<bool> named(tasks * tasks, false);
  for (const PyValue& row : m.list().items) {
    const PyValue& a = row.list().items[0];
    const PyValue& b = row.list().items[1];
    // Tested in this order: a whole, b whole, a in range, b in range, a != b.
    bool ok = py_eq(a, TRY(py_int(a)));
    if (ok) ok = py_eq(b, TRY(py_int(b)));
    if (ok) ok = TRY(names_task(a, n));
    if (ok) ok = TRY(names_task(b, n));
    if (ok) ok = !py_eq(a, b);
    TRY(require(ok, "each precedence row [a, b] names two different task numbers (a before b)"));
    PyValue p = TRY(TRY(py_int(a)) - 1);
    PyValue q = TRY(TRY(py_int(b)) - 1);
    const size_t pi = static_cast<size_t>(p.as_int()), qi = static_cast<size_t>(q.as_int());
    if (named[qi * tasks + pi]) continue;
    named[qi * tasks + pi] = true;
    preds[qi].push_back(std::move(p));
  }

  // Layered elimination: each pass places every task whose predecessors are all placed; a pass
  // that places none has found a cycle.
  size_t remaining = tasks;
  std::vector<bool> done(tasks, false);
  while (remaining != 0) {
    std::vector<size_t> ready;
    for (size_t i = 0; i < tasks; ++i) {
      if (done[i]) continue;
      bool all_placed = true;
      for (const PyValue& p : preds[i]) all_placed = all_placed && done[static_cast<size_t>(p.as_int())];
      if (all_placed) ready.push_back(i);
    }
    TRY(require(0 < ready.size(), "the precedence relations contain a cycle"));
    for (size_t i : ready) {
      done[i] = true;
      --remaining;
    }
  }

  std::vector<PyValue> lists;
  lists.reserve(tasks);
  for (std::vector<PyValue>& p : preds) lists.push_back(py_list_new(std::move(p)));
  return py_list_new(std::move(lists));
}

}  // namespace ie
