#pragma once
// A keyword or everyday term of a capability written word for word in a question ("biggest task
// first", "rectangular grid"): it says the rule that tells the capability from another taking
// inputs of the same kinds as well as a word of its name would.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question writes a keyword or an everyday term of `cap` side by side and in order,
// holding a word that tells `cap` from `other`: none of `other`'s name, keywords, everyday terms
// and results' meanings writes it, no input of `cap` is named by it, and it is no verb alone (a
// verb says what both do). A phrase written as the name of a stated value ("shipping volumes of
// 400, 250 and 600") names that value, no rule.
bool writes_own_phrase(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& t);

}  // namespace qz::ask
