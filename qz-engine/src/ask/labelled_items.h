#pragma once
// Items labelled one by one, each with several values in the same roles, written as parallel lists:
// "A at x=10, y=40 shipping 500 tons; B at x=60, y=20 ...", "site A has fixed costs of $250k and a
// variable cost of $11, site B $100k and $30, ...", "coffee sells at 3.50 (variable cost 1.00),
// sandwiches at 6.00 (variable 3.60) ...". The first item names each value's role by its words;
// the later items repeat its order, naming their roles or not. "plus" or "+" joins an item's values as
// "and" does ("$210k a year fixed plus $7 a unit"); an item in a sentence of its own names every
// role again ("Line X: price $25, variable cost $15. Line Y: price $40, variable cost $22").
#include <vector>

#include "ask/context.h"
#include "ask/read_capability.h"

namespace qz::ask {

// The input still unplaced (a choice aside) that the words name above every other by a margin; none
// when none scores or two score too closely.
const ProcedureInput* input_named_above_others(const ReadingState& s, const std::vector<ContextWord>& words);

// Places one list per role into the capability's list inputs still unplaced, when two or more items
// stand one after another in one sentence, each with as many values as the first, and every role a
// later item names is the one the first item gives that place. Items of unequal shape place nothing.
void place_labelled_items(ReadingState& s);

}  // namespace qz::ask
