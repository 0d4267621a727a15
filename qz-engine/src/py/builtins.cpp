// abs, int, len and the one-argument call. The builtins that consume an iterable (sum, zip,
// min/max, set) are in builtins_iterable.cpp.
#include "py/builtins.h"

#include <cmath>
#include <string>

#include "py/codepoints.h"
#include "py/convert.h"
#include "py/ext_hooks.h"
#include "py/text.h"
#include "pymath/math.h"
#include "pympf/mpf.h"

namespace qz {

namespace {

PyError unsupported_for(const char* op) {
  return PyError::type(std::string("unsupported operand for ") + op);
}

// abs of a complex: CPython's complex_abs, i.e. hypot through the vector-norm kernel. An infinite
// part wins over a NaN (the kernel tests the infinity first); only finite parts can overflow.
PyResult complex_abs(double re, double im) {
  double coords[2] = {std::fabs(re), std::fabs(im)};
  bool found_nan = std::isnan(coords[0]) || std::isnan(coords[1]);
  double max = 0.0;
  for (double c : coords)
    if (c > max) max = c;
  double r = math_vector_norm(coords, 2, max, found_nan);
  if (std::isinf(r) && std::isfinite(re) && std::isfinite(im)) return PyError::overflow();
  return PyValue::from_float(r);
}

// int() of a double: NaN and infinities have their own errors here; py_int_from_f64 gives the
// generic refusal for the math module's callers.
PyResult int_of_double(double x) {
  if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(x)) return PyError::overflow();
  return py_int_from_f64(x);
}

// Python caps decimal text at 4300 digits (sys.get_int_max_str_digits()).
constexpr size_t kMaxIntStrDigits = 4300;

// int(str) in base 10: Unicode white space trimmed, one optional sign, ASCII digits with single
// underscores between them.
PyResult int_of_text(const PyValue& v) {
  const std::string& s = v.str();
  size_t begin = 0, end = s.size();
  while (begin < end) {
    size_t i = begin;
    if (!unicode_white_space(utf8_next(s, i))) break;
    begin = i;
  }
  while (end > begin) {
    size_t i = end - 1;
    while (i > begin && utf8_is_continuation(static_cast<unsigned char>(s[i]))) --i;
    size_t j = i;
    if (!unicode_white_space(utf8_next(s, j))) break;
    end = i;
  }
  std::string_view t(s.data() + begin, end - begin);
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  bool ok = !t.empty() && t.front() != '_' && t.back() != '_';
  std::string digits;
  digits.reserve(t.size() + 1);
  if (negative) digits += '-';
  for (size_t i = 0; ok && i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') digits += c;
    else if (c != '_' || t[i + 1] == '_') ok = false;  // t ends with a digit, so t[i + 1] exists
  }
  if (!ok) return PyError::value("invalid literal for int() with base 10: " + py_repr(v));
  size_t count = digits.size() - (negative ? 1 : 0);
  if (count > kMaxIntStrDigits)
    return PyError::value("Exceeds the limit (" + std::to_string(kMaxIntStrDigits) +
                          " digits) for integer string conversion: value has " +
                          std::to_string(count) +
                          " digits; use sys.set_int_max_str_digits() to increase the limit");
  return py_int_from_bigint_capped(mpz_class(digits, 10));
}

}  // namespace

PyResult py_abs(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return PyValue::from_int(v.as_bool() ? 1 : 0);
    case Kind::Int: {
      int64_t i = v.as_int();
      if (i == INT64_MIN) return py_int_from_bigint(-mpz_class(i));  // 2**63 needs the big kind
      return PyValue::from_int(i < 0 ? -i : i);
    }
    case Kind::BigInt: return py_int_from_bigint(abs(v.big()));
    case Kind::Float: return PyValue::from_float(std::fabs(v.as_float()));
    case Kind::Complex: return complex_abs(v.re(), v.im());
    case Kind::Fraction: return py_fraction_new(abs(v.fraction()));
    case Kind::Mpf: return mpf_abs(v);
    default: return unsupported_for("abs");
  }
}

PyResult py_int_from_f64(double x) {
  if (!std::isfinite(x)) return PyError::unsupported("an integer beyond 64 bits");
  double t = std::trunc(x);
  // Below 9.2e18 in magnitude the truncated value fits an int64_t; beyond, a double is a whole
  // number and GMP converts it exactly.
  if (std::fabs(t) < 9.2e18) return PyValue::from_int(static_cast<int64_t>(t));
  return py_int_from_bigint(mpz_class(t));
}

PyResult py_int(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return PyValue::from_int(v.as_bool() ? 1 : 0);
    case Kind::Int:
    case Kind::BigInt: return v;
    case Kind::Float: return int_of_double(v.as_float());
    case Kind::Fraction: {
      mpz_class q;
      mpz_tdiv_q(q.get_mpz_t(), v.fraction().get_num_mpz_t(), v.fraction().get_den_mpz_t());
      return py_int_from_bigint(q);
    }
    case Kind::Expr: {
      if (auto rational = ext_hooks().expr_rational) {
        if (std::optional<mpq_class> q = rational(v)) {
          mpz_class z;
          mpz_tdiv_q(z.get_mpz_t(), q->get_num_mpz_t(), q->get_den_mpz_t());
          return py_int_from_bigint(z);
        }
      }
      return int_of_double(TRY(py_float(v)));
    }
    case Kind::Mpf: return int_of_double(TRY(py_float(v)));
    case Kind::Str: return int_of_text(v);
    default: return unsupported_for("int");
  }
}

PyResult py_len(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Str: return PyValue::from_int(static_cast<int64_t>(utf8_count(v.str())));
    case Kind::List: {
      ReadBorrow b(v.list().borrow);
      return PyValue::from_int(static_cast<int64_t>(v.list().items.size()));
    }
    case Kind::Tuple: return PyValue::from_int(static_cast<int64_t>(v.tuple().items.size()));
    case Kind::Dict: {
      ReadBorrow b(v.dict().borrow);
      return PyValue::from_int(static_cast<int64_t>(v.dict().pairs.size()));
    }
    case Kind::Set: {
      ReadBorrow b(v.set().borrow);
      return PyValue::from_int(static_cast<int64_t>(v.set().items.size()));
    }
    default: return PyError::type("object has no len()");
  }
}

PyResult py_call1(const PyValue& f, const PyValue& arg) {
  return py_call(f, std::span<const PyValue>(&arg, 1));
}

}  // namespace qz
