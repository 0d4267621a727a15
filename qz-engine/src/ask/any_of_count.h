#pragma once
// The components a k-out-of-n system needs, written with "any": "4 engines and can fly on any 2",
// "works when any 3 of its 5 pumps run", "any 2 of the 3 generators", "needs at least 2 of its 4
// engines", "needs 3 of them running", "2 of 3 pumps must run", "any 2 running".
#include "ask/read_capability.h"

namespace qz::ask {

// Where the capability takes whole counts named k (needed) and n (installed), both still open: the
// count after "any" (or "at least"), or a count followed by "of", is k, and n is the count written
// right after it ("any 3 of its 5"; the only form "at least" takes; a plain "2 of 3 pumps" names its
// units) or, for "of them" or "any 2" alone, the nearest count of things before it in its sentence.
// Each is a whole count of at least 1, k at most n.
void place_any_of_count(ReadingState& s);

}  // namespace qz::ask
