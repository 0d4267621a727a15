#pragma once
// A name that says what it is of or for before its value: "weekly demand for hinges averages 60",
// "daily usage of our resin is 120". The words from "for" or "of" to the value name the things;
// the name's own words, a period word among them, stand before.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at k, read back from a value, joins a name to the things it is of or for: "for"
// or "of" after a word of the name, or an article or possessive right after such a "for" or "of"
// ("for the valve", "of our resin").
bool joins_name_to_its_things(const Tokens& tokens, size_t k);

}  // namespace qz::ask
