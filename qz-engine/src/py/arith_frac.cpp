// The Fraction stage of the operator chain: exact rational arithmetic on GMP rationals.
#include "py/arith.h"
#include "py/arith_detail.h"

namespace qz::arith {

PyResult fraction_stage(BinOp op, const mpq_class& a, const mpq_class& b) {
  // GMP's rational operations keep their results canonical (reduced, positive denominator).
  switch (op) {
    case BinOp::Add: return py_fraction_new(a + b);
    case BinOp::Sub: return py_fraction_new(a - b);
    case BinOp::Mul: return py_fraction_new(a * b);
    case BinOp::TrueDiv:
      if (sgn(b) == 0) return PyError::zero_division();
      return py_fraction_new(a / b);
    case BinOp::FloorDiv: {
      if (sgn(b) == 0) return PyError::zero_division();
      // floor(a / b) = floor((an * bd) / (ad * bn)), an integer.
      mpz_class num = a.get_num() * b.get_den();
      mpz_class den = a.get_den() * b.get_num();
      mpz_class q;
      mpz_fdiv_q(q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
      return py_int_from_bigint(q);
    }
  }
  py_panic("fraction_stage: operator");
}

}  // namespace qz::arith
