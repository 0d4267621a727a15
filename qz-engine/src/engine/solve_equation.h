#pragma once
// The equation solver of formula capabilities: the value of one unknown symbol of a relation from
// the values of all the others, worked out from the relation's pre-solved forms, polished on its
// residual and checked against the relation and the target's sign.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "expr/eval_complex.h"
#include "pack/model_pack.h"

namespace qz {

struct Solution {
  double value = 0.0;
  double error = 0.0;  // estimate of the absolute error; may be infinite
};

// Why there is no single value. `name` is the target's, except for SignViolated, where it is the
// symbol whose given or defaulted value breaks its own sign.
struct SolveFailure {
  enum class Kind : uint8_t {
    SignViolated,         // value, name
    Inadmissible,         // name, values
    NoRealValue,          // name
    Ambiguous,            // name, values
    OutOfRange,           // decade, name
    Unreliable,           // name
    ImpossibleMagnitude,  // sign, decade, name
  };
  Kind kind = Kind::NoRealValue;
  std::string name;
  double value = 0.0;          // SignViolated
  std::vector<double> values;  // Inadmissible, Ambiguous
  double decade = 0.0;         // OutOfRange, ImpossibleMagnitude: log10 of the magnitude
  double sign = 0.0;           // ImpossibleMagnitude: +1 or -1
};

using SolveResult = std::variant<Solution, SolveFailure>;

// The relative residual of the relation and the relative bound on its rounding error.
struct ResidualCheck {
  double residual = 0.0;
  double bound = 0.0;
};

// Nothing when a residual term cannot be evaluated to a finite value. `values` must hold every
// symbol of the relation.
std::optional<ResidualCheck> relation_residual(const RelationRecord& relation,
                                               const SymbolValues& values);

// The residual test a candidate value must pass: within 1e-9, or within four rounding bounds.
bool residual_passes(const ResidualCheck& check);

// `values` holds every given or defaulted symbol and never the target; it is not changed.
SolveResult solve_equation(const RelationRecord& relation, const std::string& target,
                           const SymbolValues& values);

}  // namespace qz
