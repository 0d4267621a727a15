#pragma once
// Which of two close readings of one family the question's values choose: the one that takes them.
#include <vector>

#include "ask/reading.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Puts first, in place of a first reading that is short of a required input and leaves more stated
// values unread than it places, the best-scored reading of a capability of its family that needs
// nothing and reads more than half of those, where it scores within `close` of it ("the jobs through the saw, the
// mill and the grinder" take a flow shop's times, not a dispatching rule short of its rule).
void put_fuller_family_reading_first(const ModelPack& model, std::vector<Reading>& readings, float close);

}  // namespace qz::ask
