#include "procedures/finish.h"

#include <charconv>
#include <cmath>
#include <string>

#include "py/arith.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/subscript.h"
#include "py/text.h"
#include "pymath/math.h"

namespace ie {

PyResult require(const PyValue& cond, const PyValue& message) {
  if (qz::py_truthy(cond)) return PyValue::none();
  return qz::PyError::value(qz::py_str(message));
}

PyStatus require(bool cond, std::string_view message) {
  if (cond) return {};
  return qz::py_value_error(message);
}

double round_to_12_digits(double x) {
  // float(format(x, ".12g")). Two observations keep this cheap and exact:
  // - When the shortest round-trip text of x has at most 12 significant digits, x lies within half
  //   an ulp (~1e-16 relative) of that text, far inside half a unit of the 12th digit (5e-13
  //   relative), so rounding to 12 digits gives the same text and reading it back gives x.
  // - Otherwise std::to_chars with a precision rounds the exact binary value correctly (ties to
  //   even), as Python's format does, and std::from_chars reads the text back correctly rounded.
  // Whole numbers below 1e12 have at most 12 digits: the common case, without any text.
  if (std::fabs(x) < 1e12 && x == std::trunc(x)) return x;
  char buf[64];
  auto shortest = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  int digits = 0;
  for (char* c = buf; c < shortest.ptr && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') ++digits;
  if (digits <= 12) return x;
  auto rounded = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11);
  double r = 0.0;
  std::from_chars(buf, rounded.ptr, r, std::chars_format::scientific);
  return r;
}

PyResult clean(const PyValue& v) {
  using qz::Kind;
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Str:
    case Kind::None:
    case Kind::Int:
    case Kind::BigInt:
      return v;
    case Kind::List:
    case Kind::Tuple: {
      const std::vector<PyValue>& items = v.is(Kind::List) ? v.list().items : v.tuple().items;
      std::vector<PyValue> out;
      out.reserve(items.size());
      for (size_t i = 0; i < items.size(); ++i) out.push_back(TRY(clean(items[i])));
      return qz::py_list_new(std::move(out));
    }
    default:
      break;
  }
  // A float is tested directly; any other kind goes through the math module, whose isfinite
  // gives the runtime's error for a value that is not a number.
  bool finite = v.is(Kind::Float) ? std::isfinite(v.as_float())
                                  : TRY(qz::math_call("isfinite", v)).as_bool();
  PyValue zero = PyValue::from_float(0.0);
  if (qz::py_eq(v, zero)) return zero;
  if (!finite) return v;
  // A Fraction (or another real kind) is formatted through its nearest float.
  double x = v.is(Kind::Float) ? v.as_float() : TRY(qz::py_float(v));
  return qz::py_add(PyValue::from_float(round_to_12_digits(x)), zero);
}

PyResult finish(const PyValue& d) {
  if (!d.is(qz::Kind::Dict)) return qz::call_method(d, "items", {});
  // The keys of a dict are already distinct, so each cleaned value is appended in the key's
  // place: out[key] = clean(value) over d.items(), without searching out for the key.
  const std::vector<qz::PyPair>& pairs = d.dict().pairs;
  std::vector<qz::PyPair> out;
  out.reserve(pairs.size());
  for (const qz::PyPair& p : pairs) out.emplace_back(p.first, TRY(clean(p.second)));
  return qz::py_dict_new(std::move(out));
}

}  // namespace ie
