#pragma once
// A choice of an input written by the words its meaning glosses it with: "lpt (longest first)" is
// chosen by "the longest job first" or "longest processing time first".
#include <string>

#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question's words say the gloss of a choice in the input's meaning (two words in
// brackets after the choice) in that order, with only nouns between them ("longest processing time
// first"). A gloss word joined to another by a conjunction ("longest or shortest first") is no
// choice made.
bool says_choice_gloss(const ProcedureInput& in, const std::string& choice, const WordList& words);

}  // namespace qz::ask
