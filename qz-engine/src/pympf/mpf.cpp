// mpf values on MPFR: the per-thread cells, conversions in and out, the operator stage, order.
#include "pympf/mpf.h"

#include "py/ext_hooks.h"

#include <cmath>
#include <string>

namespace qz {

namespace {

// The per-thread cache of the constants that decimal reading and the general power need. MPFR
// keeps its constants (log 2, pi) in its own thread-local cache; this cell decides when that
// cache is filled (lazily, once per thread) and frees it when the thread ends, and it is borrowed
// exclusively while a reading or a power runs.
struct MpfConstantsCell {
  bool built = false;
  bool borrowed = false;
  ~MpfConstantsCell() {
    if (built) mpfr_free_cache();
  }
};

MpfConstantsCell& mpf_constants() {
  thread_local MpfConstantsCell cell;
  return cell;
}

// Exclusive use of the thread's constants for one decimal reading or one general power.
class ConstantsBorrow {
 public:
  ConstantsBorrow() : cell_(mpf_constants()) {
    if (cell_.borrowed) py_panic("mpmath constants");
    cell_.borrowed = true;
    if (!cell_.built) {
      // Fill MPFR's cache with the constants exp and log lean on, at a modest precision; MPFR
      // extends them itself when a later operation needs more bits.
      mpfr_t t;
      mpfr_init2(t, 256);
      mpfr_const_log2(t, MPFR_RNDN);
      mpfr_const_pi(t, MPFR_RNDN);
      mpfr_clear(t);
      cell_.built = true;
    }
  }
  ~ConstantsBorrow() { cell_.borrowed = false; }
  ConstantsBorrow(const ConstantsBorrow&) = delete;
  ConstantsBorrow& operator=(const ConstantsBorrow&) = delete;

 private:
  MpfConstantsCell& cell_;
};

mpfr_prec_t conversion_precision() {
  return static_cast<mpfr_prec_t>(std::max<unsigned long>(mpf_precision(), 64));
}

mpfr_prec_t operation_precision() {
  return static_cast<mpfr_prec_t>(std::max<unsigned long>(mpf_precision(), 53) + 64);
}

bool is_finite_zero(const MpfNum& z) { return mpfr_zero_p(z.get()) != 0; }

// "**" of the operator stage: whole exponents below 1e9 by repeated squaring, negative
// bases refused otherwise, zero bases by their limits, the rest by the general power.
PyResult mpf_power(const MpfNum& a, const MpfNum& y, mpfr_prec_t d) {
  MpfNum r(d);
  if (mpfr_integer_p(y.get()) && std::fabs(mpfr_get_d(y.get(), MPFR_RNDN)) < 1e9) {
    const long n = mpfr_get_si(y.get(), MPFR_RNDN);
    if (is_finite_zero(a) && n < 0) return PyError::zero_division();
    if (n >= 0) {
      mpfr_pow_ui(r.get(), a.get(), static_cast<unsigned long>(n), MPFR_RNDN);
    } else {
      MpfNum t(d);
      mpfr_pow_ui(t.get(), a.get(), static_cast<unsigned long>(-n), MPFR_RNDN);
      mpfr_ui_div(r.get(), 1, t.get(), MPFR_RNDN);
    }
    return mpf_to_value(r);
  }
  // A finite negative base (-0 included) or minus infinity would need a complex result.
  if ((mpfr_number_p(a.get()) && mpfr_signbit(a.get())) ||
      (mpfr_inf_p(a.get()) && mpfr_sgn(a.get()) < 0)) {
    return PyError::unsupported("a complex power (mpc) of a negative mpf");
  }
  if (is_finite_zero(a)) {
    if (!mpfr_nan_p(y.get()) && mpfr_sgn(y.get()) < 0) return PyError::zero_division();
    mpfr_set_zero(r.get(), 1);
    return mpf_to_value(r);
  }
  ConstantsBorrow constants;
  mpfr_pow(r.get(), a.get(), y.get(), MPFR_RNDN);
  return mpf_to_value(r);
}

// The core runtime's text, conversions and truth value reach an mpf through these hooks. They are
// set here, beside py_mpf_new, so they are in place whenever an mpf value can exist.
const bool kExtHooksSet = [] {
  ext_hooks().mpf_to_double = [](const PyValue& v) { return mpf_to_double(py_mpf(v)); };
  ext_hooks().mpf_truthy = &mpf_truthy;
  return true;
}();

}  // namespace

void free_mpfr_caches_at_thread_exit() {
  struct Caches {
    ~Caches() { mpfr_free_cache(); }
  };
  thread_local Caches caches;
  (void)caches;
}

PyValue py_mpf_new(MpfNum z) { return PyValue::from_box(Kind::Mpf, new MpfBox(std::move(z))); }

unsigned long& mpf_precision() {
  thread_local unsigned long precision = 53;
  return precision;
}

MpfNum mpf_from_decimal_text(std::string_view text, mpfr_prec_t prec) {
  ConstantsBorrow constants;
  MpfNum z(prec);
  std::string s(text);
  mpfr_strtofr(z.get(), s.c_str(), nullptr, 10, MPFR_RNDN);
  return z;
}

std::optional<MpfNum> value_to_mpf(const PyValue& v) {
  const mpfr_prec_t q = conversion_precision();
  switch (v.kind()) {
    case Kind::Bool: {
      MpfNum z(q);
      mpfr_set_ui(z.get(), v.as_bool() ? 1 : 0, MPFR_RNDN);
      return z;
    }
    case Kind::Int: {
      MpfNum z(q);
      mpfr_set_si(z.get(), v.as_int(), MPFR_RNDN);  // exact: q >= 64
      return z;
    }
    case Kind::Float: {
      MpfNum z(q);
      mpfr_set_d(z.get(), v.as_float(), MPFR_RNDN);  // exact: q >= 53
      return z;
    }
    case Kind::BigInt:
      return mpf_from_decimal_text(v.big().get_str(), q);
    case Kind::Fraction: {
      // Numerator and denominator are each rounded to q bits first, then divided: two roundings,
      // as mpmath does it.
      MpfNum num = mpf_from_decimal_text(v.fraction().get_num().get_str(), q);
      MpfNum den = mpf_from_decimal_text(v.fraction().get_den().get_str(), q);
      MpfNum z(q);
      mpfr_div(z.get(), num.get(), den.get(), MPFR_RNDN);
      return z;
    }
    case Kind::Mpf:
      return py_mpf(v);
    default:
      return std::nullopt;
  }
}

std::optional<PyResult> mpf_binop(const PyValue& a, const PyValue& b, std::string_view op) {
  if (!a.is(Kind::Mpf) && !b.is(Kind::Mpf)) return std::nullopt;
  if (a.is(Kind::Complex) || b.is(Kind::Complex)) return std::nullopt;
  auto x = value_to_mpf(a);
  auto y = value_to_mpf(b);
  if (!x || !y) return PyResult(PyError::type("unsupported operand type(s) for " + std::string(op)));
  const mpfr_prec_t d = operation_precision();
  MpfNum r(d);
  if (op == "+") {
    mpfr_add(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "-") {
    mpfr_sub(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "*") {
    mpfr_mul(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "/") {
    if (is_finite_zero(*y)) return PyResult(PyError::zero_division());
    mpfr_div(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "**") {
    return mpf_power(*x, *y, d);
  } else {
    return PyResult(PyError::type("unsupported operand type(s) for " + std::string(op)));
  }
  return PyResult(mpf_to_value(r));
}

PyValue mpf_to_value(const MpfNum& z) {
  const unsigned long p = mpf_precision();
  if (p < 54) return PyValue::from_float(mpf_to_double(z));
  MpfNum r(static_cast<mpfr_prec_t>(p));
  mpfr_set(r.get(), z.get(), MPFR_RNDN);
  return py_mpf_new(std::move(r));
}

double mpf_to_double(const MpfNum& z) {
  // MPFR rounds to nearest with ties to even, subnormals included, and gives an infinity of the
  // number's sign beyond the double range.
  return mpfr_get_d(z.get(), MPFR_RNDN);
}

std::partial_ordering mpf_compare(const PyValue& a, const PyValue& b) {
  auto x = value_to_mpf(a);
  auto y = value_to_mpf(b);
  if (!x || !y || mpfr_nan_p(x->get()) || mpfr_nan_p(y->get())) return std::partial_ordering::unordered;
  const int c = mpfr_cmp(x->get(), y->get());
  if (c < 0) return std::partial_ordering::less;
  if (c > 0) return std::partial_ordering::greater;
  return std::partial_ordering::equivalent;
}

PyValue mpf_neg(const PyValue& v) {
  const MpfNum& z = py_mpf(v);
  MpfNum r(z.prec());
  mpfr_neg(r.get(), z.get(), MPFR_RNDN);  // exact
  return mpf_to_value(r);
}

PyValue mpf_abs(const PyValue& v) {
  const MpfNum& z = py_mpf(v);
  MpfNum r(z.prec());
  mpfr_abs(r.get(), z.get(), MPFR_RNDN);  // exact
  return mpf_to_value(r);
}

bool mpf_truthy(const PyValue& v) { return !mpfr_zero_p(py_mpf(v).get()); }

}  // namespace qz
