#pragma once
// A list that goes by a unit of time ("hours 50, 41, 33", "minutes: 12, 9, 7"): its items are times
// in that unit, as a unit written after its last item would say.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the noun the list written at p goes by is a unit of time standing for its items' unit: a
// unit counted or pointed to ("past three weeks", "last month") spans the periods the list covers
// and says nothing of what its items are.
bool named_by_time_unit(const Tokens& t, size_t p);

}  // namespace qz::ask
