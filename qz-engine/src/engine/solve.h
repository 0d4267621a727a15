#pragma once
// Solving one structured request: a capability key, the given inputs in order and an optional
// target. Every way through ends in exactly one Answer; nothing is kept between calls.
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz {

// The capability found by key among the procedures (solve_procedure), then among the relations
// (solve_formula); any other key is an unknown capability.
Answer solve(const ModelPack& pack, std::string_view key, const InputList& inputs,
             const std::optional<std::string>& target);

}  // namespace qz
