#pragma once
// Fraction: the runtime's exact rational (fractions.Fraction). The payload is FractionBox's GMP
// rational, always reduced with a positive denominator.
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "py/value.h"

namespace qz {

// The exact value of a double. NaN: Value "cannot convert NaN to integer ratio"; an infinity:
// Overflow.
PyResultOf<mpq_class> fraction_from_float(double x);

// The rational spelled by the shortest round-trip text of x (0.1 gives 1/10); nothing for NaN or
// an infinity.
std::optional<mpq_class> fraction_from_text(double x);

// The nearest integer, ties to even.
mpz_class fraction_round(const mpq_class& q);

// A Fraction value from numerator and denominator (den != 0); the result is reduced.
PyValue py_fraction_from_parts(const mpz_class& num, const mpz_class& den);

// Exact arithmetic of the operator chain's Fraction stage: op is "+", "-", "*", "/" or "//".
// A zero divisor gives ZeroDivision; "//" gives an int (the floor of the quotient), the others a
// Fraction.
PyResult fraction_binop(const mpq_class& a, const mpq_class& b, std::string_view op);

// Texts: str() is "n" or "n/d"; repr() is "Fraction(n, d)". All digits, no limit.
std::string fraction_str(const mpq_class& q);
std::string fraction_repr(const mpq_class& q);

}  // namespace qz
