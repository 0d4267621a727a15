#pragma once
// Solving one structured request: a capability key, the given inputs in order and an optional
// target. Every way through ends in exactly one Answer; nothing is kept between calls.
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/input_value.h"
#include "pack/model_pack.h"

namespace qz {

Answer solve(const ModelPack& pack, std::string_view key, const InputList& inputs,
             const std::optional<std::string>& target);

// The procedure path of solve.
Answer solve_native(const ModelPack& pack, std::string_view key, const InputList& inputs,
                    const std::optional<std::string>& target);

}  // namespace qz
