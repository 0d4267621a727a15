#pragma once
// A letter said of each of the things a question counts: "each unit R = 0.9", "each module
// R = 0.88". The letter names the input by itself, as it would with nothing before it; the words
// before it say which thing it is of.
#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i is a letter said of each thing: "each" stands right before it, or "each"
// and one noun of the thing.
bool letter_said_of_each(const Tokens& t, size_t i);

}  // namespace qz::ask
