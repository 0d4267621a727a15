#pragma once
// Rows or columns of a table written under one noun and numbered from 1 ("machine 1 takes 8, 6 and
// 7 min, machine 2 takes ...", "store 1 is at (2, 8), store 2 at ..."): the numbers say which row
// the values are of. Where there are as many as the lists placed, or as each placed list is long,
// they are named among the values stated and not needed, never left as values unread.
#include "ask/read_capability.h"

namespace qz::ask {

// After the lists are placed: takes the whole numbers 1, 2, ..., n (n of 2 at least), each written
// right after the same singular noun and left unplaced, where n is the number of lists placed or the
// length of every list placed, and every whole number the capability takes holds a value already.
// A number a unit, a plural noun or another number follows counts or measures, and is left.
void name_numbers_of_rows(ReadingState& s);

}  // namespace qz::ask
