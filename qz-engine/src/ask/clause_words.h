#pragma once
// The words of a value's clause that the reader does not know: "lead time of 3 glorbish days",
// "demand 600 blent per year". Such a word may change what the value is, so the reading names it
// as a doubt and the question is not answered with the value taken as if it were not written.
#include "ask/read_capability.h"

namespace qz::ask {

// A doubt for each word the reader does not know between each stated value and the start of its
// clause (its input's name and what joins it), and after the value up to the clause's end.
void doubt_unknown_clause_words(ReadingState& s);

}  // namespace qz::ask
