#pragma once
// Short constructors of runtime values for the tests of the builtins, subscripts, methods and
// sorting, and a text form of a result (its repr, or the debug text of its error) that a table of
// expectations can hold.
#include <gmpxx.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "py/text.h"
#include "py/value.h"

namespace qz::rtb {

inline PyValue I(int64_t i) { return PyValue::from_int(i); }
inline PyValue B(bool b) { return PyValue::from_bool(b); }
inline PyValue F(double d) { return PyValue::from_float(d); }
inline PyValue C(double re, double im) { return PyValue::from_complex(re, im); }
inline PyValue S(std::string_view s) { return py_str_new(s); }
inline PyValue N() { return PyValue::none(); }
inline PyValue Big(const char* digits) { return py_int_from_bigint(mpz_class(digits)); }
inline PyValue Pow2(unsigned long e) { return py_int_from_bigint(mpz_class(1) << e); }
inline PyValue Frac(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}
inline PyValue L(std::initializer_list<PyValue> xs) { return py_list_new(std::vector<PyValue>(xs)); }
inline PyValue T(std::initializer_list<PyValue> xs) { return py_tuple_new(std::vector<PyValue>(xs)); }
inline PyValue St(std::initializer_list<PyValue> xs) {
  return py_set_from_distinct(std::vector<PyValue>(xs));
}
inline PyValue D(std::initializer_list<std::pair<PyValue, PyValue>> kv) {
  std::vector<PyPair> pairs;
  for (const auto& p : kv) pairs.emplace_back(p.first, p.second);
  return py_dict_new(std::move(pairs));
}

// "repr" of the value, or "!" followed by the debug text of the error (for Index, also the index).
inline std::string show(const PyResult& r) {
  if (r.is_ok()) return py_repr(r.value());
  const PyError& e = r.error();
  std::string s = "!" + py_error_debug(e);
  if (e.kind == ErrKind::Index) s += "(" + std::to_string(e.index) + ")";
  return s;
}
inline std::string show(const PyStatus& r) {
  if (r.is_ok()) return "ok";
  return show(PyResult(r.error()));
}

}  // namespace qz::rtb
