#pragma once
// A value said of what is left unsold at the end of a single period ("leftovers are sold off at
// $40 each", "unsold ones go to a discounter at $3"): the salvage value, whatever verb tells it.
#include "ask/read_capability.h"

namespace qz::ask {

void place_leftover_values(ReadingState& s);

}  // namespace qz::ask
