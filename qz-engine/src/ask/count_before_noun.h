#pragma once
// A count written before the noun an input counts: "7 defect opportunities each", "30 defects".
// An input that counts things ("number of defects found", "defect opportunities per unit") takes
// the one count the question writes before that noun, once the words around the values have placed
// what they tell.
#include "ask/read_capability.h"

namespace qz::ask {

// Places, into each unplaced input that counts a noun no other input counts, the one free whole
// number written right before that noun, or before a word qualifying it ("7 defect opportunities":
// the noun a count is of is the last of the two). None where two counts are written before the same
// noun, or a count's noun is counted by no input.
void place_counts_before_their_noun(ReadingState& s);

}  // namespace qz::ask
