#pragma once
// A line, a machine or a cell named by its number in running text ("Press 4 was scheduled for 420
// minutes", "oee on line 3 yday?", "Cell 3 on the late shift"): the number says which one the
// values are of, not a value of its own.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the number at p names such a one: a whole number from 1 to 99 right after a noun of the
// equipment a floor numbers, that noun not counted or shared out ("per line 3", "a cell 2"), and
// followed by no unit, period, count, scale, percent, list or value's name: by a verb, a word of
// the sentence or the end of its sentence (not the end of the text). A question that numbers two of that noun writes numbered
// items, and a number beside a noun that counts ("the line 3 shifts a day") is a value.
bool names_numbered_equipment(const Tokens& t, size_t p);

}  // namespace qz::ask
