#pragma once
// The one sentence a formula capability answers with when no single value can be given: the
// quantity in its own words, the value involved with its unit, and what to check.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/solve_equation.h"
#include "pack/model_pack.h"

namespace qz {

// Symbol name to the text shown for its value ("3 kg", "default: standard value").
using GivenTexts = std::unordered_map<std::string, std::string>;

// Empty when no symbol has the failure's name, or a list failure carries no value.
std::string explain_failure(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                            const SolveFailure& failure, const GivenTexts& given_texts);

// v with 4 significant digits, then a space and the unit unless the unit is empty.
std::string value_with_unit(double v, std::string_view unit);

// A symbol's phrase: its description, or its kind with '_' read as a space.
std::string symbol_phrase(const RelationSymbol& symbol);

// The unit text of a kind for messages: empty for an unknown kind and for the unit "1".
std::string shown_unit(const ModelPack& pack, std::string_view kind);

}  // namespace qz
