#pragma once
// Which symbol of a relation a request means by a given name: its exact symbol, its kind (with a
// role after "/"), a phrase of the model's labels, or its description.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/model_pack.h"

namespace qz {

// The name of exactly one symbol, or nothing when the name fits none or several.
std::optional<std::string> resolve_symbol_name(const std::vector<RelationSymbol>& symbols,
                                               const ModelPack& pack, std::string_view given);

}  // namespace qz
