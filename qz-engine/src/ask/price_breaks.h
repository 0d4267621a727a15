#pragma once
// Price breaks written in words: each tier's price and the quantity it starts at, "$30 under 100
// units, $28.50 from 100 and $27 from 300", "$10 a unit below 500, $9.50 from 500 and $9.25 from
// 1,000 up", "$5 each up to 499, $4.50 from 500", "$2.00 a unit for orders under 1,000 and $1.90 a
// unit for 1,000 or more".
#include "ask/read_capability.h"

namespace qz::ask {

// Places the tiers into the two list inputs still unplaced whose meanings name a tier, one its
// price and one its quantity, where two or more tiers join up: the first written below a quantity
// (the tier from 0), up to its last quantity or from 0, each later one from the quantity where the
// one before it ends, the quantities rising and the prices falling. A tier bounded any other way
// ("over 300", a later tier "up to 300") leaves both lists to the form, and so does a first tier up
// to the very quantity the next starts from.
void place_price_breaks(ReadingState& s);

}  // namespace qz::ask
