#pragma once
// What a thing can do, not what it did: "the kitchen can turn out 500 meals a day", "the line was
// built to fill 3,000 cases a shift". A verb after "can" or "could", or the infinitive a passive verb
// of making governs ("was built to", "is designed to", "was set up to"), says what the thing is able
// to do: a capacity, never the actual amount that was made, however much its verb is one of making.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the value at `position` is the object of such a verb within its clause.
bool written_as_able(const Tokens& tokens, size_t position);

}  // namespace qz::ask
