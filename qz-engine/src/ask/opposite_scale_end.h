#pragma once
// A result asked for at the other end of its scale: "which site has the highest cost" of a capability
// whose result is the cheapest site.
#include <optional>
#include <string>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The word of the request clause that names one end of a scale ("highest", "minimum") where the
// asked result's own words name the other end ("lowest cost site") and no result of the capability
// names that end: the answer would give the other extreme than the one asked for. None otherwise.
std::optional<std::string> opposite_scale_end(const ProcedureRecord& cap, const ProcedureOutput& result, const Tokens& t);

}  // namespace qz::ask
