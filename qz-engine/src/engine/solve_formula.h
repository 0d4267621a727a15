#pragma once
// The formula path of solve: a capability given as a relation of symbols, answered by the
// equation solver.
#include <optional>
#include <string>

#include "engine/answer.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz {

Answer solve_formula(const ModelPack& pack, const RelationRecord& relation, const InputList& inputs,
                     const std::optional<std::string>& target);

}  // namespace qz
