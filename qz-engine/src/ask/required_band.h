#pragma once
// A range the measure has to lie in, as an inspector or a drawing writes it: a verb of requirement
// heads the range's clause ("the pins must measure between 3.95 and 4.05 mm", "fill weights have to
// fall 495 to 505 g", "the print allows 11.94 to 12.06 mm"). Such a range is the band between a
// lower and an upper limit, as a range told as the tolerance is; one bound so required ("jars must
// hold at least 250 g", "the minimum allowed is 2.0 mm") is that one limit.
#include <cstddef>

#include "ask/read_capability.h"
#include "ask/tokens.h"

namespace qz::ask {

// Whether a verb of requirement stands among the words of the clause back from token p, up to a
// number, a sign or the start of the question.
bool band_required_before(const Tokens& t, size_t p);

// A value written as the least or the most a measure is required to be ("must weigh at least 250 g",
// "at most 20 kg", "the minimum allowed thickness is 2.0 mm") is the capability's lower or upper
// limit, where it takes one limit of that side (an input named a lower or an upper limit) and the
// value is a plain number or in the one unit of measure every value writes.
void place_required_bound(ReadingState& s);

}  // namespace qz::ask
