#pragma once
// mpf: a binary floating-point number of run-time precision (mpmath's mpf), on MPFR.
//
// Every thread has a working precision (53 bits at first). Operations run 64 guard bits above it
// and are rounded once when the result becomes a value; below 54 bits that value is a plain float,
// so an mpf value exists only once a thread works at 54 bits or more.
#include <mpfr.h>

#include <compare>
#include <optional>
#include <string_view>

#include "py/value.h"

namespace qz {

// MPFR keeps the constants and tables of exp, log and pi in caches of each thread; a thread that
// made an MpfNum frees them when it ends.
void free_mpfr_caches_at_thread_exit();

// One MPFR number, owned. Copies keep the source's precision.
class MpfNum {
 public:
  explicit MpfNum(mpfr_prec_t prec) {
    free_mpfr_caches_at_thread_exit();
    mpfr_init2(v_, prec);
  }
  MpfNum(const MpfNum& o) {
    free_mpfr_caches_at_thread_exit();
    mpfr_init2(v_, mpfr_get_prec(o.v_));
    mpfr_set(v_, o.v_, MPFR_RNDN);
  }
  MpfNum(MpfNum&& o) noexcept {
    mpfr_init2(v_, MPFR_PREC_MIN);
    mpfr_swap(v_, o.v_);
  }
  MpfNum& operator=(MpfNum o) noexcept { mpfr_swap(v_, o.v_); return *this; }
  ~MpfNum() { mpfr_clear(v_); }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }
  mpfr_prec_t prec() const { return mpfr_get_prec(v_); }

 private:
  mpfr_t v_;
};

// The payload of a value of kind mpf; never changed after it is made.
struct MpfBox : Box {
  MpfNum v;
  explicit MpfBox(MpfNum x) : v(std::move(x)) {}
};
inline const MpfNum& py_mpf(const PyValue& v) { return v.box_as<MpfBox>().v; }
PyValue py_mpf_new(MpfNum z);

// The thread's working precision in bits (a per-thread cell, 53 on first use).
unsigned long& mpf_precision();

// A value as a multiprecision number at max(working precision, 64) bits: bool, int, big int,
// float, Fraction and mpf convert; any other kind gives nothing.
std::optional<MpfNum> value_to_mpf(const PyValue& v);

// The operator stage for +, -, *, / and **: declines (nullopt) unless one operand is an mpf and
// neither is complex.
std::optional<PyResult> mpf_binop(const PyValue& a, const PyValue& b, std::string_view op);

// A result back as a value: a float below 54 bits of working precision, else an mpf rounded to it.
PyValue mpf_to_value(const MpfNum& z);

// Decimal text read at the given precision, to nearest with ties to even.
MpfNum mpf_from_decimal_text(std::string_view text, mpfr_prec_t prec);

// Numeric order of two values converted with value_to_mpf; unordered when either does not
// convert or is NaN.
std::partial_ordering mpf_compare(const PyValue& a, const PyValue& b);

// The nearest double (ties to even; beyond the range an infinity of the number's sign).
double mpf_to_double(const MpfNum& z);

// Unary minus and abs() of an mpf value, returned through mpf_to_value.
PyValue mpf_neg(const PyValue& v);
PyValue mpf_abs(const PyValue& v);

// Truth value: not zero (NaN and the infinities are true).
bool mpf_truthy(const PyValue& v);

}  // namespace qz
