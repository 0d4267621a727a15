#pragma once
// A rule of order written in everyday words ("run them by due date", "sequence by processing
// time"): the things are taken by what the rule's name says, which tells it from a rule taking the
// same inputs by another of them.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question takes its things "by" or "in order of" words that are all words of `cap`'s
// name, one of them no word of `other`'s name.
bool sorted_by_own_name_words(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& t);

}  // namespace qz::ask
