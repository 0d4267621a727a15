#pragma once
// Poly: the univariate polynomial over the rationals of the sympy look-alike.
#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/value.h"
#include "sym/expr.h"

namespace qz {

struct Poly {
  std::vector<mpq_class> coeffs;  // coefficient of gen**i at i; no trailing zero
  std::string gen;
  // Only for a polynomial with a coefficient that is not an exact rational; coeffs is then empty.
  std::optional<std::vector<Expr>> symbolic;
};

struct PolyBox : Box {
  Poly p;
  explicit PolyBox(Poly x) : p(std::move(x)) {}
};

PyValue poly_value_new(Poly p);
inline const Poly& poly_of(const PyValue& v) { return v.box_as<PolyBox>().p; }

enum class PolyFailure { NotPolynomial, CoefficientNotRational };

// Coefficients of the expression in the generator, ascending (may end in zeros); nothing when it is
// not a polynomial in it.
std::optional<std::vector<Expr>> expr_coeffs(const Expr& x, std::string_view gen);
Result<Poly, PolyFailure> poly_from_expr(const Expr& x, std::string_view gen);
Poly poly_from_coeffs(std::string gen, std::vector<mpq_class> coeffs);
// An operand of + - * as a polynomial in gen: a Poly itself, or a number or Expr that is one.
std::optional<Poly> coerce_to_poly(std::string_view gen, const PyValue& v);

Poly poly_add(const Poly& a, const std::vector<mpq_class>& b);
Poly poly_neg(const Poly& a);
Poly poly_mul(const Poly& a, const std::vector<mpq_class>& b);
Poly poly_pow(const Poly& a, uint32_t n);
Poly poly_monic(const Poly& a);
Poly poly_diff(const Poly& a);
mpq_class poly_eval_exact(const std::vector<mpq_class>& coeffs, const mpq_class& x);
Expr poly_as_expr(const Poly& p);
bool poly_equal(const Poly& a, const Poly& b);

PyError eval_needs_point();
// The methods degree, diff, eval and monic.
PyResult poly_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);
// The sympy function Poly(expr, gen).
PyResult sympy_poly(std::span<const PyValue> args);

}  // namespace qz
