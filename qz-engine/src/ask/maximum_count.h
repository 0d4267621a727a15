#pragma once
// A count written under an upper bound for the most a thing holds: "at most 6 jobs in the system",
// "a maximum of 3 parts in the shop". Said of the one count input that is a maximum ("maximum
// customers in the system K"), the bound is that maximum's value.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the one whole number written after "at most" or "maximum of", with no unit of time,
// money or percent beside it, into the one integer input still unplaced whose meaning names a
// maximum. Two such numbers, or two such inputs, place nothing.
void place_maximum_count(ReadingState& s);

// A single server's room written as the places to wait in ("3 waiting chairs", "2 waiting
// spaces"): where that maximum counts the one in service too, it is those places and one. A count
// of those waiting now ("3 waiting customers") is no room, and is placed in that maximum never.
void place_waiting_room(ReadingState& s);

// A room written with the one in service added ("room for 3 cars plus the one being washed"):
// where that maximum counts the one in service too, it is the room and one. Anything else added
// after "plus" is not read as a number: the maximum is left empty, and the reading says why.
void place_room_plus_one_in_service(ReadingState& s);

}  // namespace qz::ask
