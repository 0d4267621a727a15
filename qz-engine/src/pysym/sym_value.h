#pragma once
// Symbolic expressions as runtime values, and the conversions between the two.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/value.h"
#include "sym/expr.h"

namespace qz {

struct ExprBox : Box {
  Expr e;
  explicit ExprBox(Expr x) : e(std::move(x)) {}
};

PyValue expr_value_new(Expr e);
inline const Expr& expr_of(const PyValue& v) { return v.box_as<ExprBox>().e; }

// A Poly as its expression, a number or Expr as itself; else Type "cannot use {} as an expression".
PyResultOf<Expr> value_to_expr(const PyValue& v);
// A str's text or a symbol's name; else Type "a variable is expected".
PyResultOf<std::string> value_symbol_name(const PyValue& v);
PyError type_error_text(std::string_view text);

// The symbolic stage of the operators: nothing unless an operand is an Expr or a Poly.
std::optional<PyResult> expr_binop(const PyValue& a, const PyValue& b, std::string_view op);

struct SubsPair {
  std::string name;
  Expr value;
};
PyResultOf<std::vector<SubsPair>> subs_pairs_from_dict(const std::vector<PyPair>& entries);
Expr expr_subs(const Expr& x, const std::vector<SubsPair>& pairs);
Expr expr_expand(const Expr& x);
Expr expand_product(const Expr& p, const Expr& q);
bool expr_has_zoo_or_nan(const Expr& x);

enum class EvalfFailure { DivisionByZero, NoValue, NoRealValue };
Result<double, EvalfFailure> expr_evalf(const Expr& x, const SymbolLookup& values);

// The sympy look-alike's functions by name.
PyResult sympy_call(std::string_view name, std::span<const PyValue> args);
// The methods diff, evalf, expand, has and subs of an Expr value.
PyResult expr_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);

}  // namespace qz
