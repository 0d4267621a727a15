#pragma once
// The unit the placed values are written in ("shape 1.8, characteristic life 120,000 cycles ...
// reliability at 40,000 cycles"): the same word right after two placed values or more, and after no
// value left unplaced. The values were read in it, so it changes none of them; a word after a value
// that found no input may be why it found none, and stays a word to doubt.
#include <cstddef>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether a stated value found no input: the reading names it among the values left unread.
bool value_left_unplaced(const ReadingState& s, const ValueReading& v);

// Whether the word at k is such a unit, written right after one of those values.
bool unit_of_placed_values(const ReadingState& s, size_t k);

}  // namespace qz::ask
