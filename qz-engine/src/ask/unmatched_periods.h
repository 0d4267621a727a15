#pragma once
// Inputs taken over one common period ("time available per period", "units required per period")
// are set against each other only where their periods are. A value per a period that is no calendar
// unit ("460 minutes per shift") beside one per a calendar unit ("1,500 units a week"), with no
// working calendar stated, gives neither a period the other is in: neither is placed, and the
// reading says why.
#include "ask/read_capability.h"

namespace qz::ask {

// After every value is placed: takes out of the inputs over one common period the values of such a
// pair, leaves both unread, and names the two periods.
void leave_values_of_unmatched_periods(ReadingState& s);

}  // namespace qz::ask
