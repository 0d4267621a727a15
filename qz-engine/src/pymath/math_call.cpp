// math_call: the one-argument functions of Python's math module, with CPython's argument kinds,
// domain tests, overflow decisions and messages.
#include <cmath>
#include <optional>
#include <string>

#include "num/nearest_double.h"
#include "py/convert.h"
#include "pymath/gamma.h"
#include "pymath/math.h"

namespace qz {

namespace {

PyError domain_error() { return PyError::value("math domain error"); }

// The one-argument real functions: the domain test made before the call, and whether the result
// gets CPython's overflow check (exp, expm1, sinh, cosh can overflow from a finite argument).
struct RealFunction {
  std::string_view name;
  bool (*outside_domain)(double);
  double (*fn)(double);
  bool overflow_check;
};

bool never(double) { return false; }
bool below_zero(double x) { return x < 0; }
bool not_positive(double x) { return x <= 0; }
bool infinite(double x) { return std::isinf(x); }

double radians(double x) { return x * 0.017453292519943295; }
double degrees(double x) { return x * 57.29577951308232; }

// Every comparison with a NaN is false, so a NaN passes every test but that of asin and acos,
// which are written as "not (|x| <= 1)" the way CPython words them.
const RealFunction kRealFunctions[] = {
    {"sqrt", below_zero, [](double x) { return std::sqrt(x); }, false},
    {"exp", never, [](double x) { return std::exp(x); }, true},
    {"expm1", never, [](double x) { return std::expm1(x); }, true},
    {"log", not_positive, [](double x) { return std::log(x); }, false},
    {"log2", not_positive, [](double x) { return std::log2(x); }, false},
    {"log10", not_positive, [](double x) { return std::log10(x); }, false},
    {"log1p", [](double x) { return x <= -1; }, [](double x) { return std::log1p(x); }, false},
    {"sin", infinite, [](double x) { return std::sin(x); }, false},
    {"cos", infinite, [](double x) { return std::cos(x); }, false},
    {"tan", infinite, [](double x) { return std::tan(x); }, false},
    {"asin", [](double x) { return !(std::fabs(x) <= 1); }, [](double x) { return std::asin(x); }, false},
    {"acos", [](double x) { return !(std::fabs(x) <= 1); }, [](double x) { return std::acos(x); }, false},
    {"atan", never, [](double x) { return std::atan(x); }, false},
    {"sinh", never, [](double x) { return std::sinh(x); }, true},
    {"cosh", never, [](double x) { return std::cosh(x); }, true},
    {"tanh", never, [](double x) { return std::tanh(x); }, false},
    {"asinh", never, [](double x) { return std::asinh(x); }, false},
    {"acosh", [](double x) { return x < 1; }, [](double x) { return std::acosh(x); }, false},
    {"atanh", [](double x) { return std::fabs(x) >= 1; }, [](double x) { return std::atanh(x); }, false},
    {"erf", never, [](double x) { return std::erf(x); }, false},
    {"erfc", never, [](double x) { return std::erfc(x); }, false},
    {"fabs", never, [](double x) { return std::fabs(x); }, false},
    {"radians", never, radians, false},
    {"degrees", never, degrees, false},
};

const RealFunction* find_real_function(std::string_view name) {
  // The first letter and the length rule out nearly every other name before a text compare.
  for (const auto& f : kRealFunctions)
    if (f.name.size() == name.size() && f.name[0] == name[0] && f.name == name) return &f;
  return nullptr;
}

bool is_rounding(std::string_view name) {
  return name == "floor" || name == "ceil" || name == "trunc";
}

bool is_log(std::string_view name) { return name == "log" || name == "log2" || name == "log10"; }

// A whole, finite double as an exact integer value.
PyValue int_from_whole_double(double x) {
  if (x >= -9223372036854775808.0 && x < 9223372036854775808.0)
    return PyValue::from_int(static_cast<int64_t>(x));
  return py_int_from_bigint(mpz_class(x));  // mpz_set_d is exact for whole doubles
}

PyResult round_fraction(std::string_view name, const mpq_class& q) {
  mpz_class r;
  if (name == "floor") {
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  } else if (name == "ceil") {
    mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  } else {
    mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  }
  return py_int_from_bigint(r);
}

PyResult round_double(std::string_view name, double x) {
  if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(x)) return PyError::overflow();
  const double r = name == "floor" ? std::floor(x) : name == "ceil" ? std::ceil(x) : std::trunc(x);
  return int_from_whole_double(r);
}

PyResult gamma_result(Result<double, MathErr> r) {
  if (r.is_err()) return r.error() == MathErr::Domain ? domain_error() : PyError::overflow();
  return PyValue::from_float(r.value());
}

// log, log2 or log10 of a big int beyond the double range, as CPython's loghelper does it:
// with |n| = x * 2**m and x in [0.5, 1), log(n) = log(x) + m * log(2).
PyResult big_int_log(std::string_view name, const mpz_class& n) {
  if (sgn(n) < 0) return domain_error();
  mpz_class mag = abs(n);
  unsigned long m = mpz_sizeinbase(mag.get_mpz_t(), 2);
  mpz_class pow2;
  mpz_ui_pow_ui(pow2.get_mpz_t(), 2, m);
  double x = mpq_nearest_double(mpq_class(mag, pow2));
  if (x == 1.0) {  // rounded up to the next binade
    x = 0.5;
    ++m;
  }
  const double md = static_cast<double>(m);
  double r;
  if (name == "log") {
    r = std::log(x) + md * std::log(2.0);
  } else if (name == "log2") {
    r = std::log2(x) + md * 1.0;
  } else {
    r = std::log10(x) + md * 0.3010299956639812;
  }
  return PyValue::from_float(r);
}

}  // namespace

PyResult math_call(std::string_view name, const PyValue& arg) {
  // Integer and rational arguments that must not pass through a double first.
  if (arg.is(Kind::BigInt)) {
    if (is_rounding(name)) return arg;
    if (is_log(name) && !mpz_nearest_double(arg.big())) return big_int_log(name, arg.big());
  } else if (arg.is(Kind::Fraction)) {
    if (is_rounding(name)) return round_fraction(name, arg.fraction());
  } else if (arg.is(Kind::Int) && is_rounding(name)) {
    return arg;
  }

  const double x = TRY(py_float(arg));

  if (const RealFunction* f = find_real_function(name)) {
    if (f->outside_domain(x)) return domain_error();
    const double r = f->fn(x);
    if (f->overflow_check && std::isfinite(x)) {
      if (std::isnan(r)) return domain_error();
      if (std::isinf(r)) return PyError::overflow();
    }
    return PyValue::from_float(r);
  }
  if (is_rounding(name)) return round_double(name, x);
  if (name == "isnan") return PyValue::from_bool(std::isnan(x));
  if (name == "isinf") return PyValue::from_bool(std::isinf(x));
  if (name == "isfinite") return PyValue::from_bool(std::isfinite(x));
  if (name == "gamma") return gamma_result(math_gamma(x));
  if (name == "lgamma") return gamma_result(math_lgamma(x));
  return PyError::unsupported("math." + std::string(name));
}

}  // namespace qz
