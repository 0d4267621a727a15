#pragma once
// A count of things that says again how many values a placed list holds ("an assembly of 4 parts in
// series with failure rates of ...", "our 9 stock lines: 88k, 2.4k, ..."): it restates the list's
// length. Where no input could take it, it is named among the values stated and not needed, never
// left as a value unread.
#include "ask/read_capability.h"

namespace qz::ask {

// After the lists are placed: takes each whole number before a plural noun of things that equals the
// length of a list placed, where the capability's inputs do not name those things and every whole
// number the capability takes already holds a value, and names it as not needed.
void name_counts_restating_lists(ReadingState& s);

}  // namespace qz::ask
