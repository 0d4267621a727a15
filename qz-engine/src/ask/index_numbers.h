#pragma once
// A number that says which one, not how many or how much: "unit 20", "unit number 8", "sample no. 3",
// and the ordinal a question asks of ("how long will the 8th take?").
#include "ask/read_capability.h"

namespace qz::ask {

// Whether the number ending at p is written as an ordinal ("8th", "2nd").
bool written_ordinal(const Tokens& t, size_t p);

// Where the capability takes a whole number that names one of a run ("unit number n", "sample
// number i"), still open: the whole number written right after that noun, with "number", "no." or
// "#" between them or not, is its value; so is an ordinal ("the 8th", "the 16th unit") in the
// sentence that asks the question, where the capability has one such input. The noun after "first"
// ("the first unit 10 hours") and a number with a unit, a percent or a scale name no position.
void place_index_numbers(ReadingState& s);

}  // namespace qz::ask
