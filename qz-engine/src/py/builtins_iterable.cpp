// The builtins that consume an iterable: sum, zip, min/max and set. Each takes its items as a
// snapshot (py_iter), so a failing step leaves its arguments as they were and drops what it built.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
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

// bool, int and float: the items the runtime adds without a call per item.
bool is_inline_number(const PyValue& v) {
  return v.is(Kind::Int) || v.is(Kind::Float) || v.is(Kind::Bool);
}
double inline_number_double(const PyValue& v) {
  if (v.is(Kind::Float)) return v.as_float();
  if (v.is(Kind::Int)) return static_cast<double>(v.as_int());  // nearest, ties to even
  return v.as_bool() ? 1.0 : 0.0;
}

// The sum s with its compensation c added once at the end. A zero compensation would lose the
// sign of a -0.0 sum; an infinite or NaN one would turn an overflowed sum into NaN.
double with_compensation(double s, double c) { return c != 0.0 && std::isfinite(c) ? s + c : s; }

// Neumaier's compensated sum of the items from i on, starting at s: the compensation is added
// once at the end. The two candidate corrections are both computed and one is kept, which gives
// the same bits as choosing first.
template <class ToDouble>
PyResult compensated_sum(std::span<const PyValue> items, size_t i, double s, ToDouble to_double) {
  double c = 0.0;
  for (; i < items.size(); ++i) {
    double x = TRY(to_double(items[i]));
    double t = s + x;
    double if_s_larger = (s - t) + x;
    double if_x_larger = (x - t) + s;
    c += std::fabs(s) >= std::fabs(x) ? if_s_larger : if_x_larger;
    s = t;
  }
  return PyValue::from_float(with_compensation(s, c));
}

// Two doubles side by side: one instruction does the same operation on both (SSE2 on x86-64).
typedef double TwoDoubles __attribute__((vector_size(16)));

// Adds x to s, and the rounding error of that add to c, by Knuth's TwoSum.
void two_sum_step(double& s, double& c, double x) {
  const double t = s + x;
  const double x_part = t - s;       // the part of x that reached t
  const double s_part = t - x_part;  // the part of s that reached t
  c += (s - s_part) + (x - x_part);
  s = t;
}

// compensated_sum of items that are all floats, shaped for speed; nullopt at the first item that
// is not a float, and in the one case below where the caller must take compensated_sum instead.
//
// The running sum s is a chain of dependent adds, so an item cannot cost less than one add's
// latency (two cycles on current x86 cores, which issue at most two adds a cycle). Everything
// else is kept off that chain and free of branches on the data, and uses few add slots:
// - the kind test is a branch taken at most once (it leaves the loop), so it never mispredicts
//   on a list of floats;
// - the rounding error of each add is found with TwoSum, without a comparison. compensated_sum
//   picks one of two Fast2Sum forms by |s| >= |x|, a branch that mispredicts on sums whose
//   terms are about as large as the sum, at some fifteen cycles each. When s, x and t = s + x
//   are finite both forms give the exact error s + x - t, so c takes the same values in the
//   same order and ends with the same bits. Once s or t is not finite, both errors are not
//   finite either, c stays so and is not added: the result is s in both.
// - TwoSum's own subtractions can overflow where t does not (x = -1.8e308 after s = 4e307),
//   which leaves c not finite where Fast2Sum's is finite: a finite s with a c that is not finite
//   comes only from that, and the caller then redoes the sum with compensated_sum.
// - two items are taken a step: their sums are added one after the other on the chain, then
//   the TwoSum errors of both adds are found by the same five instructions on pairs, which
//   leaves add slots for the chain (one item at a time, TwoSum's five adds, the running add and
//   the compensation's add fill the two add units for 3.5 cycles an item).
std::optional<double> float_items_sum(std::span<const PyValue> items, double s) {
  const PyValue* item = items.data();
  const PyValue* const end = item + items.size();
  double c = 0.0;
  if (items.size() % 2 == 1) {
    if (!item->is(Kind::Float)) return std::nullopt;
    two_sum_step(s, c, item->as_float());
    ++item;
  }
  for (; item != end; item += 2) {
    if (!item[0].is(Kind::Float) || !item[1].is(Kind::Float)) [[unlikely]] return std::nullopt;
    const double x0 = item[0].as_float(), x1 = item[1].as_float();
    const double t0 = s + x0, t1 = t0 + x1;
    // two_sum_step's lines for (s, x0) -> t0 and (t0, x1) -> t1 at once.
    const TwoDoubles before = {s, t0}, x = {x0, x1}, t = {t0, t1};
    const TwoDoubles x_part = t - before, before_part = t - x_part;
    const TwoDoubles err = (before - before_part) + (x - x_part);
    c += err[0];
    c += err[1];
    s = t1;
  }
  if (std::isfinite(s) && !std::isfinite(c)) return std::nullopt;
  return with_compensation(s, c);
}

// The exact phase over a run of ints and bools added to an int total, without a call per item:
// each item counts its unit of work as + does. It stops at the first other item, at a sum that
// leaves 64 bits, or where the work limit would be passed; py_add then takes the item.
size_t add_small_ints(std::span<const PyValue> items, size_t i, int64_t& total) {
  size_t run = i;
  while (run < items.size() && (items[run].is(Kind::Int) || items[run].is(Kind::Bool))) ++run;
  const uint64_t allowed = work_count <= work_limit ? work_limit - work_count : 0;
  if (run - i > allowed) run = i + static_cast<size_t>(allowed);
  int64_t acc = total;
  size_t j = i;
  for (; j < run; ++j) {
    const int64_t x = items[j].is(Kind::Int) ? items[j].as_int() : int64_t{items[j].as_bool()};
    int64_t next;
    if (__builtin_add_overflow(acc, x, &next)) break;
    acc = next;
  }
  work_count += j - i;
  total = acc;
  return j;
}

PyResult sum_items(std::span<const PyValue> items, PyValue start, size_t i = 0);

PyResult sum_inline_numbers(std::span<const PyValue> items, PyValue total) {
  size_t i = 0;
  if (total.is(Kind::Int)) {
    int64_t acc = total.as_int();
    i = add_small_ints(items, 0, acc);
    total = PyValue::from_int(acc);
    // An item the run stopped at (a float, an overflow, the work limit) continues the general way.
    if (i < items.size() && !items[i].is(Kind::Float)) return sum_items(items, std::move(total), i);
  }
  if (i == items.size()) return total;
  auto to_double = [](const PyValue& v) -> PyResultOf<double> { return inline_number_double(v); };
  return compensated_sum(items, i, inline_number_double(total), to_double);
}

PyResult sum_items(std::span<const PyValue> items, PyValue start, size_t i) {
  PyValue total = std::move(start);

  // Exact phase: a bool total does not qualify, so sum(xs, True) goes straight to doubles.
  while (i < items.size() && is_exact_int(total) && is_int_like(items[i])) {
    total = TRY(py_add(total, items[i]));
    ++i;
  }
  if (i == items.size()) return total;

  bool all_float_able = is_float_able(total);
  for (size_t j = i; all_float_able && j < items.size(); ++j)
    all_float_able = is_float_able(items[j]);
  if (all_float_able) return compensated_sum(items, i, TRY(py_float(total)),
                                             [](const PyValue& v) { return py_float(v); });

  // Fractions, complex numbers, strs, lists, ...: Python's + one item at a time.
  for (; i < items.size(); ++i) total = TRY(py_add(total, items[i]));
  return total;
}

}  // namespace

// sum follows CPython 3.12's builtin_sum_impl: integers are added exactly first; once a float-able
// item that is not an integer is met, and everything left is float-able, the rest is added in
// doubles with Neumaier's compensation (Neumaier 1974, "Rundungsfehleranalyse einiger Verfahren
// zur Summation endlicher Summen"), the compensation being added once at the end.
PyResult py_sum(const PyValue& iterable, PyValue start) {
  // A list or tuple of bools, ints and floats is read in place: nothing is called per item.
  if (iterable.is(Kind::List) || iterable.is(Kind::Tuple)) {
    const bool is_list = iterable.is(Kind::List);
    std::optional<ReadBorrow> borrow;
    if (is_list) borrow.emplace(iterable.list().borrow);
    const std::vector<PyValue>& items = is_list ? iterable.list().items : iterable.tuple().items;
    if (is_inline_number(start)) {
      if (!items.empty())
        if (std::optional<double> s = float_items_sum(items, inline_number_double(start)))
          return PyValue::from_float(*s);
      if (std::all_of(items.begin(), items.end(), is_inline_number))
        return sum_inline_numbers(items, std::move(start));
    }
  }
  std::vector<PyValue> items = TRY(py_iter(iterable));
  return sum_items(items, std::move(start));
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
