#pragma once
// Conversions at the runtime's boundary: coerced inputs to values, values to JSON, and the numeric
// views of a value (a double, an exact rational, an exact symbolic number).
#include <gmpxx.h>

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "common/coerced_input.h"
#include "json/json.h"
#include "py/text.h"
#include "py/value.h"

namespace qz {

// A coerced input as a value: number -> float (also when whole), integer -> int, text -> str,
// boolean -> bool, vector -> list of floats, matrix -> list of lists of floats, edges -> list of
// tuples (u, v) or (u, v, w). Never fails. A number, the usual input, is converted in line.
inline PyValue input_to_value(const CoercedInput& in);
// input_to_value of every input but a number.
PyValue input_to_value_other(const CoercedInput& in);

inline PyValue input_to_value(const CoercedInput& in) {
  if (in.tag() == CoercedInput::Tag::Number) [[likely]] return PyValue::from_float(in.as_number());
  return input_to_value_other(in);
}

// A value as JSON for an answer. Never fails: what has no JSON form becomes null.
json::Value value_to_json(const PyValue& v);
std::vector<json::Value> values_to_json(std::span<const PyValue> vs);

// The JSON number of a double in the writer's shortest form: null when NaN or infinite; -0.0 is
// written as 0.0.
json::Value float_to_json(double x);
// The same written into a null JSON value where it stands (an Answer row's), with no value made
// apart and moved in: every output of every solve passes here.
void set_float_json(json::Value& out, double x);

// The arrays a figure set's re-solves build their list outputs in. While one lives on a thread,
// each list output an answer no longer needs, handed back by keep_list_memory, is built into again
// by the next solve's list of as many items or fewer instead of taking fresh memory: a program
// that maps every large block afresh (the window's) would otherwise map and fault in each solve's
// lists page by page. Its memory is freed when it ends; one made while another lives on the
// thread uses the other's.
class ListMemory {
 public:
  ListMemory();
  ~ListMemory();
  ListMemory(const ListMemory&) = delete;
  ListMemory& operator=(const ListMemory&) = delete;

 private:
  bool owner_;
};
// Keeps the arrays of a list output (a large list among the value's items) for the next solve,
// where a ListMemory lives on this thread; otherwise lets them go.
void keep_list_memory(json::Value&& v);

// A value as a double: bool, int, big int (nearest; Overflow beyond the range), float, Fraction
// (nearest; infinities beyond the range), Expr (its numeric value, else Type "Cannot convert
// expression to float"), mpf; any other kind Type "a number is required".
PyResultOf<double> py_float(const PyValue& v);

// float(x): a str is read with parse_float_text (Value "could not convert string to float: {}"
// with the repr of the str when it is not a number); anything else through py_float.
PyResult py_float_builtin(const PyValue& v);

// The exact rational of bool, int, big int and Fraction; nothing for every other kind (float too).
std::optional<mpq_class> py_to_rational(const PyValue& v);

// The exact comparison of a against b used when a big int or a Fraction is involved: floats at
// their exact values, infinities beyond every finite value, a NaN unordered; an operand that is
// not a real number gives Type "unsupported operand for <".
PyResultOf<std::partial_ordering> py_compare_exact(const PyValue& a, const PyValue& b);

// The exact number of bool, int, big int, a finite float (its exact binary value) and Fraction;
// nothing for every other kind (an Expr too: see py_number_to_expr).
std::optional<mpq_class> py_exact_number(const PyValue& v);

// The exact symbolic number of a value, as a value of kind Expr: the numbers of py_exact_number
// as rational expressions, an Expr itself (shared); nothing for a NaN or infinite float and every
// other kind, and nothing when the symbolic algebra is not built.
std::optional<PyValue> py_number_to_expr(const PyValue& v);

}  // namespace qz
