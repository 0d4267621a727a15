#pragma once
// Whether the question asks for a result of a capability by one of the result's everyday names,
// word for word: its asked clause is one ("how many containers should circulate", "when should we
// reorder"), or its asked words are ("buffer stock", "uptime"). What a question asks for, written
// as the field writes it, says which capability it is about above the names its values are given.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

bool asked_by_everyday_name(const ProcedureRecord& procedure, const Tokens& tokens);

}  // namespace qz::ask
