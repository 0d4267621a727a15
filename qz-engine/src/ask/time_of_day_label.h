#pragma once
// A noun naming a part of the day or a time of some event ("at the peak", "in the morning", "over
// lunch") beside a value whose own unit of time or period is written ("120 calls an hour at the
// peak", "a call every 40 seconds at peak"): it says when the value holds, and the value's own unit
// says what it is per; it scales nothing. Where it would make the period itself ("every morning",
// "40 a morning", "300 mornings") it may be what the value is per, and stays unknown.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at k is a noun WordNet names a period of time by that no table of the reader
// holds, GNU units defines no unit by and no adjective of a period writes, written neither right
// after a number nor after a word making it the period of a rate.
bool period_label(const Tokens& tokens, size_t k);

}  // namespace qz::ask
