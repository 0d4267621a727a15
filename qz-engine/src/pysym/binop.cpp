// The symbolic stage of + - * / **: exact expressions, and polynomials kept as polynomials where
// both operands are polynomials in the same generator.
#include "py/convert.h"
#include "pysym/poly.h"
#include "pysym/sym_value.h"

namespace qz {

namespace {

// Any operator other than the four named falls through to the power at the end, so callers must
// pass only the five binary operators.
Expr expression_rule(Expr a, Expr b, std::string_view op) {
  if (op == "+") return expr_sum({std::move(a), std::move(b)});
  if (op == "-") return expr_sum({std::move(a), expr_neg(std::move(b))});
  if (op == "*") return expr_mul2(std::move(a), std::move(b));
  if (op == "/") {
    // Division is multiplication by b**-1, so a zero divisor has to be caught before expr_power
    // would raise it to -1.
    if (expr_is_zero(b)) return expr_zoo();
    return expr_mul2(std::move(a), expr_power(std::move(b), expr_int(-1)));
  }
  return expr_power(std::move(a), std::move(b));
}

}  // namespace

// An empty result means neither operand is symbolic and this stage does not apply; a PyResult,
// even one holding an error, is the final answer.
std::optional<PyResult> expr_binop(const PyValue& a, const PyValue& b, std::string_view op) {
  bool poly = a.is(Kind::Poly) || b.is(Kind::Poly);
  if (!poly) {
    if (!a.is(Kind::Expr) && !b.is(Kind::Expr)) return std::nullopt;
    std::optional<PyValue> x = py_number_to_expr(a);
    std::optional<PyValue> y = py_number_to_expr(b);
    if (!x || !y) return PyResult(PyError::type("unsupported operand for " + std::string(op)));
    return PyResult(expr_value_new(expression_rule(expr_of(*x), expr_of(*y), op)));
  }
  const std::string& gen = a.is(Kind::Poly) ? poly_of(a).gen : poly_of(b).gen;
  if (op == "+" || op == "-" || op == "*") {
    std::optional<Poly> p = coerce_to_poly(gen, a);
    std::optional<Poly> q = p ? coerce_to_poly(gen, b) : std::nullopt;
    // An operand that does not coerce, such as 1/x or one with an irrational coefficient, is no
    // error: control drops to the expression path below. Division has no polynomial branch and
    // goes there directly.
    if (p && q) {
      if (op == "+") return PyResult(poly_value_new(poly_add(*p, q->coeffs)));
      if (op == "-") return PyResult(poly_value_new(poly_add(*p, poly_neg(*q).coeffs)));
      return PyResult(poly_value_new(poly_mul(*p, q->coeffs)));
    }
  } else if (op == "**" && a.is(Kind::Poly)) {
    if (std::optional<PyValue> n = py_number_to_expr(b)) {
      const Expr& e = expr_of(*n);
      // The integer test comes first because rational() is read next. The range 0 to 512 bounds
      // the repeated multiplication in poly_pow; any other exponent gives an expression power.
      if (expr_is_integer(e) && sgn(e.rational()) >= 0 && e.rational() <= 512) {
        return PyResult(poly_value_new(poly_pow(poly_of(a), static_cast<uint32_t>(e.rational().get_num().get_ui()))));
      }
    }
  }
  PyResultOf<Expr> x = value_to_expr(a);
  if (x.is_err()) return PyResult(std::move(x).error());
  PyResultOf<Expr> y = value_to_expr(b);
  if (y.is_err()) return PyResult(std::move(y).error());
  return PyResult(expr_value_new(expression_rule(std::move(x).value(), std::move(y).value(), op)));
}

}  // namespace qz
