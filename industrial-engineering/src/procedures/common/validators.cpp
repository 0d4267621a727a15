// Every test is a runtime operation (< and <= count against the work limit; ==, truth tests,
// len, float() and int() do not), and every refusal goes through `require`.
#include "procedures/common/validators.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "procedures/common/finish.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/iter.h"
#include "py/work_limit.h"

namespace ie {

namespace {

using qz::Kind;

PyValue int_value(int64_t i) { return PyValue::from_int(i); }

// An int or a float; a bool is not a number here.
bool is_number(const PyValue& x) { return x.is(Kind::Int) || x.is(Kind::BigInt) || x.is(Kind::Float); }
bool is_sequence(const PyValue& x) { return x.is(Kind::List) || x.is(Kind::Tuple); }

// math.isfinite of an int or a float: an int too large for a float fails with Overflow, as the
// conversion inside isfinite does.
qz::PyResultOf<bool> number_is_finite(const PyValue& x) {
  if (x.is(Kind::Float)) return std::isfinite(x.as_float());
  if (x.is(Kind::Int)) return true;
  return std::isfinite(TRY(qz::py_float(x)));
}

// format(x, "g"): six significant digits, trailing zeros dropped (0.5, 1, 0, 10).
std::string format_g(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

// A bound in a refusal text: an int in decimal digits, a fraction bound as format(x, "g").
struct GBound {
  double x;
};
void append_part(std::string& m, std::string_view s) { m += s; }
void append_part(std::string& m, int64_t i) { m += std::to_string(i); }
void append_part(std::string& m, std::optional<int64_t> i) {
  if (i) m += std::to_string(*i);
}
void append_part(std::string& m, GBound g) { m += format_g(g.x); }
// A count and its noun, singular for one: "1 value", "2 values".
struct Count {
  int64_t n;
  std::string_view one, many;
};
void append_part(std::string& m, Count c) {
  m += std::to_string(c.n);
  m += ' ';
  m += c.n == 1 ? c.one : c.many;
}

// The refusal of a failed test: require(false, text), with the text composed from its parts only
// here, out of the way: validation runs on every solve, and the refusal is the rare path.
template <class... Parts>
[[gnu::cold, gnu::noinline]] qz::PyError refusal(const Parts&... parts) {
  std::string message;
  (append_part(message, parts), ...);
  return require(false, message).error();
}

// The items of a list or tuple, borrowed for reading.
const std::vector<PyValue>& items_of(const PyValue& x) {
  return x.is(Kind::List) ? x.list().items : x.tuple().items;
}

}  // namespace

PyResult check_finite(std::string_view name, const PyValue& x) {
  // A float, the usual argument, is tested directly and is its own float().
  if (x.is(Kind::Float)) {
    if (!std::isfinite(x.as_float())) return refusal(name, " must be a finite number");
    return x;
  }
  bool ok = is_number(x) && TRY(number_is_finite(x));
  if (!ok) return refusal(name, " must be a finite number");
  return qz::py_float_builtin(x);
}

PyResult check_positive(std::string_view name, const PyValue& x) {
  // A float, the usual argument: check_finite's test and then 0 < x on the double, counting the
  // comparison's unit of work as the operator does.
  if (x.is(Kind::Float)) {
    if (!std::isfinite(x.as_float())) return refusal(name, " must be a finite number");
    TRY(qz::check_work_limit());
    if (!(0.0 < x.as_float())) return refusal(name, " must be positive");
    return x;
  }
  PyValue v = TRY(check_finite(name, x));
  if (!TRY(qz::py_lt(int_value(0), v))) return refusal(name, " must be positive");
  return v;
}

PyResult check_nonnegative(std::string_view name, const PyValue& x) {
  PyValue v = TRY(check_finite(name, x));
  if (!TRY(qz::py_le(int_value(0), v))) return refusal(name, " must not be negative");
  return v;
}

PyResult check_fraction(std::string_view name, const PyValue& x, double lo, double hi, Ends ends) {
  PyValue v = TRY(check_finite(name, x));
  const PyValue low = PyValue::from_float(lo), high = PyValue::from_float(hi);
  bool ok = TRY(ends == Ends::lower ? qz::py_le(low, v) : qz::py_lt(low, v));
  if (ok) ok = TRY(ends == Ends::upper ? qz::py_le(v, high) : qz::py_lt(v, high));
  if (!ok) {
    switch (ends) {
      case Ends::neither:
        return refusal(name, " must lie strictly between ", GBound{lo}, " and ", GBound{hi}, " (write 95% or 0.95)");
      case Ends::upper:
        return refusal(name, " must be greater than ", GBound{lo}, " and at most ", GBound{hi}, " (write 95% or 0.95)");
      case Ends::lower:
        return refusal(name, " must be at least ", GBound{lo}, " and below ", GBound{hi}, " (write 95% or 0.95)");
    }
  }
  return v;
}

PyResult check_whole(std::string_view name, const PyValue& x, int64_t lo,
                     std::optional<int64_t> hi) {
  bool ok = is_number(x) && TRY(number_is_finite(x));
  if (ok) {
    PyValue as_float = TRY(qz::py_float_builtin(x));
    PyValue as_int = TRY(qz::py_int(x));
    ok = qz::py_eq(as_float, as_int);
  }
  if (!ok) return refusal(name, " must be a whole number");
  PyValue v = TRY(qz::py_int(x));
  if (!TRY(qz::py_le(int_value(lo), v))) return refusal(name, " must be at least ", lo);
  bool below = !hi.has_value();
  if (!below) below = TRY(qz::py_le(v, int_value(*hi)));
  if (!below) return refusal(name, " must be at most ", hi);
  return v;
}

PyResult check_vector(std::string_view name, const PyValue& x, int64_t min_len,
                      std::optional<int64_t> max_len, bool positive, bool nonnegative) {
  bool ok = is_sequence(x);
  PyValue n;
  if (ok) {
    n = TRY(qz::py_len(x));
    ok = TRY(qz::py_le(int_value(min_len), n));
  }
  if (!ok) return refusal(name, " needs at least ", Count{min_len, "value", "values"});
  ok = !max_len.has_value();
  if (!ok) ok = TRY(qz::py_le(n, int_value(*max_len)));
  if (!ok) return refusal(name, " takes at most ", Count{*max_len, "value", "values"});
  std::vector<PyValue> out;
  out.reserve(items_of(x).size());
  qz::PyIter it = TRY(qz::py_iter_new(x));
  while (std::optional<PyValue> v = qz::py_iter_next(it)) out.push_back(TRY(check_finite(name, *v)));
  for (const PyValue& v : out) {
    if (positive && !TRY(qz::py_lt(int_value(0), v)))
      return refusal("every value of ", name, " must be positive");
    if (nonnegative && !TRY(qz::py_le(int_value(0), v)))
      return refusal("no value of ", name, " may be negative");
  }
  return qz::py_list_new(std::move(out));
}

PyResult check_fractions(std::string_view name, const PyValue& x) {
  PyValue v = TRY(check_vector(name, x, 1, 500, false, false));
  for (const PyValue& item : v.list().items) {
    bool ok = TRY(qz::py_le(int_value(0), item));
    if (ok) ok = TRY(qz::py_le(item, int_value(1)));
    if (!ok) return refusal("every value of ", name, " must lie between 0 and 1");
  }
  return v;
}

PyStatus check_row_count(std::string_view name, const PyValue& x, int64_t max_rows) {
  if (is_sequence(x) && items_of(x).size() > static_cast<size_t>(max_rows))
    return refusal(name, " takes at most ", Count{max_rows, "row", "rows"});
  return {};
}

PyResult check_matrix(std::string_view name, const PyValue& x, int64_t min_rows,
                      std::optional<int64_t> cols, int64_t min_cols,
                      std::optional<int64_t> max_cols) {
  bool ok = is_sequence(x);
  if (ok) ok = TRY(qz::py_le(int_value(min_rows), TRY(qz::py_len(x))));
  if (!ok) return refusal(name, " needs at least ", Count{min_rows, "row", "rows"});
  std::vector<PyValue> rows;
  qz::PyIter it = TRY(qz::py_iter_new(x));
  while (std::optional<PyValue> row = qz::py_iter_next(it)) {
    if (!is_sequence(*row)) return refusal(name, " must be a matrix (a list of rows)");
    std::vector<PyValue> r;
    qz::PyIter cells = TRY(qz::py_iter_new(*row));
    while (std::optional<PyValue> v = qz::py_iter_next(cells)) r.push_back(TRY(check_finite(name, *v)));
    rows.push_back(qz::py_list_new(std::move(r)));
  }
  if (rows.empty()) return qz::PyError::index_error(0);  // rows[0] of no rows (min_rows 0 only)
  PyValue width = TRY(qz::py_len(rows[0]));
  for (const PyValue& r : rows) {
    if (!qz::py_eq(TRY(qz::py_len(r)), width))
      return refusal(name, " must be rectangular (rows of equal length)");
  }
  ok = !cols.has_value();
  if (!ok) ok = qz::py_eq(width, int_value(*cols));
  if (!ok) return refusal(name, " must have ", Count{*cols, "column", "columns"});
  // The refusal says the bound that the width passes and the width given.
  const int64_t given = TRY(qz::py_to_i64(width));
  if (!TRY(qz::py_le(int_value(min_cols), width)))
    return refusal(name, " has the wrong number of columns: at least ", min_cols, ", got ", given);
  if (max_cols.has_value() && !TRY(qz::py_le(width, int_value(*max_cols))))
    return refusal(name, " has the wrong number of columns: at most ", max_cols, ", got ", given);
  return qz::py_list_new(std::move(rows));
}

}  // namespace ie
