#pragma once
// Precedence written in words: "1 precedes 2 and 3", "2 and 3 both precede 4", "1 comes before 2",
// "3 must finish before 5", "4 follows 2", "5 can start after 3 and 4". Each relation gives the pairs
// [a, b], a done before b, of an input of pairs whose words are those of precedence.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the pairs the question writes in words into the capability's precedence input, when it
// has one still unplaced, and consumes their numbers.
void place_precedence_words(ReadingState& s);

}  // namespace qz::ask
