#pragma once
// The size of one inspection unit, written in the subject of the count taken over it: the 100 m of
// "defects per 100 m of cable have averaged 3.2". Once the count is placed, the size is read as the
// unit the count is per, no value of its own left unread.
#include "ask/read_capability.h"

namespace qz::ask {

// Reads every number written right after "per" in a stretch counted over whose clause runs on, over
// words alone (four at most), to a value already placed.
void read_inspection_unit_sizes(ReadingState& s);

}  // namespace qz::ask
