#pragma once
// Value makers and result texts shared by the arithmetic, comparison and power tests.
#include <gmpxx.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "py/text.h"
#include "py/value.h"
#include "rt_builders.h"

namespace qz::arith_testing {

// The makers the runtime's other tests use, under the same names.
using rtb::B;
using rtb::C;
using rtb::F;
using rtb::I;
using rtb::L;
using rtb::S;
using rtb::T;

inline PyValue None() { return PyValue::none(); }
// An integer from decimal digits, normalised (so "9223372036854775807" is an int).
inline PyValue Z(const char* digits) { return rtb::Big(digits); }
// 2**k (+ add), normalised.
inline PyValue Pow2(unsigned long k, long add = 0) {
  mpz_class z = mpz_class(1) << k;
  z += add;
  return py_int_from_bigint(z);
}
inline PyValue Q(long n, long d) { return rtb::Frac(n, d); }
inline PyValue Set(std::initializer_list<PyValue> xs) { return rtb::St(xs); }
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
