#pragma once
// The bounds a capability's conditions state for an input, in the words its document writes them:
// "0 < alpha, beta <= 1", "1 <= horizon <= 1000", "0.5 < service_level < 1".
#include <optional>
#include <string>
#include <vector>

#include "ask/qualifiers.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct StatedBounds {
  std::optional<double> low, high;
};

// The bounds of `symbol` read from the capability's conditions: each written as a chain of numbers
// and lists of input symbols joined by <, <=, > or >=. A condition written otherwise ("salvage <
// cost < price", "all inputs > 0") bounds nothing by a number and is passed over.
StatedBounds stated_bounds(const ProcedureRecord& capability, const std::string& symbol);

// Whether `x` lies outside the bounds the conditions state for `symbol`. A bound is taken as
// reaching its own value: a strict one ("0 < alpha") keeps out only what lies beyond it.
bool outside_stated_bounds(const ProcedureRecord& capability, const std::string& symbol, double x);

// One value's scores by input (`scores`, with its `fits`): where its words name inputs that admit
// it and inputs whose stated bounds keep it out, alike within `margin`, those it lies outside are
// no longer named ("a trend of 25 a quarter" beside "0 < alpha, beta <= 1"). A value named by no
// input that admits it, or named well above the rest by one that does not ("beta = 1.4"), keeps
// its scores: its own name gives it to that input, and it is left to say it is out of bounds. An
// input of a fraction or a probability keeps its own rule for a number above one.
void keep_to_stated_bounds(const ProcedureRecord& capability, const std::vector<const ProcedureInput*>& inputs,
                           const QualifiedValue& value, const std::vector<std::optional<ValueFit>>& fits,
                           std::vector<float>& scores, float margin);

}  // namespace qz::ask
