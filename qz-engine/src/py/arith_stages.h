#pragma once
// Entry points through which the modules that own the mpf and the symbolic kinds (Expr, Poly)
// join the operator chain, the negation and the comparisons.
//
// A value of those kinds can only be made by its own module, and that module sets these hooks
// from a static initialiser in the same translation unit as its constructors; so whenever such
// a value exists, its hooks are set. Until then every hook is null and the stage declines.
// The hooks are written once, before main, and only read afterwards.
#include <optional>
#include <string_view>

#include "py/compare.h"
#include "py/value.h"

namespace qz {

// A binary stage: a result, or nullopt to let the chain go on. `op` is "+", "-", "*", "/", "**".
using BinopStageFn = std::optional<PyResult> (*)(const PyValue& a, const PyValue& b,
                                                 std::string_view op);
// Negation of a value of the hook owner's kind.
using NegStageFn = PyResult (*)(const PyValue& a);
// An equality test; never fails.
using EqStageFn = bool (*)(const PyValue& a, const PyValue& b);
// A three-way comparison that may be Unordered.
using OrderStageFn = PyOrdering (*)(const PyValue& a, const PyValue& b);

struct ArithStageHooks {
  // mpf module: the mpf stage of + - * / ** (declines unless an operand is an mpf and neither
  // is complex), negation of an mpf, and mpf_compare (both operands through value_to_mpf).
  BinopStageFn mpf_binop = nullptr;
  NegStageFn mpf_neg = nullptr;
  OrderStageFn mpf_compare = nullptr;
  // Symbolic module: the symbolic stage (declines unless an operand is an Expr or a Poly),
  // negation of an Expr and of a Poly, equality of two Polys, and equality where one operand
  // is an Expr (both made exact symbolic numbers; false when either has none).
  BinopStageFn expr_binop = nullptr;
  NegStageFn expr_neg = nullptr;
  NegStageFn poly_neg = nullptr;
  EqStageFn poly_eq = nullptr;
  EqStageFn expr_value_eq = nullptr;
};

inline constinit ArithStageHooks arith_stage_hooks{};

}  // namespace qz
