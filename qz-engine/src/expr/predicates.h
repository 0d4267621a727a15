#pragma once
// The bounded evaluator and the predicates of the equation solver over expression trees: the
// rounding-error bound of a value, whether its order of magnitude is known even where the value
// leaves the range of doubles, its sign, and sums of terms at a trial value.
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "common/result.h"
#include "expr/eval_complex.h"

namespace qz {

// A value with a first-order bound on the rounding error accumulated in computing it.
struct Bounded {
  Complex v;
  double err = 0.0;  // non-negative, may be +inf
};
using BoundedComplex = Result<Bounded, std::string>;

BoundedComplex eval_bounded(const ExprNode& node, const SymbolValues& values);

bool node_contains_log1p(const ExprNode& node);
// The value is known to within half its magnitude (or is an exact zero).
bool node_value_reliable(const ExprNode& node, const SymbolValues& values);
// The decimal exponent of the magnitude is certain to half a decade.
bool node_decade_known(const ExprNode& node, const SymbolValues& values);
// +1 or -1 when the sign can be determined, also beyond the range of doubles.
std::optional<double> node_sign(const ExprNode& node, const SymbolValues& values);
// (sum of the real values, sum of their bounds) of the terms with `name` bound to x; nothing when
// a term fails, is not finite or not real.
std::optional<std::pair<double, double>> eval_terms_at(std::span<const ExprNode> terms,
                                                       const SymbolValues& values,
                                                       const std::string& name, double x);

}  // namespace qz
