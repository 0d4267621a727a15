#pragma once
// Two capabilities with inputs of the same kinds are told apart by the question's words for the
// inputs as much as by their names: a question that writes for each input of one a word of that
// input's own ("a $20 fee" each delivery of an ordering cost, "storing" of a holding cost, "goes
// through" of a demand), and for no input of the other a word of that one's own (a price, rent,
// materials), states the first capability's inputs and not the other's.
#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question (`words`, its word forms, and its tokens, whose verbs are read in their base
// forms) holds, for each required input of `cap`, a word of that input (its meaning, symbol and
// verbs) that no input of `other` has, and for no input of `other` a word that no input of `cap`
// has. Units of time and list words say nothing of which.
bool inputs_named_apart(const ProcedureRecord& cap, const ProcedureRecord& other, const WordSet& words, const Tokens& tokens);

}  // namespace qz::ask
