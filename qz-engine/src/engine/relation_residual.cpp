// The relation's residual relative to the size of its terms: the test every value of a formula
// capability passes before it is answered.
#include <cmath>

#include "engine/solve_equation.h"
#include "expr/predicates.h"
#include "lib/finite_complex.h"

namespace qz {

namespace {


}  // namespace

std::optional<ResidualCheck> relation_residual(const RelationRecord& relation,
                                               const SymbolValues& values) {
  Complex sum;
  double magnitudes = 0.0, bounds = 0.0;
  for (const ExprNode& term : relation.residual_terms) {
    BoundedComplex r = eval_bounded(term, values);
    if (r.is_err() || !finite(r.value().v)) return std::nullopt;
    sum.re += r.value().v.re;
    sum.im += r.value().v.im;
    magnitudes += std::hypot(r.value().v.re, r.value().v.im);
    bounds += r.value().err;
  }
  // Terms that scale the residual without being part of it.
  double scale_terms = 0.0;
  for (const ExprNode& term : relation.residual_bounded) {
    Result<Complex, std::string> r = eval_complex(term, values);
    if (r.is_err() || !finite(r.value())) return std::nullopt;
    scale_terms += std::hypot(r.value().re, r.value().im);
  }
  double scale = std::isnan(scale_terms) ? magnitudes : std::max(magnitudes, scale_terms);
  if (!(scale > 0.0)) return ResidualCheck{0.0, 0.0};
  return ResidualCheck{std::hypot(sum.re, sum.im) / scale, bounds / scale};
}

bool residual_passes(const ResidualCheck& check) {
  return check.residual <= 1e-9 || check.residual <= 4.0 * check.bound;
}

}  // namespace qz
