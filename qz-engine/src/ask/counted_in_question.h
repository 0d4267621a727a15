#pragma once
// A noun the question counts: written right after a number ("7,200 cartons a year") or after "how
// many" ("how many kegs a month"). Wherever else the question writes that noun ("keeping a carton
// for a year costs $1", "we sell the kegs at $90"), it names the same things: what the values are
// per, as the count says, not a unit or a period the reader has to apply.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at k is, in either number, a noun the question counts at another place, and
// none of the reader's tables (units of time, periods, money, scales, shares) holds it.
bool counted_in_question(const Tokens& tokens, size_t k);

}  // namespace qz::ask
