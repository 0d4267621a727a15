#pragma once
// Entry points through which the symbolic algebra (the Expr and Poly kinds) joins the operator
// chain, negation and equality, without the runtime depending on it.
//
// A value of those kinds can only be made by the symbolic module, and that module sets these
// hooks from a static initialiser in the same translation unit as its constructors, e.g.
//     static const bool registered = [] { arith_stage_hooks.expr_binop = &expr_binop; return true; }();
// so whenever such a value exists, its hooks are set. Until then every hook is null and the
// stage declines. The hooks are written once, before main, and only read afterwards.
#include <optional>
#include <string_view>

#include "py/value.h"

namespace qz {

struct ArithStageHooks {
  // The symbolic stage of + - * / **: a result, or nullopt (declined) unless an operand is an
  // Expr or a Poly. `op` is "+", "-", "*", "/" or "**".
  std::optional<PyResult> (*expr_binop)(const PyValue& a, const PyValue& b,
                                        std::string_view op) = nullptr;
  // Negation of an Expr value, and of a Poly value.
  PyResult (*expr_neg)(const PyValue& expr) = nullptr;
  PyResult (*poly_neg)(const PyValue& poly) = nullptr;
  // Structural equality of two Expr values.
  bool (*expr_eq)(const PyValue& x, const PyValue& y) = nullptr;
  // Equality of two Poly values: generators, rational and symbolic coefficient lists.
  bool (*poly_eq)(const PyValue& p, const PyValue& q) = nullptr;
};

inline constinit ArithStageHooks arith_stage_hooks{};

}  // namespace qz
