#pragma once
// A unit of time naming what the values after it are in ("Hours to failure: 120, 190, 260";
// "Assembly minutes for lots 1, 2, 4 and 8 were 100, 80, 64 and 51.2"), where it is the one unit of
// time the question writes: the values are already in it, and no value or result is in another
// unit to convert to. A second unit of time ("... 51.2 hours" beside "minutes", "in seconds"), a
// period a rate is per ("a day", "per hour", "every week") and a unit labelling a number of its own
// ("month 7") keep the word one the reader cannot apply.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at k is such a unit of time.
bool time_unit_of_the_values(const Tokens& tokens, size_t k);

}  // namespace qz::ask
