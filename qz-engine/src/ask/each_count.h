#pragma once
// A count of things each doing the same: "4 agents, each handling 10 calls an hour" and "Two
// mechanics each repair 3 machines a day" say how many work side by side, and what one of them does.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the count written before "each" into the capability's integer input that counts the things
// ("number of servers c") when another of its inputs is the value of one of those things ("service
// rate mu of one server", "failure rate of each component"). Only one such count in the question is
// placed; the words between the count and "each" must be plain nouns, no unit, period or scale, or
// such nouns and the place the things stand at ("Four nurses at the walk-in clinic each see ...").
void place_count_of_each(ReadingState& s);

// The capability's required integer input that counts things another of its inputs gives the value
// of one of ("number of servers c" beside "service rate mu of one server"), if any.
const ProcedureInput* input_counting_each(const ProcedureRecord& capability);

}  // namespace qz::ask
