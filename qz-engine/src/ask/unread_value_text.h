#pragma once
// How a value left unread is named: as the question writes it, up to its last word that can say
// what the value is. A verb its clause goes on with ("machine 1 takes", "line 2 ran out") is no part
// of the value, and a message naming "'1 takes'" would name what is not stated.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// The last token of the value spanning first..last, with the verbs that end the span left out: words
// WordNet knows as verbs first, naming no quantity, period or unit, that none of the reader's tables
// holds, where the clause goes on after them (to a number, or to a word where the verb is no plural
// noun as well).
size_t value_text_last(const Tokens& tokens, size_t first, size_t last);

}  // namespace qz::ask
