#pragma once
// Value makers and result texts shared by the arithmetic, comparison and power tests.
#include <gmpxx.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "py/text.h"
#include "py/value.h"

namespace qz::arith_testing {

inline PyValue I(int64_t v) { return PyValue::from_int(v); }
inline PyValue B(bool v) { return PyValue::from_bool(v); }
inline PyValue F(double v) { return PyValue::from_float(v); }
inline PyValue C(double re, double im) { return PyValue::from_complex(re, im); }
inline PyValue S(const char* s) { return py_str_new(s); }
inline PyValue None() { return PyValue::none(); }
// An integer from decimal digits, normalised (so "9223372036854775807" is an int).
inline PyValue Z(const char* digits) { return py_int_from_bigint(mpz_class(digits)); }
// 2**k (+ add), normalised.
inline PyValue Pow2(unsigned long k, long add = 0) {
  mpz_class z = mpz_class(1) << k;
  z += add;
  return py_int_from_bigint(z);
}
inline PyValue Q(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}
inline PyValue L(std::initializer_list<PyValue> xs) { return py_list_new(std::vector<PyValue>(xs)); }
inline PyValue T(std::initializer_list<PyValue> xs) { return py_tuple_new(std::vector<PyValue>(xs)); }
inline PyValue Set(std::initializer_list<PyValue> xs) {
  return py_set_from_distinct(std::vector<PyValue>(xs));
}
inline PyValue NaN() { return F(std::nan("")); }
inline PyValue Inf() { return F(INFINITY); }

// A value as "kind repr" ("big" for the big-int kind, so normalisation shows); an error as its
// debug text.
inline std::string show(const PyValue& v) {
  std::string tag = v.is(Kind::BigInt) ? "big" : py_kind_name(v.kind());
  return tag + " " + py_repr(v);
}
inline std::string show(const PyResult& r) {
  return r.is_err() ? py_error_debug(r.error()) : show(r.value());
}
inline std::string show(const PyResultOf<bool>& r) {
  return r.is_err() ? py_error_debug(r.error()) : (r.value() ? "True" : "False");
}

}  // namespace qz::arith_testing
