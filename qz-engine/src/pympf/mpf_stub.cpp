/*
 * Provides the mpf interface without multiprecision arithmetic: conversion and the operator stage
 * yield nullopt, comparison is unordered, and a result becomes a float whatever the working
 * precision.
 */
#include "pympf/mpf.h"

namespace qz {
PyValue py_mpf_new(MpfNum z) { return PyValue::from_box(Kind::Mpf, new MpfBox(std::move(z))); }
unsigned long& mpf_precision() { thread_local unsigned long p = 53; return p; }
std::optional<MpfNum> value_to_mpf(const PyValue&) { return std::nullopt; }
std::optional<PyResult> mpf_binop(const PyValue&, const PyValue&, std::string_view) { return std::nullopt; }
PyValue mpf_to_value(const MpfNum& z) { return PyValue::from_float(mpfr_get_d(z.get(), MPFR_RNDN)); }
// The text is not read; mpfr_init2 leaves the new number as NaN with prec bits.
MpfNum mpf_from_decimal_text(std::string_view, mpfr_prec_t prec) { return MpfNum(prec); }
std::partial_ordering mpf_compare(const PyValue&, const PyValue&) { return std::partial_ordering::unordered; }
double mpf_to_double(const MpfNum& z) { return mpfr_get_d(z.get(), MPFR_RNDN); }
PyValue mpf_neg(const PyValue& v) { return v; }
PyValue mpf_abs(const PyValue& v) { return v; }
bool mpf_truthy(const PyValue& v) { return !mpfr_zero_p(py_mpf(v).get()); }
}  // namespace qz
