// Expr values, their conversions, and the registration of the symbolic kinds with the runtime:
// text, numeric views, truth, the operator stage, equality and method calls.
#include "pysym/sym_value.h"

#include "py/arith_stages.h"
#include "py/convert.h"
#include "py/ext_hooks.h"
#include "py/methods.h"
#include "pysym/poly.h"

namespace qz {

// Boxes symbolic expressions as runtime values and plugs the symbolic code into the runtime
// through function pointers. The conversions unwrap a value into an Expr or a name, while the
// small hook functions unwrap their operands with expr_of or poly_of and wrap the result again. A
// hook does not test the kind of its operand, so the runtime must pick it by kind. Static
// initialisation fills the hook tables, which must happen before the runtime works on an Expr or
// Poly.
PyValue expr_value_new(Expr e) { return PyValue::from_box(Kind::Expr, new ExprBox(std::move(e))); }

PyError type_error_text(std::string_view text) { return PyError::type(std::string(text)); }

PyResultOf<Expr> value_to_expr(const PyValue& v) {
  if (v.is(Kind::Poly)) return poly_as_expr(poly_of(v));
  // The returned Expr shares its node with the temporary value e, so it stays valid after e is
  // gone.
  if (std::optional<PyValue> e = py_number_to_expr(v)) return expr_of(*e);
  return PyError::type("cannot use " + std::string(py_kind_name(v.kind())) + " as an expression");
}

PyResultOf<std::string> value_symbol_name(const PyValue& v) {
  if (v.is(Kind::Str)) return v.str();
  // Only a bare symbol qualifies: x gives "x", while 2*x is a Mul and falls through to the error.
  if (v.is(Kind::Expr) && expr_of(v).is(ExprKind::Symbol)) return expr_of(v).name();
  return type_error_text("a variable is expected");
}

namespace {

std::string hook_expr_text(const PyValue& v) { return expr_to_text(expr_of(v)); }
std::optional<double> hook_expr_eval(const PyValue& v) { return expr_eval_f64(expr_of(v)); }
bool hook_expr_has_free_symbols(const PyValue& v) { return !expr_is_constant(expr_of(v)); }
bool hook_expr_truthy(const PyValue& v) { return !expr_is_zero(expr_of(v)); }
PyValue hook_expr_from_rational(const mpq_class& q) { return expr_value_new(expr_rational(q)); }
std::optional<mpq_class> hook_expr_rational(const PyValue& v) {
  // Only a Rational node carries a meaningful q; without this test pi would be read as the default
  // 0.
  if (!expr_of(v).is(ExprKind::Rational)) return std::nullopt;
  return expr_of(v).rational();
}
std::string hook_poly_expr_text(const PyValue& v) { return expr_to_text(poly_as_expr(poly_of(v))); }
std::string hook_poly_generator(const PyValue& v) { return poly_of(v).gen; }
// The zero polynomial is the one with an empty coefficient list.
bool hook_poly_truthy(const PyValue& v) { return !poly_of(v).coeffs.empty(); }

PyResult hook_expr_neg(const PyValue& v) { return expr_value_new(expr_neg(expr_of(v))); }
PyResult hook_poly_neg(const PyValue& v) { return poly_value_new(poly_neg(poly_of(v))); }
bool hook_expr_eq(const PyValue& a, const PyValue& b) { return expr_equal(expr_of(a), expr_of(b)); }
bool hook_poly_eq(const PyValue& a, const PyValue& b) { return poly_equal(poly_of(a), poly_of(b)); }

// The constant exists so that its initialiser runs the lambda once at program start.
// Initialisation order between translation units is not fixed, so other static initialisers cannot
// count on these hooks.
const bool sym_hooks_registered = [] {
  ExtHooks& h = ext_hooks();
  h.expr_text = &hook_expr_text;
  h.expr_eval_f64 = &hook_expr_eval;
  h.expr_has_free_symbols = &hook_expr_has_free_symbols;
  h.expr_truthy = &hook_expr_truthy;
  h.expr_from_rational = &hook_expr_from_rational;
  h.expr_rational = &hook_expr_rational;
  h.poly_expr_text = &hook_poly_expr_text;
  h.poly_generator = &hook_poly_generator;
  h.poly_truthy = &hook_poly_truthy;
  arith_stage_hooks.expr_binop = &expr_binop;
  arith_stage_hooks.expr_neg = &hook_expr_neg;
  arith_stage_hooks.poly_neg = &hook_poly_neg;
  arith_stage_hooks.expr_eq = &hook_expr_eq;
  arith_stage_hooks.poly_eq = &hook_poly_eq;
  set_method_hook(Kind::Expr, &expr_method);
  set_method_hook(Kind::Poly, &poly_method);
  return true;
}();

}  // namespace

}  // namespace qz
