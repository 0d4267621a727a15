// The builtins that consume an iterable: sum, zip, min/max and set. Each takes its items as a
// snapshot (py_iter), so a failing step leaves its arguments as they were and drops what it built.
#include <cmath>
#include <utility>
#include <vector>

#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/iter.h"

namespace qz {

namespace {

bool is_exact_int(const PyValue& v) { return v.is(Kind::Int) || v.is(Kind::BigInt); }
bool is_int_like(const PyValue& v) { return v.is(Kind::Bool) || is_exact_int(v); }
// The kinds the compensated double phase accepts.
bool is_float_able(const PyValue& v) {
  return is_int_like(v) || v.is(Kind::Float) || v.is(Kind::Mpf);
}

}  // namespace

// sum follows CPython 3.12's builtin_sum_impl: integers are added exactly first; once a float-able
// item that is not an integer is met, and everything left is float-able, the rest is added in
// doubles with Neumaier's compensation (Neumaier 1974, "Rundungsfehleranalyse einiger Verfahren
// zur Summation endlicher Summen"), the compensation being added once at the end.
PyResult py_sum(const PyValue& iterable, PyValue start) {
  std::vector<PyValue> items = TRY(py_iter(iterable));
  PyValue total = std::move(start);
  size_t i = 0;

  // Exact phase: a bool total does not qualify, so sum(xs, True) goes straight to doubles.
  while (i < items.size() && is_exact_int(total) && is_int_like(items[i])) {
    total = TRY(py_add(total, items[i]));
    ++i;
  }
  if (i == items.size()) return total;

  bool all_float_able = is_float_able(total);
  for (size_t j = i; all_float_able && j < items.size(); ++j)
    all_float_able = is_float_able(items[j]);

  if (all_float_able) {
    double s = TRY(py_float(total));
    double c = 0.0;
    for (; i < items.size(); ++i) {
      double x = TRY(py_float(items[i]));
      double t = s + x;
      if (std::fabs(s) >= std::fabs(x)) c += (s - t) + x;
      else c += (x - t) + s;
      s = t;
    }
    // A zero compensation would lose the sign of a -0.0 sum; an infinite or NaN one would turn
    // an overflowed sum into NaN.
    if (c != 0.0 && std::isfinite(c)) s += c;
    return PyValue::from_float(s);
  }

  // Fractions, complex numbers, strs, lists, ...: Python's + one item at a time.
  for (; i < items.size(); ++i) total = TRY(py_add(total, items[i]));
  return total;
}

PyResult py_zip(const PyValue& a, const PyValue& b) {
  std::vector<PyValue> xs = TRY(py_iter(a));
  std::vector<PyValue> ys = TRY(py_iter(b));
  size_t n = std::min(xs.size(), ys.size());
  std::vector<PyValue> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back(py_tuple_new({std::move(xs[i]), std::move(ys[i])}));
  return py_list_new(std::move(out));
}

PyResult py_min_max(std::span<const PyValue> args, bool want_max) {
  std::vector<PyValue> candidates;
  if (args.size() == 1) candidates = TRY(py_iter(args[0]));
  else candidates.assign(args.begin(), args.end());
  // Python's message names min() for max() too.
  if (candidates.empty()) return PyError::value("min() arg is an empty sequence");

  size_t best = 0;
  for (size_t i = 1; i < candidates.size(); ++i) {
    // The first of equal candidates wins: a later one replaces the best only when strictly
    // better, which with a NaN also keeps the earlier value.
    bool better = want_max ? TRY(py_lt(candidates[best], candidates[i]))
                           : TRY(py_lt(candidates[i], candidates[best]));
    if (better) best = i;
  }
  return std::move(candidates[best]);
}

PyResult py_set(const PyValue& iterable) {
  std::vector<PyValue> items = TRY(py_iter(iterable));
  std::vector<PyValue> distinct;
  distinct.reserve(items.size());
  for (PyValue& x : items) {
    bool seen = false;
    for (const PyValue& y : distinct)
      if (py_eq(y, x)) { seen = true; break; }
    if (!seen) distinct.push_back(std::move(x));
  }
  return py_set_from_distinct(std::move(distinct));
}

}  // namespace qz
