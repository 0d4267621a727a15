#pragma once
// A line, a machine or a site named by its number at the head of a ticket or a note ("Line 3 -
// planned 7.5 h; ...", "Press 2: downtime 40 min, ..."): the number says which one the values are
// of, not a value of its own.
#include <cstddef>
#include <string_view>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the number at p is such a head's: a whole number after one of the nouns of equipment or
// places, the noun opening its sentence (or after "for", "on" or "at"), a colon, a dash spaced on
// both sides or a comma after the number and a word after that. A second item of the same noun with
// a number makes them numbered items, no head.
bool numbers_the_head(const Tokens& t, size_t p);

// Whether w is one of the nouns of equipment or places a shop floor numbers ("line", "press").
bool numbered_place_noun(std::string_view w);

}  // namespace qz::ask
