#pragma once
// The stretch a count is taken over, written in the subject before the count's verb: "flaws per
// 100 m of cloth have averaged 3.2", "scratches per square metre of sheet glass average 4.6". The
// phrase says how large one inspection unit is; its words stay the value's, but they do not use up
// the words the reader looks back over for the name of what is counted.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the token at `i` lies in a phrase "per [size] unit [of thing]": "per", an optional number,
// one or two words of the unit, and "of" with one or two words of the thing measured.
bool in_stretch_counted_over(const Tokens& tokens, size_t i);

// One past the last token of the phrase that "per" at `per` opens, or `per` where none follows.
size_t stretch_counted_over_end(const Tokens& tokens, size_t per);

}  // namespace qz::ask
