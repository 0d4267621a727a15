/*
 * Provides the Fraction interface with float conversion and arithmetic disabled, while
 * construction and texts use real GMP rationals.
 */
#include "pyfrac/fraction.h"

namespace qz {
PyResultOf<mpq_class> fraction_from_float(double) { return PyError::unsupported("not built"); }
std::optional<mpq_class> fraction_from_text(double) { return std::nullopt; }
mpz_class fraction_round(const mpq_class& q) { return q.get_num() / q.get_den(); }
PyValue py_fraction_from_parts(const mpz_class& n, const mpz_class& d) {
  // d must be nonzero; canonicalize reduces and keeps the denominator positive, so 6/-4 becomes
  // -3/2.
  mpq_class q(n, d); q.canonicalize(); return py_fraction_new(std::move(q));
}
PyResult fraction_binop(const mpq_class&, const mpq_class&, std::string_view) { return PyError::unsupported("not built"); }
// GMP omits a denominator of 1: 3/1 gives "3".
std::string fraction_str(const mpq_class& q) { return q.get_str(); }
std::string fraction_repr(const mpq_class& q) { return "Fraction(" + q.get_num().get_str() + ", " + q.get_den().get_str() + ")"; }
}  // namespace qz
