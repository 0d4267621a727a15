// math_call: the one-argument functions of Python's math module, with CPython's argument kinds,
// domain tests, overflow decisions and messages.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "num/nearest_double.h"
#include "py/convert.h"
#include "pymath/gamma.h"
#include "pymath/math.h"

namespace qz {

namespace {

PyError domain_error() { return PyError::value("math domain error"); }

// What a name of the module does.
enum class Op : uint8_t { Real, Floor, Ceil, Trunc, IsNan, IsInf, IsFinite, Gamma, LGamma };

// A name of the module. For the real functions: the domain test made before the call, and
// whether the result gets CPython's overflow check (exp, expm1, sinh, cosh can overflow from a
// finite argument).
struct MathFunction {
  std::string_view name;
  Op op;
  bool (*outside_domain)(double) = nullptr;
  double (*fn)(double) = nullptr;
  bool overflow_check = false;
};

bool never(double) { return false; }
bool below_zero(double x) { return x < 0; }
bool not_positive(double x) { return x <= 0; }
bool infinite(double x) { return std::isinf(x); }

double radians(double x) { return x * 0.017453292519943295; }
double degrees(double x) { return x * 57.29577951308232; }

// Every comparison with a NaN is false, so a NaN passes every test but that of asin and acos,
// which are written as "not (|x| <= 1)" the way CPython words them.
constexpr MathFunction kFunctions[] = {
    {"sqrt", Op::Real, below_zero, [](double x) { return std::sqrt(x); }, false},
    {"exp", Op::Real, never, [](double x) { return std::exp(x); }, true},
    {"expm1", Op::Real, never, [](double x) { return std::expm1(x); }, true},
    {"log", Op::Real, not_positive, [](double x) { return std::log(x); }, false},
    {"log2", Op::Real, not_positive, [](double x) { return std::log2(x); }, false},
    {"log10", Op::Real, not_positive, [](double x) { return std::log10(x); }, false},
    {"log1p", Op::Real, [](double x) { return x <= -1; }, [](double x) { return std::log1p(x); }, false},
    {"sin", Op::Real, infinite, [](double x) { return std::sin(x); }, false},
    {"cos", Op::Real, infinite, [](double x) { return std::cos(x); }, false},
    {"tan", Op::Real, infinite, [](double x) { return std::tan(x); }, false},
    {"asin", Op::Real, [](double x) { return !(std::fabs(x) <= 1); }, [](double x) { return std::asin(x); }, false},
    {"acos", Op::Real, [](double x) { return !(std::fabs(x) <= 1); }, [](double x) { return std::acos(x); }, false},
    {"atan", Op::Real, never, [](double x) { return std::atan(x); }, false},
    {"sinh", Op::Real, never, [](double x) { return std::sinh(x); }, true},
    {"cosh", Op::Real, never, [](double x) { return std::cosh(x); }, true},
    {"tanh", Op::Real, never, [](double x) { return std::tanh(x); }, false},
    {"asinh", Op::Real, never, [](double x) { return std::asinh(x); }, false},
    {"acosh", Op::Real, [](double x) { return x < 1; }, [](double x) { return std::acosh(x); }, false},
    {"atanh", Op::Real, [](double x) { return std::fabs(x) >= 1; }, [](double x) { return std::atanh(x); }, false},
    {"erf", Op::Real, never, [](double x) { return std::erf(x); }, false},
    {"erfc", Op::Real, never, [](double x) { return std::erfc(x); }, false},
    {"fabs", Op::Real, never, [](double x) { return std::fabs(x); }, false},
    {"radians", Op::Real, never, radians, false},
    {"degrees", Op::Real, never, degrees, false},
    {"floor", Op::Floor},
    {"ceil", Op::Ceil},
    {"trunc", Op::Trunc},
    {"isnan", Op::IsNan},
    {"isinf", Op::IsInf},
    {"isfinite", Op::IsFinite},
    {"gamma", Op::Gamma},
    {"lgamma", Op::LGamma},
};

// A name's slot in kSlots, from its first two letters and its last; no two names of kFunctions
// share a slot (checked below), so a name is found with one comparison of texts whatever its
// place in the table. Procedures call these functions in their inner loops.
constexpr size_t kSlotCount = 128;
constexpr size_t slot_of(std::string_view name) {
  return (3 * static_cast<uint8_t>(name[0]) + static_cast<uint8_t>(name[1]) +
          23 * static_cast<uint8_t>(name.back())) % kSlotCount;
}
constexpr std::array<int8_t, kSlotCount> kSlots = [] {
  std::array<int8_t, kSlotCount> slots{};
  slots.fill(-1);
  for (size_t i = 0; i < std::size(kFunctions); ++i) slots[slot_of(kFunctions[i].name)] = static_cast<int8_t>(i);
  return slots;
}();
constexpr bool every_name_has_its_own_slot() {
  for (size_t i = 0; i < std::size(kFunctions); ++i)
    if (kSlots[slot_of(kFunctions[i].name)] != static_cast<int8_t>(i)) return false;
  return true;
}
static_assert(every_name_has_its_own_slot(), "two names of the math module share a slot");

const MathFunction* find_function(std::string_view name) {
  if (name.size() < 2) return nullptr;
  const int8_t i = kSlots[slot_of(name)];
  if (i < 0 || kFunctions[i].name != name) return nullptr;
  return &kFunctions[i];
}

bool is_rounding(const MathFunction* f) {
  return f && (f->op == Op::Floor || f->op == Op::Ceil || f->op == Op::Trunc);
}

bool is_log(std::string_view name) { return name == "log" || name == "log2" || name == "log10"; }

// A whole, finite double as an exact integer value.
PyValue int_from_whole_double(double x) {
  if (x >= -9223372036854775808.0 && x < 9223372036854775808.0)
    return PyValue::from_int(static_cast<int64_t>(x));
  return py_int_from_bigint(mpz_class(x));  // mpz_set_d is exact for whole doubles
}

PyResult round_fraction(Op op, const mpq_class& q) {
  mpz_class r;
  if (op == Op::Floor) {
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  } else if (op == Op::Ceil) {
    mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  } else {
    mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  }
  return py_int_from_bigint(r);
}

PyResult round_double(Op op, double x) {
  if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(x)) return PyError::overflow();
  const double r = op == Op::Floor ? std::floor(x) : op == Op::Ceil ? std::ceil(x) : std::trunc(x);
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
  const MathFunction* f = find_function(name);
  // Integer and rational arguments that must not pass through a double first.
  if (arg.is(Kind::BigInt)) {
    if (is_rounding(f)) return arg;
    if (is_log(name) && !mpz_nearest_double(arg.big())) return big_int_log(name, arg.big());
  } else if (arg.is(Kind::Fraction)) {
    if (is_rounding(f)) return round_fraction(f->op, arg.fraction());
  } else if (arg.is(Kind::Int) && is_rounding(f)) {
    return arg;
  }

  const double x = arg.is(Kind::Float) ? arg.as_float() : TRY(py_float(arg));
  if (!f) return PyError::unsupported("math." + std::string(name));
  switch (f->op) {
    case Op::Real: {
      if (f->outside_domain(x)) return domain_error();
      const double r = f->fn(x);
      if (f->overflow_check && std::isfinite(x)) {
        if (std::isnan(r)) return domain_error();
        if (std::isinf(r)) return PyError::overflow();
      }
      return PyValue::from_float(r);
    }
    case Op::Floor:
    case Op::Ceil:
    case Op::Trunc: return round_double(f->op, x);
    case Op::IsNan: return PyValue::from_bool(std::isnan(x));
    case Op::IsInf: return PyValue::from_bool(std::isinf(x));
    case Op::IsFinite: return PyValue::from_bool(std::isfinite(x));
    case Op::Gamma: return gamma_result(math_gamma(x));
    case Op::LGamma: return gamma_result(math_lgamma(x));
  }
  return PyError::unsupported("math." + std::string(name));
}

}  // namespace qz
