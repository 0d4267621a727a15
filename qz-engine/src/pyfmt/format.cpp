// py_format: Python's format(value, spec) by the kind of the value.
#include "num/nearest_double.h"
#include "py/text.h"
#include "pyfmt/format.h"
#include "pyfrac/fraction.h"

namespace qz {

namespace {

// Beyond this many decimals the exact Fraction path would build numbers of millions of digits
// (each further digit of N multiplies q by ten once more); such specs take the float route.
constexpr uint64_t kMaxFractionDecimals = 65535;

// N of a spec of the form "." [ "+" ] N "f" with one to sixteen digits; nothing otherwise.
std::optional<uint64_t> exact_fixed_decimals(std::string_view spec) {
  if (spec.size() < 3 || spec.front() != '.' || spec.back() != 'f') return std::nullopt;
  std::string_view digits = spec.substr(1, spec.size() - 2);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 16) return std::nullopt;
  uint64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  return n;
}

// The Fraction q with exactly n decimals, rounded half to even: m = round(q * 10**n), written
// with the point n digits from the right. A negative q that rounds to zero keeps its sign.
std::string format_fraction_fixed(const mpq_class& q, uint64_t n) {
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, n);
  const mpz_class m = fraction_round(q * mpq_class(scale));
  const bool negative = sgn(m) < 0 || (sgn(m) == 0 && sgn(q) < 0);
  std::string d = mpz_class(abs(m)).get_str(10);
  if (d.size() <= n) d.insert(0, n + 1 - d.size(), '0');
  std::string out = negative ? "-" : "";
  if (n == 0) {
    out += d;
  } else {
    out.append(d, 0, d.size() - n);
    out += '.';
    out.append(d, d.size() - n, n);
  }
  return out;
}

PyError unsupported_spec(std::string_view spec) {
  return PyError::unsupported("format spec " + std::string(spec) + " for this value");
}

PyResultOf<std::string> format_integer(const mpz_class& n, std::string_view spec) {
  FormatIntOutcome r = format_int(n, spec);
  if (auto* text = std::get_if<std::string>(&r)) return std::move(*text);
  if (auto* err = std::get_if<PyError>(&r)) return std::move(*err);
  std::optional<double> x = mpz_nearest_double(n);
  if (!x) return PyError::overflow();
  return format_float(*x, spec);
}

}  // namespace

PyResultOf<std::string> py_format(const PyValue& v, std::string_view spec) {
  switch (v.kind()) {
    case Kind::Bool:
      if (spec.empty()) return std::string(v.as_bool() ? "True" : "False");
      return format_integer(mpz_class(v.as_bool() ? 1 : 0), spec);
    case Kind::Int:
      return format_integer(mpz_class(static_cast<long>(v.as_int())), spec);
    case Kind::BigInt: {
      if (spec.empty() || spec == "d") return py_bigint_to_decimal(v.big());
      if (spec == "," || spec == ",d") return group_thousands(TRY(py_bigint_to_decimal(v.big())));
      return format_integer(v.big(), spec);
    }
    case Kind::Float:
      return format_float(v.as_float(), spec);
    case Kind::Complex: {
      if (spec.empty()) return py_str(v);
      std::string re = format_float(v.re(), spec);
      std::string im = format_float(v.im(), spec);
      // The imaginary part always shows its sign; one the spec's "+" already wrote is not doubled.
      if (im.empty() || (im[0] != '-' && im[0] != '+')) im.insert(im.begin(), '+');
      return re + im + "j";
    }
    case Kind::Fraction: {
      if (spec.empty()) return py_str(v);
      std::optional<uint64_t> n = exact_fixed_decimals(spec);
      if (n && *n <= kMaxFractionDecimals) return format_fraction_fixed(v.fraction(), *n);
      return format_float(mpq_nearest_double(v.fraction()), spec);
    }
    case Kind::Str:
      if (spec.empty()) return v.str();
      return unsupported_spec(spec);
    default:
      if (spec.empty()) return py_str(v);
      return unsupported_spec(spec);
  }
}

}  // namespace qz
