#pragma once
// An amount per a period that is no calendar unit ("1200 units per season", "30 kits per cycle") or
// in one part of a year ("1200 units in Q1", "340 during March"), left unplaced: the reading says
// that period is why.
#include "ask/read_capability.h"

namespace qz::ask {

// Names, for each value left unread for such a period, the period as the reason.
void name_periods_of_no_calendar_unit(ReadingState& s);

}  // namespace qz::ask
