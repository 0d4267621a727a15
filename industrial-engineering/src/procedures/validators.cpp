// Every test is a runtime operation (< and <= count against the work limit; ==, truth tests,
// len, float() and int() do not), and every refusal goes through `require`.
#include "procedures/validators.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "procedures/finish.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/iter.h"

namespace ie {

namespace {

using qz::Kind;

PyValue int_value(int64_t i) { return PyValue::from_int(i); }

// An int or a float; a bool is not a number here.
bool is_number(const PyValue& x) { return x.is(Kind::Int) || x.is(Kind::BigInt) || x.is(Kind::Float); }
// Only lists and tuples count, so a string is refused as a vector. items_of relies on this test,
// as it reads whatever is not a list as a tuple.
bool is_sequence(const PyValue& x) { return x.is(Kind::List) || x.is(Kind::Tuple); }

// math.isfinite of an int or a float: an int too large for a float fails with Overflow, as the
// conversion inside isfinite does.
qz::PyResultOf<bool> number_is_finite(const PyValue& x) {
  // Infinities and NaN give false here, which the callers turn into a refusal.
  if (x.is(Kind::Float)) return std::isfinite(x.as_float());
  if (x.is(Kind::Int)) return true;
  return std::isfinite(TRY(qz::py_float(x)));
}

// format(x, "g"): six significant digits, trailing zeros dropped (0.5, 1, 0, 10).
std::string format_g(double x) {
  // Six significant digits with sign, point and exponent take far fewer than 64 characters, so the
  // error code is not examined. to_chars writes no terminating zero; r.ptr marks the end.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

std::string text(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

// The items of a list or tuple, borrowed for reading.
const std::vector<PyValue>& items_of(const PyValue& x) {
  // The reference points into x and must not outlive it.
  return x.is(Kind::List) ? x.list().items : x.tuple().items;
}

}  // namespace

// The kind is tested first, so nothing but a number reaches the conversion. The result is a float
// even for an int: 3 comes back as 3.0.
PyResult check_finite(std::string_view name, const PyValue& x) {
  bool ok = is_number(x) && TRY(number_is_finite(x));
  TRY(require(ok, text(name, " must be a finite number")));
  return qz::py_float_builtin(x);
}

// The comparison is strict and made on the converted float, so 0 is refused.
PyResult check_positive(std::string_view name, const PyValue& x) {
  PyValue v = TRY(check_finite(name, x));
  TRY(require(TRY(qz::py_lt(int_value(0), v)), text(name, " must be positive")));
  return v;
}

PyResult check_nonnegative(std::string_view name, const PyValue& x) {
  PyValue v = TRY(check_finite(name, x));
  TRY(require(TRY(qz::py_le(int_value(0), v)), text(name, " must not be negative")));
  return v;
}

// Both ends are excluded: with lo 0 and hi 1, the values 0, 1 and 95 are all refused, and 95 is
// not rescaled to 0.95. The second comparison runs only if the first holds.
PyResult check_fraction(std::string_view name, const PyValue& x, double lo, double hi) {
  PyValue v = TRY(check_finite(name, x));
  bool ok = TRY(qz::py_lt(PyValue::from_float(lo), v));
  if (ok) ok = TRY(qz::py_lt(v, PyValue::from_float(hi)));
  std::string message = text(name, " must lie strictly between ");
  message += format_g(lo);
  message += " and ";
  message += format_g(hi);
  message += " (write 95% or 0.95)";
  TRY(require(ok, message));
  return v;
}

// Accepts a float with no fractional part and returns an int: 3.0 gives 3, while 3.5 differs from
// its truncation 3 and is refused. Both lo and hi are allowed values.
PyResult check_whole(std::string_view name, const PyValue& x, int64_t lo,
                     std::optional<int64_t> hi) {
  bool ok = is_number(x) && TRY(number_is_finite(x));
  if (ok) {
    PyValue as_float = TRY(qz::py_float_builtin(x));
    PyValue as_int = TRY(qz::py_int(x));
    ok = qz::py_eq(as_float, as_int);
  }
  TRY(require(ok, text(name, " must be a whole number")));
  PyValue v = TRY(qz::py_int(x));
  TRY(require(TRY(qz::py_le(int_value(lo), v)), text(name, " must be at least ") + std::to_string(lo)));
  bool below = !hi.has_value();
  if (!below) below = TRY(qz::py_le(v, int_value(*hi)));
  // Without hi, below is already true, and the message must still not read the empty optional.
  TRY(require(below, text(name, " must be at most ") + (hi ? std::to_string(*hi) : std::string())));
  return v;
}

// The length limits come before any item is read, so an overlong list is refused without
// converting its values. The result is a new list of floats, whether x was a list or a tuple.
PyResult check_vector(std::string_view name, const PyValue& x, int64_t min_len,
                      std::optional<int64_t> max_len, bool positive, bool nonnegative) {
  bool ok = is_sequence(x);
  PyValue n;
  if (ok) {
    n = TRY(qz::py_len(x));
    ok = TRY(qz::py_le(int_value(min_len), n));
  }
  // This refusal also stops anything that is not a sequence, so n is set from here on.
  TRY(require(ok, text(name, " needs at least ") + std::to_string(min_len) + " values"));
  ok = !max_len.has_value();
  if (!ok) ok = TRY(qz::py_le(n, int_value(*max_len)));
  TRY(require(ok, text(name, " takes at most ") + (max_len ? std::to_string(*max_len) : std::string()) +
                      " values"));
  std::vector<PyValue> out;
  out.reserve(items_of(x).size());
  qz::PyIter it = TRY(qz::py_iter_new(x));
  while (std::optional<PyValue> v = qz::py_iter_next(it)) out.push_back(TRY(check_finite(name, *v)));
  // Signs are tested in a second pass, once every item has proved finite: for a list holding -1
  // and then a NaN, the NaN is reported. With positive a 0 is refused; with nonnegative it passes.
  for (const PyValue& v : out) {
    if (positive)
      TRY(require(TRY(qz::py_lt(int_value(0), v)), text("every value of ", name) + " must be positive"));
    if (nonnegative)
      TRY(require(TRY(qz::py_le(int_value(0), v)), text("no value of ", name) + " may be negative"));
  }
  return qz::py_list_new(std::move(out));
}

// Unlike check_fraction, the ends 0 and 1 are allowed. The list must hold 1 to 500 values.
PyResult check_fractions(std::string_view name, const PyValue& x) {
  PyValue v = TRY(check_vector(name, x, 1, 500, false, false));
  for (const PyValue& item : v.list().items) {
    bool ok = TRY(qz::py_le(int_value(0), item));
    if (ok) ok = TRY(qz::py_le(item, int_value(1)));
    TRY(require(ok, text("every value of ", name) + " must lie between 0 and 1"));
  }
  return v;
}

// All cells are converted before the shape is judged, so a bad cell is reported ahead of unequal
// rows. cols asks for an exact width, min_cols and max_cols for a range; an absent optional sets
// no limit.
PyResult check_matrix(std::string_view name, const PyValue& x, int64_t min_rows,
                      std::optional<int64_t> cols, int64_t min_cols,
                      std::optional<int64_t> max_cols) {
  bool ok = is_sequence(x);
  if (ok) ok = TRY(qz::py_le(int_value(min_rows), TRY(qz::py_len(x))));
  TRY(require(ok, text(name, " needs at least ") + std::to_string(min_rows) + " rows"));
  std::vector<PyValue> rows;
  qz::PyIter it = TRY(qz::py_iter_new(x));
  while (std::optional<PyValue> row = qz::py_iter_next(it)) {
    TRY(require(is_sequence(*row), text(name, " must be a matrix (a list of rows)")));
    std::vector<PyValue> r;
    qz::PyIter cells = TRY(qz::py_iter_new(*row));
    while (std::optional<PyValue> v = qz::py_iter_next(cells)) r.push_back(TRY(check_finite(name, *v)));
    rows.push_back(qz::py_list_new(std::move(r)));
  }
  if (rows.empty()) return qz::PyError::index_error(0);  // rows[0] of no rows (min_rows 0 only)
  // The first row sets the width for the rest: rows of 2 and 1 values give width 2 and are refused
  // at the second.
  PyValue width = TRY(qz::py_len(rows[0]));
  for (const PyValue& r : rows)
    TRY(require(qz::py_eq(TRY(qz::py_len(r)), width),
                text(name, " must be rectangular (rows of equal length)")));
  ok = !cols.has_value();
  if (!ok) ok = qz::py_eq(width, int_value(*cols));
  TRY(require(ok, text(name, " must have ") + (cols ? std::to_string(*cols) : std::string()) + " columns"));
  // With min_cols 1, a matrix of empty rows passes the rectangle test with width 0 and is refused
  // here, so callers may then read the first cell of a row.
  ok = TRY(qz::py_le(int_value(min_cols), width));
  if (ok && max_cols.has_value()) ok = TRY(qz::py_le(width, int_value(*max_cols)));
  TRY(require(ok, text(name, " has the wrong number of columns")));
  return qz::py_list_new(std::move(rows));
}

}  // namespace ie
