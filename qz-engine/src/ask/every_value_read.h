#pragma once
// Which of two readings of one family, neither naming a result the question asks for, the stated
// values choose: the one that takes every one of them.
#include <vector>

#include "ask/reading.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Puts first, in place of a first reading that names no result the question asks for, is short of
// a required input and leaves more stated values unread than it places, the best-scored reading of
// its family that takes every stated value, needs nothing and names no asked result either, where
// it scores within `close` of it; where the first places none of the stated values, the best-scored
// such reading of any family, at any score ("5 generators ... while 3 of them work; each is 90%
// reliable" is read by k-out-of-n, which takes the counts and the reliability, not by an MTBF bound
// that takes none of them).
void put_every_value_reading_first(const ModelPack& model, std::vector<Reading>& readings, float close);

}  // namespace qz::ask
